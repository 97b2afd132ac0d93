// The user's decimal point and thousands separator, captured once at start-up.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/locale_strings.h"

#include <clocale>

namespace kestu {

LocaleStrings CaptureLocale(const char* localeName) {
    std::setlocale(LC_ALL, localeName);
    const std::lconv* conventions = std::localeconv();
    LocaleStrings captured;
    captured.decimalPoint = conventions->decimal_point;
    captured.thousandsSeparator = conventions->thousands_sep;
    std::setlocale(LC_ALL, "C");
    return captured;
}

}  // namespace kestu
