// Fuzzes the database skim against the full reader: on any image both must
// agree on whether it is readable and on which categories hold the two names.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "database/archive.h"
#include "database/database_file.h"
#include "database/database_skim.h"

namespace {

// Names that the seed images and mutated names inside them are likely to hold.
constexpr const char* first = "inch";
constexpr const char* second = " ft";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto skimmed = kestu::SkimDatabase(bytes, first, second);

    std::optional<kestu::CategoryList> pages;
    try {
        pages = kestu::ReadDatabaseBytes(bytes);
    } catch (const kestu::ArchiveError&) {
    }
    if (skimmed.has_value() != pages.has_value()) std::abort();
    if (!pages) return 0;

    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < pages->size(); ++i) {
        const kestu::CategoryPage& page = *(*pages)[i];
        if (page.FindUnit(first, true) != nullptr || page.FindUnit(second, true) != nullptr)
            expected.push_back(i);
    }
    if (expected.size() != skimmed->size()) std::abort();
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const kestu::CategoryPage& page = *(*pages)[expected[k]];
        const kestu::SkimmedCategory& found = (*skimmed)[k];
        if (found.name != page.name) std::abort();
        if (found.hasFirst != (page.FindUnit(first, true) != nullptr)) std::abort();
        if (found.hasSecond != (page.FindUnit(second, true) != nullptr)) std::abort();
        const auto rebuilt = kestu::ReadSkimmedCategory(bytes, found);
        if (rebuilt->units.size() != page.units.size() || rebuilt->description != page.description)
            std::abort();
    }
    return 0;
}
