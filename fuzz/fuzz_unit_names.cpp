// libFuzzer target: the translated unit names file on any text, its rows handed to the resolver and looked up.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/category_page.h"
#include "database/database_file.h"
#include "database/text_operations.h"
#include "quantity/name_forms.h"
#include "quantity/name_index.h"
#include "quantity/unit_name_translations.h"
#include "quantity/unit_resolver.h"

namespace {

using namespace kestu;

// Two categories whose first names the rows of a file may name.
CategoryList MakePages() {
    CategoryList pages;
    for (const char* category : {"Length", "Mass"}) {
        pages.push_back(std::make_unique<CategoryPage>());
        pages.back()->name = category;
    }
    for (const char* names : {"inch|inches", "foot|feet", "pouce [French]"}) pages[0]->AddUnit()->names = names;
    for (const char* names : {"pound|lb", "ounce"}) pages[1]->AddUnit()->names = names;
    return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CategoryList pages = MakePages();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    UnitNameTranslations names;
    const bool read = names.Read("de", text);
    if (!read && !names.Empty()) std::abort();  // a refused file adds nothing
    UnitResolver resolver(pages, nullptr);
    AddTranslatedNames(resolver, pages, names);
    // The names worked out only for lookups whose forms they may hold find
    // what the names added at once find.
    const TranslatedNameForms forms(names);
    UnitResolver whenNeeded(pages, nullptr);
    whenNeeded.AddNamesWhenNeeded([&] { return TranslatedUnitNames(pages, names); },
                                  [&](std::string_view form) { return forms.MayHold(form); });
    auto sameCandidates = [&](std::string_view typed) {
        const std::vector<UnitCandidate> expected = resolver.FindCandidates(typed);
        const std::vector<UnitCandidate> found = whenNeeded.FindCandidates(typed);
        if (found.size() != expected.size()) std::abort();
        for (std::size_t i = 0; i < found.size(); ++i)
            if (found[i].unit != expected[i].unit || found[i].step != expected[i].step) std::abort();
    };
    // The forms worked out from the text itself, as tovix-cli does, hold
    // every form of every name read.
    const TranslatedNameForms fromText(std::vector<std::string_view>{text});
    auto heldFromText = [&](std::string_view typed) {
        const std::string_view trimmed = TrimView(typed);
        const std::string unqualified = UnitResolver::NameIndex::UnqualifiedForm(trimmed);
        if (!fromText.MayHold(trimmed) || !fromText.MayHold(NormaliseName(trimmed)) ||
            (!unqualified.empty() && !fromText.MayHold(unqualified)))
            std::abort();
    };
    for (const UnitNameTranslation& row : names.Rows("de")) {
        if (names.Find("de", row.category, row.unit) != &row) std::abort();
        heldFromText(row.name);
        if (!row.plural.empty()) heldFromText(row.plural);
        for (const std::string& other : row.others) heldFromText(other);
        // A name given to a unit of the two categories finds a unit, unless
        // it is made of separators alone ("_", "-"), which no lookup compares.
        for (const std::string* typed : {&row.name, &row.plural}) {
            if (NormaliseName(*typed).empty()) continue;
            const std::vector<UnitCandidate> candidates = resolver.FindCandidates(*typed);
            bool known = false;
            for (const auto& page : pages)
                for (const auto& unit : page->units)
                    known = known || (page->name == row.category && unit->GetName(0, false) == row.unit);
            if (known && candidates.empty()) std::abort();
        }
        for (const std::string* typed : {&row.name, &row.plural}) {
            sameCandidates(*typed);
            sameCandidates(*typed + "s");
            sameCandidates(typed->substr(0, typed->size() / 2));
        }
        for (const std::string& other : row.others) sameCandidates(other);
        (void)resolver.Suggestions(row.name);
    }
    return 0;
}
