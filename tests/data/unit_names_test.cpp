// The shipped German, French and Spanish unit names: each names its own unit and no other, on the shipped database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/category_page.h"
#include "database/file_locations.h"
#include "database/text_operations.h"
#include "quantity/category_metadata.h"
#include "quantity/name_forms.h"
#include "quantity/name_index.h"
#include "quantity/unit_name_translations.h"
#include "quantity/unit_resolver.h"
#include "search/unit_search.h"
#include "support/same_candidates.h"
#include "shipped_database.h"

namespace kestu::test {
namespace {

std::string SourceFileText(const std::string& language) {
    std::string text;
    for (const std::string& line : ReadLines(SourceDirectory() + "/data/unit-names/" + language + ".tsv"))
        text += line + "\n";
    return text;
}

// Every form the resolver compares a name read into `names` in (trimmed,
// normalised, normalised without its qualifier) is one `forms` may hold.
void ExpectHoldsTheFormsOf(const TranslatedNameForms& forms, const UnitNameTranslations& names) {
    for (const std::string& language : names.Languages())
        for (const UnitNameTranslation& row : names.Rows(language)) {
            std::vector<std::string_view> texts = {row.name};
            if (!row.plural.empty()) texts.push_back(row.plural);
            texts.insert(texts.end(), row.others.begin(), row.others.end());
            for (const std::string_view text : texts) {
                SCOPED_TRACE(language + ": " + std::string(text));
                EXPECT_TRUE(forms.MayHold(TrimView(text)));
                EXPECT_TRUE(forms.MayHold(NormaliseName(TrimView(text))));
                const std::string unqualified = UnitResolver::NameIndex::UnqualifiedForm(TrimView(text));
                if (!unqualified.empty()) {
                    EXPECT_TRUE(forms.MayHold(unqualified));
                }
            }
        }
}

class ShippedUnitNamesTest : public ShippedDatabaseTest {
protected:
    void SetUp() override {
        ShippedDatabaseTest::SetUp();
        for (const std::string& language : UnitNameLanguages())
            ASSERT_TRUE(names.Read(language, SourceFileText(language))) << language << ".tsv does not read";
        metadata = LoadCategoryMetadata(ShippedDatabasePath());
        ASSERT_TRUE(metadata.has_value());
    }

    const CategoryPage* Category(const std::string& name) const {
        for (const auto& page : categories)
            if (page->name == name) return page.get();
        return nullptr;
    }

