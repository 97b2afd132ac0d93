// The shipped table of ISO 4217 currencies: codes, English names, regions and minor units.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "database/file_locations.h"
#include "database/file_operations.h"

namespace kestu {

struct CurrencyInfo {
    std::string name;    // "U.S. dollar"
    std::string region;  // "Americas"
    int minorUnits = 2;  // decimals of the minor unit: 2 for cents, 0 for the yen
    std::string withdrawn;  // "2026-01-01" for a currency no longer current, else empty
};

// Currencies by code.
using CurrencyTable = std::map<std::string, CurrencyInfo, std::less<>>;

inline constexpr const char* currencyTableFileName = "currencies.tsv";

// Reads the table's text: "#" comment lines and blank lines aside, lines of
// code, minor units (0 to 4), region and name separated by tabs, and for a
// currency that has been withdrawn a fifth field "withdrawn YYYY-MM-DD".
// Lines that do not have that form are passed over.
CurrencyTable ParseCurrencyTable(std::string_view text);

// "currencies.tsv" found where the main data file is looked for: the
// current directory, beside the executable, the installed data directory.
// An empty table when none holds it: every currency is then named by its
// code.
CurrencyTable LoadCurrencyTable(const FileEnvironment& environment, FileOperations& files);

}  // namespace kestu
