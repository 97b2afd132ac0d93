// The toolbar's images, drawn to read on the palette in use, light or dark.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

namespace kestu {

// True when the palette's window colour is dark (its lightness below half).
bool IsDarkPalette(const QPalette& palette);

// The toolbar image `name` (":/toolbar/<name>.svg"). On a dark palette its
// dark ink (outlines, figures and letters in navy, grey or black) is drawn
// in light tones instead, the colours that fill shapes stay. A null icon
// when there is no such image.
QIcon ToolbarImage(const QString& name, const QPalette& palette);

}  // namespace kestu
