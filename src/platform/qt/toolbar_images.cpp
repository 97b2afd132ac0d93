// Recolours the toolbar's SVG images for dark palettes.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/toolbar_images.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/qt/prerendered_icon.h"

namespace kestu {
namespace {

// The images' dark inks and the light tones that take their place on a
// dark palette; an image that gains a new ink needs a row here.
struct InkSwap {
    const char* dark;
    const char* light;
};
constexpr InkSwap darkInks[] = {
    {"#123d66", "#9ccaf2"},
    {"#444444", "#d4d4d4"},
    {"#000000", "#ececec"},
    {"#5c4a12", "#e0c27a"},
};

// The sizes drawn: the toolbar's 16 x 15 at one, two and three times.
constexpr int scales[] = {1, 2, 3};

}  // namespace

bool IsDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QIcon ToolbarImage(const QString& name, const QPalette& palette) {
    const QString path = QStringLiteral(":/toolbar/%1.svg").arg(name);
    if (!IsDarkPalette(palette)) return PrerenderedIcon(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray svg = file.readAll();
    for (const InkSwap& swap : darkInks) svg.replace(swap.dark, swap.light);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QIcon icon;
    for (int scale : scales) {
        QPixmap pixmap(16 * scale, 15 * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace kestu