    UnitNameTranslations names;
    std::optional<CategoryMetadataTable> metadata;
};

TEST_F(ShippedUnitNamesTest, EveryRowNamesAShippedUnitAndEveryLanguageHasTheCommonUnits) {
    for (const std::string& language : UnitNameLanguages()) {
        SCOPED_TRACE(language);
        EXPECT_GE(names.Rows(language).size(), 400u);
        for (const UnitNameTranslation& row : names.Rows(language)) {
            const CategoryPage* category = Category(row.category);
            ASSERT_NE(category, nullptr) << "no category " << row.category;
            bool found = false;
            for (const auto& unit : category->units) found = found || unit->GetName(0, false) == row.unit;
            EXPECT_TRUE(found) << row.category << " has no unit whose first name is " << row.unit;
            EXPECT_FALSE(row.plural.empty()) << row.unit;
        }
    }
    // The three languages give names to the same units.
    for (const UnitNameTranslation& row : names.Rows("de"))
        for (const char* other : {"fr", "es"})
            EXPECT_NE(names.Find(other, row.category, row.unit), nullptr) << other << ": " << row.unit;
}

// A translated name must never take another unit's meaning: what it finds
// is its own unit, or a unit given the same text in some language (a
// German "Gallone" is as open as an English "gallon", and is refused with
// the candidates), or the same unit listed in another category (the litre
// of Volume and of Cooking measures).
TEST_F(ShippedUnitNamesTest, EveryTranslatedNameFindsItsOwnUnitAndNoOther) {
    UnitResolver resolver(categories, &*metadata);
    const std::vector<ExtraUnitName> extra = TranslatedUnitNames(categories, names);
    resolver.AddNames(extra);
    std::map<std::string, std::set<const Unit*>> givenTo;
    for (const ExtraUnitName& name : extra) givenTo[name.text].insert(name.unit);
    for (const ExtraUnitName& name : extra) {
        SCOPED_TRACE(Where(*name.category, *name.unit) + " named '" + name.text + "'");
        const std::vector<UnitCandidate> candidates = resolver.FindCandidates(name.text);
        bool own = false;
        for (const UnitCandidate& candidate : candidates) {
            own = own || candidate.unit == name.unit;
            const bool alike = givenTo[name.text].count(candidate.unit) != 0 ||
                               (candidate.category != name.category &&
                                candidate.unit->GetName(0, false) == name.unit->GetName(0, false));
            EXPECT_TRUE(alike) << "also finds " << Where(*candidate.category, *candidate.unit);
        }
        EXPECT_TRUE(own) << "does not find its unit";
    }
}

// tovix-cli hands the translated names over to be worked out only when a
// lookup first compares them, and only for a lookup one of whose forms they
// may hold. Names found as written, or in forms no translated name has,
// never need them; every lookup and every suggestion is the one of names
// added at once.
TEST_F(ShippedUnitNamesTest, NamesAddedWhenNeededGiveTheAnswersOfNamesAddedAtOnce) {
    const std::vector<ExtraUnitName> extra = TranslatedUnitNames(categories, names);
    const TranslatedNameForms forms(names);
    for (const ExtraUnitName& name : extra) {
        EXPECT_TRUE(forms.MayHold(name.text)) << name.text;
        EXPECT_TRUE(forms.MayHold(NormaliseName(name.text))) << name.text;
    }
    UnitResolver atOnce(categories, &*metadata);
    atOnce.AddNames(extra);
    UnitResolver whenNeeded(categories, &*metadata);
    int made = 0;
    whenNeeded.AddNamesWhenNeeded(
        [&] {
            ++made;
            return extra;
        },
        [&](std::string_view form) { return forms.MayHold(form); });
    auto same = [&](const std::string& text, bool suggestions) {
        SCOPED_TRACE("'" + text + "'");
        ExpectSameCandidates(atOnce, whenNeeded, text);
        if (suggestions) {
            EXPECT_EQ(whenNeeded.Suggestions(text), atOnce.Suggestions(text));
        }
    };
    // Stored names and abbreviations as written, stored names in other
    // forms, misspelt ones and texts of several words.
    for (const char* text : {"inch", "ft", "km/h", "degree Celsius", "litre", "inches", "Gallon", "metr", "ft 3 in"})
        same(text, false);
    EXPECT_EQ(made, 0);
    // Translated names as written (found from the normalised step on), in
    // other letter case and misspelt, and suggestions for names of neither
    // kind.
    for (const char* text : {"Zoll", "zoll", "pieds", "pulgadas", "Zentimetr", "kilómetros", "Meilen", "Gallone",
                             "metr", "ft 3 in", "xyzzy"})
        same(text, true);
    for (std::size_t i = 0; i < extra.size(); i += 97) same(extra[i].text, true);
    EXPECT_EQ(made, 1);
}

// tovix-cli's filter is worked out from the files' texts without reading
// them into rows; it holds every form of the names read from them.
TEST_F(ShippedUnitNamesTest, FormsOfTheFilesHoldEveryFormOfTheNamesRead) {
    std::vector<std::string> texts;
    for (const std::string& language : UnitNameLanguages()) texts.push_back(SourceFileText(language));
    const TranslatedNameForms forms(std::vector<std::string_view>(texts.begin(), texts.end()));
    ExpectHoldsTheFormsOf(forms, names);
    for (const char* text : {"ft 3 in", "inch", "xyzzy"}) EXPECT_FALSE(forms.MayHold(text)) << text;
}

TEST_F(ShippedUnitNamesTest, TheSearchFindsTenNamesInEachLanguage) {
    UnitSearch search(categories);
    search.AddUnitNames(TranslatedUnitNames(categories, names));
    const struct {
        const char* typed;
        const char* category;
        const char* unit;
    } cases[] = {
        {"Zoll", "Length", "inch"},
        {"Fuß", "Length", "foot"},
        {"Seemeile", "Length", "nautical mile"},
        {"Zentimeter", "Length", "centimetre"},
        {"Unze", "Mass", "ounce"},
        {"Grad Celsius", "Temperature", "degree Celsius"},
        {"Kilowattstunde", "Energy", "kilowatt-hour"},
        {"Stundenkilometer", "Speed", "kilometre per hour"},
        {"Esslöffel", "Volume", "tablespoon [metric]"},
        {"Quadratmeter", "Area", "square metre"},
        {"pouce", "Length", "inch"},
        {"pieds", "Length", "foot"},
        {"mille marin", "Length", "nautical mile"},
        {"livre", "Mass", "pound"},
        {"once", "Mass", "ounce"},
        {"degré Fahrenheit", "Temperature", "degree Fahrenheit"},
        {"nœud", "Speed", "knot"},
        {"cuillère à café", "Volume", "teaspoon [metric]"},
        {"mètre cube", "Volume", "cubic metre"},
        {"kilooctet", "Data storage", "kilobyte"},
        {"pulgada", "Length", "inch"},
        {"pie", "Length", "foot"},
        {"milla náutica", "Length", "nautical mile"},
        {"libras", "Mass", "pound"},
        {"onza", "Mass", "ounce"},
        {"kilómetro por hora", "Speed", "kilometre per hour"},
        {"grado Celsius", "Temperature", "degree Celsius"},
        {"cucharadita", "Volume", "teaspoon [metric]"},
        {"hectárea", "Area", "hectare"},
        {"kilovatio", "Power", "kilowatt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<SearchHit> hits = search.Find(c.typed, {});
        ASSERT_FALSE(hits.empty());
        ASSERT_NE(hits.front().unit, nullptr);
        EXPECT_EQ(hits.front().kind, MatchKind::Exact);
        EXPECT_EQ(hits.front().category->name, c.category);
        EXPECT_EQ(hits.front().unit->GetName(0, false), c.unit);
    }
}

TEST(UnitNameTranslations, RefusesADamagedFileWhole) {
    const char* const damaged[] = {
        "Length\tinch\tZoll\tZoll\n",                      // four fields
        "Length\tinch\tZoll\tZoll\t\textra\n",            // six
        "Length\tinch\t\tZoll\t\n",                        // no name
        "Length\tinch\tZoll\tZoll\t\nLength\tinch\tZ\tZ\t\n",  // the unit twice
        "Length\tinch\t Zoll\tZoll\t\n",                   // a blank at the end of a field
        "Length\tinch\tZoll\tZoll\tZ||X\n",                // an empty further name
        "Length\tinch\tZo\x01ll\tZoll\t\n",                // a control character
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        UnitNameTranslations names;
        EXPECT_FALSE(names.Read("de", text));
        EXPECT_TRUE(names.Empty());
    }
    UnitNameTranslations names;
    ASSERT_TRUE(names.Read("de", "\xEF\xBB\xBF# comment\r\n\r\nLength\tfoot\tFu\xC3\x9F\tFu\xC3\x9F\tFuss|Fuesse\r\n"));
    const UnitNameTranslation* foot = names.Find("de", "Length", "foot");
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->name, "Fu\xC3\x9F");
    EXPECT_EQ(foot->others, (std::vector<std::string>{"Fuss", "Fuesse"}));
    EXPECT_EQ(names.Find("fr", "Length", "foot"), nullptr);
    EXPECT_FALSE(names.Read("de", "")) << "a language is read once";
}

// Files that Read takes, in every form a line may have: the forms worked
// out from the text hold those of the names read.
TEST(TranslatedNameForms, FormsOfATextHoldTheFormsOfItsNames) {
    const char* const texts[] = {
        "Length\tinch\tZoll\tZoll\t\n",
        "\xEF\xBB\xBF# comment\r\n\r\nLength\tfoot\tFu\xC3\x9F\tF\xC3\xBC\xC3\x9F" "e\tFuss|Fuesse\r\n",
        "Length\tinch\tpouce [anglais]\tpouces [anglais]\tpouce|Pouce anglais\nMass\tounce\tonce\tonce\t\n",
        "Length\tfoot\tsquare Fu\xC3\x9F\tcubic Fu\xC3\x9F per h\tdeg C\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        UnitNameTranslations names;
        ASSERT_TRUE(names.Read("de", text));
        ExpectHoldsTheFormsOf(TranslatedNameForms(std::vector<std::string_view>{text}), names);
    }
}

// The names come from the first folder with a file that reads; the forms
// cover that folder whichever it is, here the one beside the program after
// a damaged file beside the database.
TEST(TranslatedNameForms, FormsOfTheFoldersHoldTheFormsOfTheNamesLoaded) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kestu-name-forms-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const auto write = [&](const std::string& folder, const std::string& name, const std::string& text) {
        std::filesystem::create_directories(root / folder / "unit-names");
        std::ofstream(root / folder / "unit-names" / name) << text;
    };
    write("data", "de.tsv", "Length\tinch\tZoll\tZoll\t\nLength\tinch\tZ\tZ\t\n");  // the unit twice
    write("bin", "de.tsv", "Length\tfoot\tFu\xC3\x9F\tF\xC3\xBC\xC3\x9F" "e\tFuss|Fuesse\n");
    write("bin", "fr.tsv", "Length\tinch\tpouce [anglais]\tpouces\t\n");
    write("share", "es.tsv", "Length\tinch\tpulgada\tpulgadas\t\n");
    FileEnvironment environment;
    environment.executableDirectory = (root / "bin").string();
    environment.installedDataDirectory = (root / "share").string();
    const std::string database = (root / "data" / "Tovix.tvd").string();
    const UnitNameTranslations names = LoadUnitNameTranslations(database, environment);
    EXPECT_NE(names.Find("de", "Length", "foot"), nullptr);
    EXPECT_NE(names.Find("fr", "Length", "inch"), nullptr);
    const TranslatedNameForms forms = ReadTranslatedNameForms(database, environment);
    ExpectHoldsTheFormsOf(forms, names);
    EXPECT_FALSE(forms.MayHold("ft 3 in"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kestu::test
