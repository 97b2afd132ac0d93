// The rates file in the user's data directory: reading it and replacing it safely.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "database/file_locations.h"
#include "database/file_operations.h"
#include "rates/rate_table.h"

namespace kestu {

inline constexpr const char* ratesFileName = "currency-rates.txt";

// $XDG_DATA_HOME/kestuconvert/currency-rates.txt.
std::string RatesFilePath(const FileEnvironment& environment);

struct RatesFileReading {
    std::optional<RateTable> table;  // nothing when the file is missing or refused
    bool missing = false;            // no such file: no update has been made yet
    std::string error;               // why a file that exists was refused
};

// Reads the rates file (the plain form with its source line).
RatesFileReading ReadRatesFile(FileOperations& files, const std::string& path);

// Writes the table as the rates file: complete in a temporary file first,
// then renamed over the old one, so that a failure leaves the previous rates
// as they were. Creates the directory first. An empty text on success, else
// the message that says what failed, the same a database save would give.
std::string WriteRatesFile(FileOperations& files, const std::string& path, const RateTable& table);

}  // namespace kestu
