// The icon engine that reads the build's PNGs and falls back to the SVG.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/prerendered_icon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace kestu {
namespace {

// The pictures one icon has handed out, by size, mode and state: a
// toolbar button asks for the same one at every paint.
struct PixmapKey {
    QSize size;
    QIcon::Mode mode;
    QIcon::State state;
    bool operator==(const PixmapKey& other) const {
        return size == other.size && mode == other.mode && state == other.state;
    }
};

size_t qHash(const PixmapKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.size.width(), key.size.height(), static_cast<int>(key.mode),
                      static_cast<int>(key.state));
}

class PrerenderedIconEngine : public QIconEngine {
public:
    explicit PrerenderedIconEngine(QString svgPath) : svgPath_(std::move(svgPath)) {}
    PrerenderedIconEngine(const PrerenderedIconEngine& other)
        : QIconEngine(other), svgPath_(other.svgPath_), svg_(other.svg_), made_(other.made_) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize pixels = rect.size();
        if (painter->device() != nullptr) pixels *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap picture = Drawn(size, mode, state);
        return picture.isNull() ? Svg().actualSize(size, mode, state) : picture.size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap picture = Drawn(size, mode, state);
        return picture.isNull() ? Svg().pixmap(size, 1.0, mode, state) : picture;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }

    QString key() const override { return QStringLiteral("KestuPrerendered"); }
    QIconEngine* clone() const override { return new PrerenderedIconEngine(*this); }
    bool isNull() override { return false; }

private:
    // The build's picture for `size`, in `mode`; null when the build drew
    // none of that size. Our SVGs have one picture, shown "off" and "on".
    QPixmap Drawn(const QSize& size, QIcon::Mode mode, QIcon::State state) {
        const PixmapKey key{size, mode, state};
        if (const auto found = made_.constFind(key); found != made_.constEnd()) return *found;
        QPixmap picture;
        const QString path = PrerenderedPath(svgPath_, size);
        if (QFile::exists(path)) {
            picture = QPixmap::fromImage(QImage(path));
            // What the SVG engine does with every picture it draws: the
            // style makes the disabled, active and selected forms.
            if (!picture.isNull() && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
                QStyleOption option(0);
                option.palette = QGuiApplication::palette();
                const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
                if (!generated.isNull()) picture = generated;
            }
        }
        made_.insert(key, picture);
        return picture;
    }

    const QIcon& Svg() {
        if (svg_.isNull()) svg_ = QIcon(svgPath_);
        return svg_;
    }

    QString svgPath_;
    QIcon svg_;
    QHash<PixmapKey, QPixmap> made_;
};

}  // namespace

QIcon PrerenderedIcon(const QString& svgPath) { return QIcon(new PrerenderedIconEngine(svgPath)); }

QString PrerenderedPath(const QString& svgPath, QSize pixels) {
    QString name = svgPath;
    if (name.startsWith(QLatin1String(":/"))) name.remove(0, 2);
    if (name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) name.chop(4);
    return QStringLiteral(":/prerendered/%1-%2x%3.png").arg(name).arg(pixels.width()).arg(pixels.height());
}

}  // namespace kestu
