// The display options and locale strings that number and answer formatting read.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "database/app_settings.h"

namespace kestu {

// What the formatting is given instead of reaching for the application's
// settings. The program keeps one of these alive for the whole run and
// changes it from the Options dialog; converters hold it by reference, so a
// change is seen by the next answer. It starts from the settings' defaults.
struct FormatOptions {
    std::int32_t significantDigits = SettingDefault(&AppSettings::significantDigits);
    std::int32_t showAbbreviations = SettingDefault(&AppSettings::showAbbreviations);
    std::int32_t showAlternativeFormat = SettingDefault(&AppSettings::showAlternativeFormat);
    std::int32_t useThousandsSeparators = SettingDefault(&AppSettings::useThousandsSeparators);
    std::int32_t useDecimalSeparators = SettingDefault(&AppSettings::useDecimalSeparators);
    // 1: a unit with fixed decimals (a currency) is shown with them; 0: with
    // the significant digits like every other unit (the setting
    // "Significant Digits" of [Currency]).
    std::int32_t useFixedDecimals = SettingDefault(&AppSettings::currencySignificantDigits) == 0 ? 1 : 0;
    // Filled from the user's locale at start-up. Numbers are shown with
    // `decimalPoint` and typed values are read with it, so that what the
    // program shows it can also read back.
    std::string decimalPoint = ".";
    std::string thousandsSeparator = ",";
};

// The desktop program's display settings (digits, abbreviations, further
// lines, separators, currency digits) put into `options`; the locale
// strings are left as they are.
inline void ApplyDisplaySettings(const AppSettings& settings, FormatOptions& options) {
    options.significantDigits = settings.significantDigits;
    options.showAbbreviations = settings.showAbbreviations;
    options.showAlternativeFormat = settings.showAlternativeFormat;
    options.useThousandsSeparators = settings.useThousandsSeparators;
    options.useDecimalSeparators = settings.useDecimalSeparators;
    options.useFixedDecimals = settings.currencySignificantDigits != 0 ? 0 : 1;
}

}  // namespace kestu
