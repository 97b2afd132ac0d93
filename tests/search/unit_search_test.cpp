// Searching units and categories, and reading questions, on a small database and the shipped one.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/unit_search.h"

#include <gtest/gtest.h>

#include "database/database_file.h"
#include "quantity/category_metadata.h"

namespace kestu {
namespace {

struct UnitRow {
    const char* names;
    const char* abbreviations;
    bool expressions;
    bool rarePrefix;
};

void Add(CategoryList& pages, const char* name, std::initializer_list<UnitRow> rows) {
    auto page = std::make_unique<CategoryPage>();
    page->name = name;
    for (const UnitRow& row : rows) {
        Unit* unit = page->AddUnit();
        unit->names = row.names;
        unit->abbreviations = row.abbreviations;
        unit->useExpressions = row.expressions ? 1 : 0;
        unit->infrequentPrefix = row.rarePrefix ? 1 : 0;
        unit->systems = "SI";
    }
    pages.push_back(std::move(page));
}

class UnitSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pace lists speed units converted by expressions, before Speed.
        Add(pages, "Pace", {{"second per metre", " s/m", false, false}, {"mile per hour", " mph", true, false}});
        Add(pages, "Speed", {{"metre per second|meter per second", " m/s", false, false},
                             {"mile per hour", " mph", false, false},
                             {"kilometre per hour|kilometer per hour", " km/h| kph", false, false}});
        Add(pages, "Length", {{"metre|meter", " m", false, false},
                              {"foot|feet", " ft|@ feet", false, false},
                              {"inch|inches", " in", false, false},
                              {"Ancient cubit", "", false, false},
                              {"quettametre", " Qm", false, true}});
        Add(pages, "Fuel economy", {{"mile per gallon [UK]|mpg [UK]", " mpg", false, false}});
        search = std::make_unique<UnitSearch>(pages);
    }

    // "name|category" of each hit, in order.
    std::vector<std::string> Rows(const char* query, SearchLimits limits = {}) const {
        std::vector<std::string> rows;
        for (const SearchHit& hit : search->Find(query, limits))
            rows.push_back(hit.name + "|" + hit.category->name);
        return rows;
    }

    CategoryList pages;
    std::unique_ptr<UnitSearch> search;
};

