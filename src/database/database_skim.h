// Finds which categories of a database image hold two unit names, without building the categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/category_page.h"

namespace kestu {

// A category record of the image that holds a unit answering to one of the
// two names looked for.
struct SkimmedCategory {
    std::string name;            // the category's name, UTF-8
    std::size_t bodyOffset = 0;  // where the record continues after the name
    bool hasFirst = false;       // FindUnit(first, true) finds a unit in it
    bool hasSecond = false;      // FindUnit(second, true) finds a unit in it
};

// Walks every record of a database image, checking each field as
// ReadDatabaseBytes does, and gives the categories, in file order, in which
// CategoryPage::FindUnit(name, true) would find `first` or `second`.
// Nothing when ReadDatabaseBytes would raise ArchiveError on the image.
// Texts are only decoded when a byte is not ASCII, so the walk allocates
// little more than its answer.
std::optional<std::vector<SkimmedCategory>> SkimDatabase(std::span<const std::uint8_t> bytes,
                                                         std::string_view first,
                                                         std::string_view second);

// The category of a skimmed record, read from the same image as
// ReadDatabaseBytes reads it, each unit with editState `unitState`. Raises
// ArchiveError when the record is damaged.
std::unique_ptr<CategoryPage> ReadSkimmedCategory(std::span<const std::uint8_t> bytes,
                                                  const SkimmedCategory& skimmed,
                                                  std::int32_t unitState = MainFile);

}  // namespace kestu
