// Reads string-table texts into Qt strings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_text.h"

#include "platform/string_table.h"

namespace kestu {

QString StringQ(int id) { return ToQString(StringText(id)); }

QString CommandStatusText(int id) { return StringQ(id).section(QLatin1Char('\n'), 0, 0); }

QString CommandTipText(int id) {
    const QString text = StringQ(id);
    // A command without a separate tip uses its status text as its tip.
    return text.contains(QLatin1Char('\n')) ? text.section(QLatin1Char('\n'), 1) : text;
}

}  // namespace kestu
