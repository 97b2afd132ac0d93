// The name by which icon settings and data files refer to the program's built-in icon set.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestu {

// The file name that stands for the program's built-in icon set: a
// category whose icon file is this name takes its icon from the set
// compiled into the program, by position.
inline constexpr const char* builtinIconFile = "tovix.exe";

}  // namespace kestu
