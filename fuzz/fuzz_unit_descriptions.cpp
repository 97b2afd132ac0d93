// libFuzzer target: the translated unit descriptions file on any text, every row read back and looked up.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "quantity/unit_description_translations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestu;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    UnitDescriptionTranslations descriptions;
    const bool read = descriptions.Read("de", text);
    if (read != (descriptions.Language() == "de")) std::abort();
    if (!read && !descriptions.Empty()) std::abort();  // a refused file keeps nothing
    for (const UnitDescriptionTranslation& row : descriptions.Rows()) {
        // Every row is found under its key, and holds no line break or tab.
        const std::string* found = descriptions.Find(row.category, row.unit);
        if (found != &row.description) std::abort();
        for (const std::string_view field : {std::string_view(row.category), std::string_view(row.unit),
                                             std::string_view(row.description)})
            if (field.empty() || field.find_first_of("\t\r\n") != std::string_view::npos) std::abort();
    }
    return 0;
}
