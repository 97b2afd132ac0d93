// The program's settings, read from and written to the profile.
#pragma once

#include <cstdint>
#include <string>

#include "database/profile_store.h"

namespace kestu {

// The settings the application object holds. Flags are 0 or non-zero as
// read, written back as stored.
struct AppSettings {
    std::int32_t significantDigits = 10;
    std::int32_t showAbbreviations = 1;
    std::int32_t showAlternativeFormat = 1;
    std::int32_t useThousandsSeparators = 1;
    std::int32_t useDecimalSeparators = 1;
    std::int32_t allowEditing = 0;
    std::int32_t showPrefixes = 0;
    std::int32_t lastCategory = 0;
    // The answer follows the Value box as the user types.
    std::int32_t convertAsYouType = 1;
    // Copy puts the first answer line on the clipboard as shown, grouping
    // included, instead of as a plain number.
    std::int32_t copyAsShown = 0;
    // 1: every conversion the user stays with goes to the history file.
    std::int32_t keepHistory = 1;
    std::string userAdditionsFile = "user.tvd";
    // Section [Currency]: update the rates at start-up when they are older
    // than `currencyUpdateDays` days; show currency amounts with the
    // significant digits instead of their minor unit's decimals.
    std::int32_t currencyUpdateAtStart = 0;
    std::int32_t currencyUpdateDays = 7;
    std::int32_t currencySignificantDigits = 0;
};

// Reads every setting, absent keys giving the defaults above. No value is
// checked here: the Options dialog limits what the user enters.
AppSettings ReadAppSettings(const ProfileStore& profile);

// Writes the settings the Options dialog edits, at the end of the run, and
// the [Currency] keys when they are in the file or differ from their
// defaults.
// "Last Category" is the sheet's to write; "User Additions" is never written.
void WriteAppSettings(const AppSettings& settings, ProfileStore& profile);

}  // namespace kestu
