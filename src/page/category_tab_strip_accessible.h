// Lets assistive tools read and press the category tabs as a tab bar's.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace kestu {

// The factory Qt asks for the strip's accessible interface: a page tab list
// whose children are the tabs (named by their captions, pressable) and the
// two scroll buttons. A tab's interface is made when a tool first asks for it.
QAccessibleInterface* TabStripAccessible(const QString& className, QObject* object);

}  // namespace kestu
