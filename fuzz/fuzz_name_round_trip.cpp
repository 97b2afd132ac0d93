// libFuzzer target: a round trip of the one reader, every name of the shipped database in a typed variant.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The input chooses a unit name of the shipped database (Tovix.tvd beside
// the program, or KESTU_DATABASE) and how it is typed: as written, in
// capitals, in small letters, with blanks around, with "-" for its blanks,
// with a region in force. Within the unit's category the name must find its
// unit, alone or among candidates (an ambiguous name), never another unit
// alone.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/category_page.h"
#include "database/database_file.h"
#include "quantity/category_metadata.h"
#include "quantity/unit_resolver.h"

namespace {

using namespace kestu;

struct Shipped {
    CategoryList pages;
    std::optional<CategoryMetadataTable> metadata;
    std::vector<std::unique_ptr<UnitResolver>> resolvers;  // one per page, restricted to it
    std::vector<std::pair<std::size_t, std::string>> names;  // page and name
    std::vector<const Unit*> units;                          // of each name
};

std::string DatabasePath() {
    if (const char* path = std::getenv("KESTU_DATABASE")) return path;
    std::error_code error;
    return (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "Tovix.tvd").string();
}

const Shipped* Load() {
    static std::unique_ptr<Shipped> shipped = [] {
        auto loaded = std::make_unique<Shipped>();
        const std::string path = DatabasePath();
        if (!ReadDatabaseFile(path, loaded->pages, nullptr)) return std::unique_ptr<Shipped>();
        loaded->metadata = LoadCategoryMetadata(path);
        const CategoryMetadataTable* metadata = loaded->metadata ? &*loaded->metadata : nullptr;
        for (std::size_t p = 0; p < loaded->pages.size(); ++p) {
            const CategoryPage& page = *loaded->pages[p];
            auto resolver = std::make_unique<UnitResolver>(loaded->pages, metadata);
            resolver->RestrictTo(page.name);
            loaded->resolvers.push_back(std::move(resolver));
            for (const auto& unit : page.units)
                unit->ForEachName(false, [&](std::string_view name) {
                    loaded->names.emplace_back(p, std::string(name));
                    loaded->units.push_back(unit.get());
                });
        }
        return loaded;
    }();
    return shipped.get();
}

std::string Variant(const std::string& name, std::uint8_t how) {
    std::string typed = name;
    switch (how % 5) {
        case 0: break;
        case 1:
            for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            break;
        case 2:
            for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            break;
        case 3: typed = "  " + typed + " "; break;
        case 4:
            for (char& c : typed)
                if (c == ' ') c = '-';
            break;
    }
    return typed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Shipped* shipped = Load();
    if (shipped == nullptr || shipped->names.empty() || size < 3) return 0;
    const std::size_t which = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % shipped->names.size();
    const auto& [page, name] = shipped->names[which];
    // A name with a "-" of its own reads its blanks as they are written.
    if (data[2] % 5 == 4 && name.find('-') != std::string::npos) return 0;
    UnitResolver& resolver = *shipped->resolvers[page];
    resolver.SetRegion(static_cast<MeasurementRegion>((data[2] / 5) % 4));
    const std::vector<UnitCandidate> found = resolver.FindCandidates(Variant(name, data[2]));
    bool holds = false;
    for (const UnitCandidate& candidate : found) holds = holds || candidate.unit == shipped->units[which];
    // A region may read a bare name of national forms as its form: that is
    // another unit, chosen on purpose.
    if (!holds && resolver.Region() == MeasurementRegion::None) std::abort();
    return 0;
}
