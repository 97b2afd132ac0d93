// The program's settings, read from and written to the profile.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "database/profile_store.h"

namespace kestu {

// The settings the application object holds. Flags are 0 or non-zero as
// read, written back as stored. A new setting gets its member here and its
// row in `settingRows` below, which holds its place in the profile and its
// default; reading, writing, the defaults of a fresh object and the tests
// all go by the table.
struct AppSettings {
    // Every member at the default of its row.
    AppSettings();

    std::int32_t significantDigits;
    std::int32_t showAbbreviations;
    std::int32_t showAlternativeFormat;
    std::int32_t useThousandsSeparators;
    std::int32_t useDecimalSeparators;
    std::int32_t allowEditing;
    std::int32_t showPrefixes;
    std::int32_t lastCategory;
    // The answer follows the Value box as the user types.
    std::int32_t convertAsYouType;
    // Copy puts the first answer line on the clipboard as shown, grouping
    // included, instead of as a plain number.
    std::int32_t copyAsShown;
    // 1: every conversion the user stays with goes to the history file.
    std::int32_t keepHistory;
    // The fraction the Answers box gives beside the answer for the units
    // people read in fractions: "2" to "128" for the nearest 1/N, "cook"
    // for the cook's fractions.
    std::string answerFraction;
    // The national forms bare names take ("gallon", "cup", "ton"): "us",
    // "uk", "metric", or "system" for the locale's territory.
    std::string nationalForms;
    std::string userAdditionsFile;
    // Section [Currency]: update the rates at start-up when they are older
    // than `currencyUpdateDays` days; show currency amounts with the
    // significant digits instead of their minor unit's decimals.
    std::int32_t currencyUpdateAtStart;
    std::int32_t currencyUpdateDays;
    std::int32_t currencySignificantDigits;
};

// When WriteAppSettings writes a setting.
enum class SettingWrite : std::uint8_t {
    Always,
    // Never by the settings: another part of the program writes it, or the
    // user edits the file.
    Never,
    // Once the key is in the file or the value differs from its default, so
    // that a settings file that never had it stays as it was.
    OnceSet,
};

// One integer setting: its section and key in the profile, its member, its
// default and when it is written.
struct SettingRow {
    const char* section;
    const char* key;
    std::int32_t AppSettings::*member;
    std::int32_t defaultValue;
    SettingWrite write;
};

// Every integer setting, in the order WriteAppSettings writes them.
inline constexpr SettingRow settingRows[] = {
    {"Format", "Significant Digits", &AppSettings::significantDigits, 10, SettingWrite::Always},
    {"Format", "Show Abbreviations", &AppSettings::showAbbreviations, 1, SettingWrite::Always},
    {"Format", "Show Alternative Format", &AppSettings::showAlternativeFormat, 1, SettingWrite::Always},
    {"Format", "Use Thousands Separators", &AppSettings::useThousandsSeparators, 1, SettingWrite::Always},
    {"Format", "Use Decimal Separators", &AppSettings::useDecimalSeparators, 1, SettingWrite::Always},
    {"Options", "Show Prefixes", &AppSettings::showPrefixes, 0, SettingWrite::Always},
    {"Options", "Allow Editing", &AppSettings::allowEditing, 0, SettingWrite::Always},
    {"Options", "Convert As You Type", &AppSettings::convertAsYouType, 1, SettingWrite::Always},
    {"Options", "Copy As Shown", &AppSettings::copyAsShown, 0, SettingWrite::Always},
    // Written once it differs or exists, like the currency keys.
    {"Options", "Keep History", &AppSettings::keepHistory, 1, SettingWrite::OnceSet},
    // The sheet writes the category it ends on.
    {"Previous", "Last Category", &AppSettings::lastCategory, 0, SettingWrite::Never},
    {"Currency", "Update At Start-up", &AppSettings::currencyUpdateAtStart, 0, SettingWrite::OnceSet},
    {"Currency", "Update After Days", &AppSettings::currencyUpdateDays, 7, SettingWrite::OnceSet},
    {"Currency", "Significant Digits", &AppSettings::currencySignificantDigits, 0, SettingWrite::OnceSet},
};

// One text setting.
struct TextSettingRow {
    const char* section;
    const char* key;
    std::string AppSettings::*member;
    const char* defaultValue;
    SettingWrite write;
};

inline constexpr TextSettingRow textSettingRows[] = {
    // The user edits it in the file.
    {"Options", "User Additions", &AppSettings::userAdditionsFile, "user.tvd", SettingWrite::Never},
    {"Options", "Answer Fraction", &AppSettings::answerFraction, "16", SettingWrite::OnceSet},
    {"Options", "National Forms", &AppSettings::nationalForms, "system", SettingWrite::OnceSet},
};

// The default of an integer setting, for the structures that start from the
// same values (the formatting options).
constexpr std::int32_t SettingDefault(std::int32_t AppSettings::*member) {
    for (const SettingRow& row : settingRows)
        if (row.member == member) return row.defaultValue;
    return 0;
}

// Reads every setting, absent keys giving the defaults above. No value is
// checked here: the Options dialog limits what the user enters.
AppSettings ReadAppSettings(const ProfileStore& profile);

// Writes the settings of the table as their rows say, at the end of the run.
void WriteAppSettings(const AppSettings& settings, ProfileStore& profile);

}  // namespace kestu
