// The user's decimal point and thousands separator, captured once at start-up.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kestu {

// Used only to show numbers; parsing and printing inside the program always
// use the "C" locale.
struct LocaleStrings {
    std::string decimalPoint = ".";
    std::string thousandsSeparator = ",";
};

// Switches the C library to the locale `localeName` ("" is the user's
// default from the environment), copies its decimal point and thousands
// separator, and switches every category back to "C". When the locale cannot
// be set, the "C" locale's own strings are returned.
LocaleStrings CaptureLocale(const char* localeName = "");

}  // namespace kestu
