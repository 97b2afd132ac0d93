// Icons by file and index, the stand-in for ExtractIcon: the built-in set or a file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QIcon>

namespace kestu {

// The program icon: index 0 of the built-in icon set.
QIcon ProgramIcon();
// The fixed icon in the top right corner of every category page.
QIcon PageIcon();

// True when `iconFile` names the built-in icon set: its file-name part is
// "tovix.exe" (any case), the name the database files use for the program,
// after a directory written with "/" or "\\".
bool IsBuiltinIconFile(const std::string& iconFile);

// The number of icons `iconFile` holds: the size of the built-in set, the
// images of an .ico file, one for any other image Qt can read, 0 when the
// file cannot be read.
int IconCount(const std::string& iconFile);

// Icon number `index` of `iconFile`; a null icon when the file has no such
// icon. An index of the built-in set that has no drawing gives the program
// icon. A relative file name is taken in the current directory.
QIcon ExtractIcon(const std::string& iconFile, int index);

}  // namespace kestu
