// The skim of a database image against the categories the full reader builds from it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/archive.h"
#include "database/database_file.h"
#include "database/database_skim.h"

namespace kestu {
namespace {

struct UnitFields {
    std::string names;
    std::string abbreviations;
    std::string factor;
};

void AddCategory(CategoryList& pages, const std::string& name, const std::vector<UnitFields>& units) {
    auto page = std::make_unique<CategoryPage>();
    page->name = name;
    page->description = name + " things";
    for (const UnitFields& fields : units) {
        Unit* unit = page->AddUnit();
        unit->names = fields.names;
        unit->abbreviations = fields.abbreviations;
        unit->factor = fields.factor;
    }
    pages.push_back(std::move(page));
}

// Categories whose names, abbreviations and texts make the lookups easy to
// get wrong: a name that is an abbreviation elsewhere, names differing only
// in case, qualified names, non-ASCII texts in both file encodings (the "Ω"
// has no Windows-1252 byte, so its text is stored wide), repeated category
// names and an abbreviation list with blanks before its pieces.
CategoryList TrickyPages() {
    CategoryList pages;
    AddCategory(pages, "zeta", {{"span|spans", " sp", "1"}, {"cubit", "", "2"}});
    AddCategory(pages, "Alpha", {{"hand", " span| cb", "3"}, {"cubit", " cu", "4"}});
    AddCategory(pages, "Twin", {{"Grain", "", "5"}, {"gallon [US]|gal", " gal", "6"}});
    AddCategory(pages, "Twin", {{"grain", " Grain", "7"}});
    AddCategory(pages, "\xC3\xA9vent", {{"\xC3\xA5ngstr\xC3\xB6m", " \xC3\x85", "8"}, {"span", "", "9"}});
    AddCategory(pages, "Wide \xCE\xA9", {{"ohm \xCE\xA9|ohm", " \xCE\xA9", "10"}, {"x||y", "  ", "11"}});
    AddCategory(pages, "Empty", {});
    return pages;
}

// The bytes of one category record, every field of it and of its units.
std::vector<std::uint8_t> CategoryImage(const CategoryPage& page) {
    ArchiveWriter archive;
    archive.WriteString(page.name);
    page.SerializeCategory(archive, false);
    return archive.TakeBytes();
}

// Whether FindUnit finds `name` in each category, as the full reader built them.
std::vector<bool> FullAnswers(const CategoryList& pages, const std::string& name) {
    std::vector<bool> answers;
    for (const auto& page : pages) answers.push_back(page->FindUnit(name, true) != nullptr);
    return answers;
}

// Checks every pair of `names` on `bytes`: the skim must list exactly the
// categories where the full reader's FindUnit finds either name, and each
// listed category must read back as the full reader reads it.
void ExpectSkimMatchesFullRead(const std::vector<std::uint8_t>& bytes,
                               const std::vector<std::string>& names) {
    const CategoryList full = ReadDatabaseBytes(bytes);
    for (std::size_t a = 0; a < names.size(); ++a) {
        const std::string& first = names[a];
        const std::string& second = names[(a * 7 + 3) % names.size()];
        const std::vector<bool> hasFirst = FullAnswers(full, first);
        const std::vector<bool> hasSecond = FullAnswers(full, second);
        std::optional<std::vector<SkimmedCategory>> skimmed = SkimDatabase(bytes, first, second);
        ASSERT_TRUE(skimmed.has_value()) << first;
        std::size_t next = 0;
        for (std::size_t i = 0; i < full.size(); ++i) {
            if (!hasFirst[i] && !hasSecond[i]) continue;
            ASSERT_LT(next, skimmed->size()) << first << " / " << second << " misses " << full[i]->name;
            const SkimmedCategory& entry = (*skimmed)[next++];
            EXPECT_EQ(entry.name, full[i]->name);
            EXPECT_EQ(entry.hasFirst, hasFirst[i]) << first << " in " << full[i]->name;
            EXPECT_EQ(entry.hasSecond, hasSecond[i]) << second << " in " << full[i]->name;
            const std::unique_ptr<CategoryPage> one = ReadSkimmedCategory(bytes, entry);
            EXPECT_EQ(CategoryImage(*one), CategoryImage(*full[i])) << entry.name;
            for (const auto& unit : one->units) EXPECT_EQ(unit->category, one.get());
        }
        EXPECT_EQ(next, skimmed->size()) << first << " / " << second << " lists a category too many";
    }
}

TEST(DatabaseSkim, FindsTheCategoriesFindUnitFinds) {
    const std::vector<std::uint8_t> bytes = WriteDatabaseBytes(TrickyPages(), false);
    ExpectSkimMatchesFullRead(
        bytes, {"span", " span ", "spans", "sp", "Span", "cubit", "cb", "cu", "hand", "Grain", "grain",
                "gallon [US]", "gallon", "gal", "\xC3\xA5ngstr\xC3\xB6m", "\xC3\x85", "\xC3\xA5",
                "ohm \xCE\xA9", "\xCE\xA9", "ohm", "x", "y", "", "   ", "x||y", "nothing", "\xE5"});
}

TEST(DatabaseSkim, NamesOfTheShippedDatabase) {
#ifndef KESTU_SHIPPED_DATABASE
    GTEST_SKIP() << "this build makes no shipped database";
#else
    CategoryList shipped;
    ReadResult status = ReadResult::OpenFailed;
    ReadDatabaseFile(KESTU_SHIPPED_DATABASE, shipped, &status);
    ASSERT_EQ(status, ReadResult::Ok);
    std::vector<std::string> names;
    std::size_t index = 0;
    for (const auto& page : shipped) {
        for (const auto& unit : page->units) {
            if (index++ % 29 != 0) continue;
            names.push_back(unit->GetName(0, false));
            if (!unit->abbreviations.empty()) names.push_back(unit->abbreviations);
        }
    }
    ASSERT_GT(names.size(), 50U);
    std::vector<std::uint8_t> bytes = WriteDatabaseBytes(shipped, false);
    ExpectSkimMatchesFullRead(bytes, names);
#endif
}

// A damaged image is one the skim refuses exactly when the full reader
// raises ArchiveError, so the caller can leave the report to the full load.
TEST(DatabaseSkim, RefusesExactlyTheImagesTheReaderRefuses) {
    const std::vector<std::uint8_t> bytes = WriteDatabaseBytes(TrickyPages(), false);
    auto fullReadFails = [](const std::vector<std::uint8_t>& image) {
        try {
            ReadDatabaseBytes(image);
        } catch (const ArchiveError&) {
            return true;
        }
        return false;
    };
    int refused = 0;
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const std::vector<std::uint8_t> cut(bytes.begin(),
                                            bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const bool fails = fullReadFails(cut);
        EXPECT_EQ(!SkimDatabase(cut, "span", "cubit").has_value(), fails) << "cut at " << length;
        refused += fails ? 1 : 0;
    }
    EXPECT_EQ(refused, static_cast<int>(bytes.size()));
    // Lengths changed to run past the end, to the wide marker or to a
    // longer form, one byte at a time.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (std::uint8_t value : {std::uint8_t{0xFF}, std::uint8_t{0xFE}, std::uint8_t{0x7F}}) {
            std::vector<std::uint8_t> changed = bytes;
            changed[at] = value;
            EXPECT_EQ(!SkimDatabase(changed, "span", "cubit").has_value(), fullReadFails(changed))
                << "byte " << at << " set to " << int{value};
        }
    }
}

}  // namespace
}  // namespace kestu
