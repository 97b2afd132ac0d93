// Draws the compiled-in SVG icons as PNGs at the sizes the windows ask for, at build time.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include "platform/qt/prerendered_icon.h"

// icon_prerenderer OUTPUT-DIR SOURCE-DIR (RELATIVE-SVG WxH[,WxH...])...
//
// Each picture is what QIcon(":/RELATIVE-SVG").pixmap(W x H) gives at the
// device pixel ratio 1, drawn by the same SVG icon engine the program would
// use, and is written where PrerenderedPath says, under OUTPUT-DIR.
int main(int argc, char* argv[]) {
    if (argc < 3 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "usage: icon_prerenderer OUTPUT-DIR SOURCE-DIR (RELATIVE-SVG WxH[,WxH...])...\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QDir source(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; i += 2) {
        const QString relative = QString::fromLocal8Bit(argv[i]);
        const QIcon icon(source.filePath(relative));
        for (const QString& size : QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char(','))) {
            const QStringList sides = size.split(QLatin1Char('x'));
            bool wideOk = false;
            bool highOk = false;
            const QSize pixels(sides.value(0).toInt(&wideOk), sides.value(1).toInt(&highOk));
            const QImage image = icon.pixmap(pixels, 1.0).toImage();
            if (sides.size() != 2 || !wideOk || !highOk || pixels.isEmpty() || image.isNull()) {
                std::fprintf(stderr, "icon_prerenderer: cannot draw %s at %s\n", argv[i], qPrintable(size));
                return 1;
            }
            // The resource name less its ":/prerendered/".
            const QString name = kestu::PrerenderedPath(QStringLiteral(":/") + relative, pixels).mid(14);
            const QString path = output.filePath(name);
            if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
                std::fprintf(stderr, "icon_prerenderer: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
