// Icons drawn from SVG at build time: PNGs for the sizes the windows ask for, the SVG for any other.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace kestu {

// The icon of the compiled-in SVG `svgPath` (":/folder/name.svg"). A pixmap
// of a size the build drew beforehand is read from its PNG
// (PrerenderedPath); any other size, and any icon the build did not draw,
// is drawn from the SVG as a plain QIcon(svgPath) would, the SVG being read
// only then. The other modes are made from the normal picture by the style,
// as for an SVG icon.
QIcon PrerenderedIcon(const QString& svgPath);

// Where the build puts the picture of `svgPath` asked for at `pixels`
// (device pixels): ":/prerendered/folder/name-WxH.png".
QString PrerenderedPath(const QString& svgPath, QSize pixels);

}  // namespace kestu
