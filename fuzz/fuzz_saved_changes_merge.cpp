// libFuzzer target: two database images, the one read before and the one another program saved, merged.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "database/archive.h"
#include "database/database_merge.h"

namespace {

// The image read back must hold what was written: same categories, same
// unit counts.
void ExpectReadsBack(const kestu::CategoryList& pages) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = kestu::WriteDatabaseBytes(pages, false);
    } catch (const kestu::ArchiveError&) {
        return;  // more than the format can count: an honest refusal
    }
    const kestu::CategoryList back = kestu::ReadDatabaseBytes(bytes);
    if (back.size() != pages.size()) std::abort();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (back[i]->units.size() != pages[i]->units.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes say where the base ends and theirs begins.
    const std::size_t split = std::min<std::size_t>(size - 2, (std::size_t{data[0]} << 8) | data[1]);
    const std::span<const std::uint8_t> rest(data + 2, size - 2);
    kestu::CategoryList base, theirs, ours;
    try {
        base = kestu::ReadDatabaseBytes(rest.first(split), kestu::UserAdded);
        ours = kestu::ReadDatabaseBytes(rest.first(split), kestu::UserAdded);
        theirs = kestu::ReadDatabaseBytes(rest.subspan(split), kestu::UserAdded);
    } catch (const kestu::ArchiveError&) {
        return 0;
    }
    // This program changed every other unit and deleted its last category.
    for (auto& page : ours)
        for (std::size_t i = 0; i < page->units.size(); i += 2) page->units[i]->factor += "*2";
    if (!ours.empty()) ours.pop_back();
    const std::size_t before = ours.size();
    const kestu::CategoryList lost = kestu::MergeSavedChanges(
        ours, base, theirs, true,
        [&ours](std::unique_ptr<kestu::CategoryPage> added) { ours.push_back(std::move(added)); });
    if (ours.size() < before) std::abort();
    for (const auto& page : ours)
        for (const auto& unit : page->units)
            if (unit->category != page.get()) std::abort();
    ExpectReadsBack(ours);
    ExpectReadsBack(lost);
    return 0;
}
