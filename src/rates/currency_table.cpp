// Reads the table of currency names, regions and minor units.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/currency_table.h"

#include <filesystem>
#include <vector>

#include "rates/rate_table.h"

namespace kestu {
namespace {

constexpr std::string_view withdrawnMarker = "withdrawn ";

// "withdrawn 2026-01-01": the marker and a date written YYYY-MM-DD.
bool IsWithdrawal(std::string_view field) {
    if (field.substr(0, withdrawnMarker.size()) != withdrawnMarker) return false;
    field.remove_prefix(withdrawnMarker.size());
    if (field.size() != 10 || field[4] != '-' || field[7] != '-') return false;
    constexpr std::size_t digitPlaces[] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (const std::size_t i : digitPlaces)
        if (field[i] < '0' || field[i] > '9') return false;
    return true;
}

}  // namespace

CurrencyTable ParseCurrencyTable(std::string_view text) {
    CurrencyTable table;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string_view> fields;
        while (fields.size() < 3) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string_view::npos) break;
            fields.push_back(line.substr(0, tab));
            line.remove_prefix(tab + 1);
        }
        if (fields.size() != 3 || line.empty() || !IsCurrencyCode(fields[0])) continue;
        if (fields[1].size() != 1 || fields[1][0] < '0' || fields[1][0] > '4') continue;
        std::string_view name = line;
        std::string_view withdrawn;
        if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
            name = line.substr(0, tab);
            withdrawn = line.substr(tab + 1);
            if (!IsWithdrawal(withdrawn)) continue;
            withdrawn.remove_prefix(withdrawnMarker.size());
        }
        if (name.empty()) continue;
        table[std::string(fields[0])] = {std::string(name), std::string(fields[2]), fields[1][0] - '0',
                                         std::string(withdrawn)};
    }
    return table;
}

CurrencyTable LoadCurrencyTable(const FileEnvironment& environment, FileOperations& files) {
    // The current directory may be empty (names relative to the process's
    // own); the other two are skipped when unknown.
    const std::string candidates[] = {
        (std::filesystem::path(environment.currentDirectory) / currencyTableFileName).string(),
        environment.executableDirectory.empty()
            ? std::string()
            : (std::filesystem::path(environment.executableDirectory) / currencyTableFileName).string(),
        environment.installedDataDirectory.empty()
            ? std::string()
            : (std::filesystem::path(environment.installedDataDirectory) / currencyTableFileName).string(),
    };
    for (const std::string& path : candidates) {
        if (path.empty() || !files.Exists(path)) continue;
        std::vector<std::uint8_t> bytes;
        if (files.ReadFile(path, bytes) != ReadResult::Ok) continue;
        return ParseCurrencyTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    return {};
}

}  // namespace kestu