TEST_F(UnitSearchTest, AnyPartOfANameOrAbbreviationBestFirst) {
    struct Case {
        const char* query;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // Exact abbreviation; factor units before the expression ones.
        {"mph", {"mile per hour|Speed", "mile per hour|Pace"}},
        {"MPH", {"mile per hour|Speed", "mile per hour|Pace"}},
        // Exact category, then the start of a name, then word starts,
        // then anywhere.
        {"length", {"Length|Length"}},
        {"met", {"metre|Length", "metre per second|Speed", "second per metre|Pace", "kilometre per hour|Speed"}},
        {"cubit", {"Ancient cubit|Length"}},
        {"ubi", {"Ancient cubit|Length"}},
        // Plural and normalised forms; "feet" is a listed name.
        {"metres", {"metre|Length", "metre per second|Speed", "second per metre|Pace", "kilometre per hour|Speed"}},
        {"inches", {"inch|Length"}},
        {"feet", {"foot|Length"}},
        {"kilometer-per-hour", {"kilometre per hour|Speed"}},
        {"kph", {"kilometre per hour|Speed"}},
        // A blank is part of the text, not a separator of queries.
        {"per g", {"mile per gallon|Fuel economy"}},
        {"", {}},
        {"zzz", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(c.query), c.rows) << c.query;
}

TEST_F(UnitSearchTest, RowsShowTheAbbreviationAsReadAndHideRarePrefixes) {
    const std::vector<SearchHit> feet = search->Find("foot", {});
    ASSERT_EQ(feet.size(), 1u);
    EXPECT_EQ(feet[0].abbreviation, "ft");
    EXPECT_EQ(feet[0].kind, MatchKind::Exact);
    const std::vector<SearchHit> plural = search->Find("foots", {});
    ASSERT_EQ(plural.size(), 1u);
    EXPECT_TRUE(plural[0].plural);
    EXPECT_EQ(search->Find("mpg", {})[0].abbreviation, "mpg");
    EXPECT_TRUE(Rows("quetta").empty());
    EXPECT_EQ(Rows("quetta", {50, true}), std::vector<std::string>({"quettametre|Length"}));
    EXPECT_EQ(Rows("m", {2, false}).size(), 2u);
}

TEST_F(UnitSearchTest, ACategoryIsFoundByItsShownNameAsWellAsItsStoredOne) {
    // The desktop program shows translated category names; the hits carry
    // them and either name finds the category. Units keep their names.
    const UnitSearch shown(pages, [](const CategoryPage& category) {
        return category.name == "Length" ? std::string("L\xC3\xA4nge") : category.name;
    });
    const auto rows = [&shown](const char* query) {
        std::vector<std::string> found;
        for (const SearchHit& hit : shown.Find(query, {}))
            found.push_back(hit.name + "|" + hit.category->name + (hit.unit == nullptr ? "|category" : ""));
        return found;
    };
    EXPECT_EQ(rows("L\xC3\xA4nge"), std::vector<std::string>({"L\xC3\xA4nge|Length|category"}));
    EXPECT_EQ(rows("length"), std::vector<std::string>({"L\xC3\xA4nge|Length|category"}));
    EXPECT_EQ(rows("speed"), std::vector<std::string>({"Speed|Speed|category"}));
    EXPECT_EQ(rows("cubit"), std::vector<std::string>({"Ancient cubit|Length"}));
}

TEST_F(UnitSearchTest, SuggestionsAreTheClosestNames) {
    const std::vector<SearchHit> close = search->Suggestions("metr pre second", 3, {});
    ASSERT_FALSE(close.empty());
    EXPECT_EQ(close[0].name, "metre per second");
    EXPECT_EQ(close[0].kind, MatchKind::Suggestion);
    EXPECT_TRUE(search->Suggestions("qqqqqqqq", 3, {}).empty());
    EXPECT_TRUE(search->Suggestions("", 3, {}).empty());
}

TEST_F(UnitSearchTest, QuestionsNameAValueAndTwoUnitsOfOneCategory) {
    struct Case {
        const char* text;
        const char* value;     // nullptr: not a question
        const char* category;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"60 mph to km/h", "60", "Speed", "mile per hour", "kilometre per hour"},
        {"  60 MPH in kph", "60", "Speed", "mile per hour", "kilometre per hour"},
        {"-1.5e3 metres in inches", "-1.5e3", "Length", "metre", "inch"},
        // "in" the unit and "in" the word.
        {"3 ft in in", "3", "Length", "foot", "inch"},
        {"2,5 ft to m", "2,5", "Length", "foot", "metre"},
        {"60 mph to m", nullptr, nullptr, nullptr, nullptr},
        {"mph to km/h", nullptr, nullptr, nullptr, nullptr},
        {"60 mph", nullptr, nullptr, nullptr, nullptr},
        {"60 furlong to m", nullptr, nullptr, nullptr, nullptr},
        {"60 mph to ", nullptr, nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<SearchQuestion> question = search->ReadQuestion(c.text);
        if (c.value == nullptr) {
            EXPECT_FALSE(question.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(question.has_value()) << c.text;
        EXPECT_EQ(question->value, c.value);
        EXPECT_EQ(question->category->name, c.category) << c.text;
        EXPECT_EQ(question->from->GetName(0, true), c.from) << c.text;
        EXPECT_EQ(question->to->GetName(0, true), c.to) << c.text;
    }
}

TEST(ShippedSearch, EverydayQueriesFindTheEverydayUnits) {
    CategoryList pages;
    ASSERT_TRUE(ReadDatabaseFile(KESTU_SHIPPED_DATABASE, pages, nullptr));
    const UnitSearch search(pages);
    const std::pair<const char*, const char*> first[] = {
        {"mph", "Speed"},
        {"temperature", "Temperature"},
        {"\xC2\xB0""F", "Temperature"},
        {"feet", "Length"},
    };
    for (const auto& [query, category] : first) {
        const std::vector<SearchHit> hits = search.Find(query, {});
        ASSERT_FALSE(hits.empty()) << query;
        EXPECT_EQ(hits[0].category->name, category) << query;
    }
    const std::optional<SearchQuestion> question = search.ReadQuestion("60 mph to km/h");
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->category->name, "Speed");
    const std::optional<SearchQuestion> temperature = search.ReadQuestion("350 \xC2\xB0""F in \xC2\xB0""C");
    ASSERT_TRUE(temperature.has_value());
    EXPECT_EQ(temperature->category->name, "Temperature");
}

// The ingredients of cooking by weight hold cups and grams alike: a question
// uses one only when its words name it.
TEST(ShippedSearch, AnIngredientAnswersOnlyWhenTheQuestionNamesIt) {
    CategoryList pages;
    ASSERT_TRUE(ReadDatabaseFile(KESTU_SHIPPED_DATABASE, pages, nullptr));
    const std::optional<CategoryMetadataTable> metadata = LoadCategoryMetadata(KESTU_SHIPPED_DATABASE);
    ASSERT_TRUE(metadata.has_value());
    const UnitSearch search(pages, {}, [&metadata](const CategoryPage& category) {
        return IsNamedOnly(&*metadata, category.name);
    });
    const struct {
        const char* text;
        const char* category;  // nullptr: no question is read
    } cases[] = {
        {"3 cups flour in g", "All-purpose flour"},
        {"3 cups all-purpose flour in g", "All-purpose flour"},
        {"1 cup bread flour to g", "Bread flour"},
        {"2 tbsp Brown Sugar in g", "Brown sugar"},
        {"3 cups in g", nullptr},
        {"1 kg in lb", "Mass"},
        {"1 cup in mL", "Volume"},
    };
    for (const auto& c : cases) {
        const std::optional<SearchQuestion> question = search.ReadQuestion(c.text);
        if (c.category == nullptr) {
            EXPECT_FALSE(question.has_value()) << c.text << ": " << question->category->name;
            continue;
        }
        ASSERT_TRUE(question.has_value()) << c.text;
        EXPECT_EQ(question->category->name, c.category) << c.text;
    }
}

}  // namespace
}  // namespace kestu
