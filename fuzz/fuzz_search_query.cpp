// libFuzzer target: any typed text through the search's normal form, the filtering, the closest names and the question reader.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "database/category_page.h"
#include "database/database_file.h"
#include "search/search_text.h"
#include "search/unit_search.h"

namespace {

using namespace kestu;

CategoryList MakePages() {
    CategoryList pages;
    const auto add = [&](const char* name, std::initializer_list<std::pair<const char*, const char*>> units) {
        auto page = std::make_unique<CategoryPage>();
        page->name = name;
        for (const auto& [names, abbreviations] : units) {
            Unit* unit = page->AddUnit();
            unit->names = names;
            unit->abbreviations = abbreviations;
            unit->systems = "SI|Imperial";
        }
        pages.push_back(std::move(page));
    };
    add("Length", {{"metre|meter", " m"}, {"foot|feet", " ft|@ feet"}, {"inch", " in|@\""}, {"mile [UK]|mi", " mi"}});
    add("Speed", {{"mile per hour", " mph"}, {"kilometre per hour", " km/h| kph"}});
    add("Temperature", {{"degree Celsius", " \xC2\xB0""C"}, {"degree Fahrenheit", " \xC2\xB0""F"}, {"\xC2\xB5K", ""}});
    return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CategoryList pages = MakePages();
    static const UnitSearch search(pages);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string normal = NormaliseForSearch(text);
    // The normal form is a fixed point and never grows past the text's
    // UTF-8 (a folded letter keeps its length; "µ" and "μ" shrink).
    if (NormaliseForSearch(normal) != normal || normal.size() > text.size()) std::abort();
    for (const std::string& form : QueryForms(normal))
        if (form.size() > normal.size()) std::abort();
    const auto hits = search.Find(text, {50, true});
    for (const SearchHit& hit : hits)
        if (hit.category == nullptr || hit.kind == MatchKind::Suggestion) std::abort();
    if (hits.empty()) (void)search.Suggestions(text, 5, {});
    if (const auto question = search.ReadQuestion(text)) {
        if (question->from == nullptr || question->to == nullptr || question->value.empty()) std::abort();
    }
    (void)EditDistance(text, normal, 8);
    return 0;
}
