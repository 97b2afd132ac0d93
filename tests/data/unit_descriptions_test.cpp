// The shipped German, French and Spanish unit descriptions: each belongs to a shipped unit, every translated unit has one, and their figures are the English ones.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/category_page.h"
#include "database/file_locations.h"
#include "database/unit.h"
#include "quantity/unit_description_translations.h"
#include "quantity/unit_name_translations.h"
#include "shipped_database.h"

namespace kestu::test {
namespace {

std::string SourceFileText(const std::string& folder, const std::string& language) {
    std::string text;
    for (const std::string& line : ReadLines(SourceDirectory() + "/data/" + folder + "/" + language + ".tsv"))
        text += line + "\n";
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The figures of a text, each as its digits alone, in the order they come:
// "1/299 792 458" gives 1 and 299792458, "0.3048" and "0,3048" both 03048,
// "1,000.5" and "1.000,5" both 10005. A point or comma between digits is a
// decimal or group mark; a blank (or a no-break or thin space) joins groups
// of three digits, as the SI writes large numbers.
std::vector<std::string> Figures(std::string_view text) {
    static constexpr std::string_view blanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"};
    std::vector<std::string> figures;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        std::string digits;
        for (;;) {
            while (i < text.size() && IsDigit(text[i])) digits += text[i++];
            if (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') && IsDigit(text[i + 1])) {
                ++i;
                continue;
            }
            bool grouped = false;
            for (const std::string_view blank : blanks) {
                const std::size_t group = i + blank.size();
                if (text.substr(i).starts_with(blank) && group + 3 <= text.size() && IsDigit(text[group]) &&
                    IsDigit(text[group + 1]) && IsDigit(text[group + 2]) &&
                    (group + 3 == text.size() || !IsDigit(text[group + 3]))) {
                    i = group;
                    grouped = true;
                    break;
                }
            }
            if (!grouped) break;
        }
        figures.push_back(digits);
    }
    return figures;
}

// The figures of `text`, sorted: a translation may put them in another order.
std::vector<std::string> SortedFigures(std::string_view text) {
    std::vector<std::string> figures = Figures(text);
    std::sort(figures.begin(), figures.end());
    return figures;
}

TEST(UnitDescriptionFiguresTest, DigitsCountAndGroupingAndDecimalMarksDoNot) {
    const struct {
        const char* text;
        std::vector<std::string> figures;
    } cases[] = {
        {"in 1/299 792 458 of a second", {"1", "299792458"}},
        {"en 1/299\xE2\x80\xAF" "792\xE2\x80\xAF" "458 de seconde", {"1", "299792458"}},
        {"exactly 0.3048 metres", {"03048"}},
        {"exakt 0,3048 Meter", {"03048"}},
        {"1,000.5 and 1.000,5 and 1 000,5", {"10005", "10005", "10005"}},
        {"kilo (k, 1e3): one thousand", {"1", "3"}},
        {"12 100-watt bulbs, 2, 3", {"12100", "2", "3"}},
        {"since 1959; 25 4 times", {"1959", "25", "4"}},
        {"no figures at all", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Figures(c.text), c.figures) << c.text;
    // A figure typed wrong shows.
    EXPECT_NE(SortedFigures("exactly 2.54 centimetres"), SortedFigures("exakt 2,45 Zentimeter"));
    EXPECT_EQ(SortedFigures("1959: 2.54 cm"), SortedFigures("2,54 cm (seit 1959)"));
}

class ShippedUnitDescriptionsTest : public ShippedDatabaseTest {
protected:
    void SetUp() override {
        ShippedDatabaseTest::SetUp();
        for (const std::string& language : UnitNameLanguages()) {
            ASSERT_TRUE(names.Read(language, SourceFileText("unit-names", language))) << language;
            ASSERT_TRUE(descriptions[language].Read(language, SourceFileText("unit-descriptions", language)))
                << "unit-descriptions/" << language << ".tsv does not read";
        }
    }

    // The unit whose first stored name is `unit` in the category `category`.
    const Unit* FindShipped(const std::string& category, const std::string& unit) const {
        for (const auto& page : categories)
            if (page->name == category)
                for (const auto& each : page->units)
                    if (each->GetName(0, false) == unit) return each.get();
        return nullptr;
    }

    // The rows of `texts` that name no shipped unit, as "category / unit".
    std::vector<std::string> UnknownKeys(const UnitDescriptionTranslations& texts) const {
        std::vector<std::string> unknown;
        for (const UnitDescriptionTranslation& row : texts.Rows())
            if (FindShipped(row.category, row.unit) == nullptr) unknown.push_back(row.category + " / " + row.unit);
        return unknown;
    }

    UnitNameTranslations names;
    std::map<std::string, UnitDescriptionTranslations> descriptions;
};

TEST_F(ShippedUnitDescriptionsTest, EveryRowNamesAShippedUnitOfItsCategory) {
    for (const std::string& language : UnitNameLanguages())
        EXPECT_EQ(UnknownKeys(descriptions[language]), std::vector<std::string>()) << language;
    // The check finds a wrong unit, a wrong category and a unit of another category.
    UnitDescriptionTranslations planted;
    ASSERT_TRUE(planted.Read("de", "Length\tinch\tZoll.\nLength\tinchh\tZoll.\nLenght\tfoot\tFu\xC3\x9F.\n"
                                   "Mass\tfoot\tFu\xC3\x9F.\n"));
    EXPECT_EQ(UnknownKeys(planted), (std::vector<std::string>{"Length / inchh", "Lenght / foot", "Mass / foot"}));
}

TEST_F(ShippedUnitDescriptionsTest, EveryUnitWithATranslatedNameHasATranslatedDescription) {
    for (const std::string& language : UnitNameLanguages()) {
        SCOPED_TRACE(language);
        ASSERT_GE(names.Rows(language).size(), 400u);
        for (const UnitNameTranslation& row : names.Rows(language)) {
            const Unit* unit = FindShipped(row.category, row.unit);
            ASSERT_NE(unit, nullptr) << row.category << " / " << row.unit;
            if (unit->description.empty()) continue;  // nothing to translate
            EXPECT_NE(descriptions[language].Find(row.category, row.unit), nullptr)
                << row.category << " / " << row.unit << " has no description";
        }
    }
}

TEST_F(ShippedUnitDescriptionsTest, TheFiguresOfEveryDescriptionAreTheEnglishOnes) {
    for (const std::string& language : UnitNameLanguages())
        for (const UnitDescriptionTranslation& row : descriptions[language].Rows()) {
            const Unit* unit = FindShipped(row.category, row.unit);
            if (unit == nullptr) continue;  // reported by EveryRowNamesAShippedUnitOfItsCategory
            EXPECT_EQ(SortedFigures(row.description), SortedFigures(unit->description))
                << language << ": " << row.category << " / " << row.unit << "\n  " << row.description << "\n  "
                << unit->description;
        }
}

TEST(UnitDescriptionTranslationsTest, ReadsRowsAndRefusesADamagedFileWhole) {
    UnitDescriptionTranslations texts;
    ASSERT_TRUE(texts.Read("de", "\xEF\xBB\xBF# a comment\r\n\r\nLength\tinch\tZoll, 2,54 cm.\r\n"
                                 "Length\tgallon [US]\tUS-Gallone\nMass\tinch\tkein Zoll"));
    EXPECT_EQ(texts.Language(), "de");
    ASSERT_EQ(texts.Rows().size(), 3u);
    ASSERT_NE(texts.Find("Length", "inch"), nullptr);
    EXPECT_EQ(*texts.Find("Length", "inch"), "Zoll, 2,54 cm.");
    EXPECT_EQ(*texts.Find("Length", "gallon [US]"), "US-Gallone");
    EXPECT_EQ(*texts.Find("Mass", "inch"), "kein Zoll");
    EXPECT_EQ(texts.Find("Length", "foot"), nullptr);

    const char* damaged[] = {
        "Length\tinch\n",                          // two fields
        "Length\tinch\tZoll\tmore\n",              // four
        "Length\tinch\t\n",                        // an empty description
        "\tinch\tZoll\n",                          // an empty category
        "Length\tinch\t Zoll\n",                   // a blank at an end
        "Length\tinch\tZoll \n",
        "Length\tinch\tZo\x01ll\n",                // a control character
        "Length\tinch\tZoll\nLength\tinch\tZoll\n",  // a unit twice
        "Length\tinch\tZoll\n\t\t\n",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        UnitDescriptionTranslations refused;
        ASSERT_TRUE(refused.Read("fr", "Length\tfoot\tpied\n"));
        EXPECT_FALSE(refused.Read("de", text));
        EXPECT_TRUE(refused.Empty());
        EXPECT_EQ(refused.Find("Length", "foot"), nullptr);
    }
    EXPECT_FALSE(texts.Read("", "Length\tinch\tZoll\n"));
}

// The file beside the database comes first, then the one beside the
// program, then the installed one; a damaged file is passed over.
TEST(UnitDescriptionTranslationsTest, LoadsTheLanguageFromTheFirstFolderWhoseFileReads) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kestu-descriptions-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const auto write = [&](const std::string& folder, const std::string& name, const std::string& text) {
        std::filesystem::create_directories(root / folder / "unit-descriptions");
        std::ofstream(root / folder / "unit-descriptions" / name) << text;
    };
    write("data", "de.tsv", "Length\tinch\tbeside the database\n");
    write("bin", "de.tsv", "Length\tinch\tbeside the program\n");
    write("bin", "fr.tsv", "Length\tinch\tpouce\n");
    write("data", "fr.tsv", "Length\tinch\n");  // damaged
    write("share", "es.tsv", "Length\tinch\tinstalled\n");
    FileEnvironment environment;
    environment.executableDirectory = (root / "bin").string();
    environment.installedDataDirectory = (root / "share").string();
    const std::string database = (root / "data" / "Tovix.tvd").string();
    const auto shown = [&](std::string_view language) {
        const UnitDescriptionTranslations texts = LoadUnitDescriptions(database, environment, language);
        const std::string* text = texts.Find("Length", "inch");
        return text == nullptr ? std::string("(none)") : *text;
    };
    EXPECT_EQ(shown("de"), "beside the database");
    EXPECT_EQ(shown("fr"), "pouce");
    EXPECT_EQ(shown("es"), "installed");
    EXPECT_EQ(shown("it"), "(none)");
    EXPECT_EQ(shown("en"), "(none)");
    write("data", "en.tsv", "Length\tinch\tnever read\n");
    EXPECT_EQ(shown("en"), "(none)");
    // A language is a code, never a way to another file.
    EXPECT_EQ(shown("../data/unit-descriptions/de"), "(none)");
    EXPECT_EQ(shown(""), "(none)");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kestu::test
