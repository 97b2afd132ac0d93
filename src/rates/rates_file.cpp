// The stored rates file: the plain rate form with its source, replaced atomically.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/rates_file.h"

#include <filesystem>

#include "database/file_replacement.h"
#include "platform/string_table.h"
#include "rates/rates_reader.h"

namespace kestu {

std::string RatesFilePath(const FileEnvironment& environment) {
    return (std::filesystem::path(UserDataDirectory(environment)) / ratesFileName).string();
}

RatesFileReading ReadRatesFile(FileOperations& files, const std::string& path) {
    RatesFileReading reading;
    std::vector<std::uint8_t> bytes;
    const ReadResult result = files.ReadFile(path, bytes);
    if (result == ReadResult::OpenFailed) {
        reading.missing = true;
        return reading;
    }
    if (result != ReadResult::Ok) {
        reading.error = "could not read " + path;
        return reading;
    }
    // The file was checked when it was written; a clock set back since must
    // not make its date look like the future.
    constexpr DayNumber anyDay = 3000000;
    RatesReading rates = ReadPlainRates(bytes, anyDay);
    if (!rates.ok) {
        reading.error = path + ": " + rates.error;
        return reading;
    }
    reading.table = std::move(rates.table);
    return reading;
}

std::string WriteRatesFile(FileOperations& files, const std::string& path, const RateTable& table) {
    const std::string directory = std::filesystem::path(path).parent_path().string();
    if (!directory.empty() && !files.CreateDirectories(directory)) return "could not create " + directory;
    const std::string text = FormatPlainRates(table);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    ReplaceOptions options;
    options.followOwnLink = true;
    const ReplaceOutcome outcome = ReplaceFileSafely(files, path, bytes, options);
    if (outcome.result == WriteResult::Ok) return {};
    return FillArgument(StringText(WriteFailureNotice(outcome.result)),
                        outcome.failedFile.empty() ? path : outcome.failedFile);
}

}  // namespace kestu
