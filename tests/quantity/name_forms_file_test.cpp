// The file of the normalised forms of a database's names: used when it matches, ignored when it does not.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/database_file.h"
#include "database/database_stamp.h"
#include "database/windows1252.h"
#include "quantity/name_forms_file.h"
#include "quantity/name_index.h"
#include "quantity/unit_resolver.h"
#include "support/category_list.h"
#include "support/same_candidates.h"

namespace kestu {
namespace {

using NameIndex = UnitResolver::NameIndex;

// Categories whose names take every form the index keeps: qualifiers,
// plurals, separators and powers, "@" alternatives, a name beyond ASCII.
class NameFormsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Add("Volume", "gallon [US]|US gallon", " gal|@ gals");
        Add("Volume", "gallon [UK]", " gal (UK)");
        Add("Volume", "cubic metre", " m^3|@ m3");
        Add("Length", "metre|meter", " m");
        Add("Length", "foot|feet", " ft");
        Add("Length", "\xC3\xA5ngstr\xC3\xB6m", " \xC3\x85");
        Add("Speed", "kilometre per hour", " km/h|@ kph");
        image = WriteDatabaseBytes(pages, false);
        stamp = StampOf(image);
        text = WriteNameForms(pages, stamp);
    }
    void Add(const std::string& category, const std::string& names, const std::string& abbreviations) {
        test::AppendUnit(pages, category, names, abbreviations);
    }
    // Every entry's forms with the file and without it; the entries that
    // took theirs from the file.
    std::size_t CompareForms(const std::shared_ptr<const NameFormsFile>& forms) {
        const std::shared_ptr<const NameIndex> computed = NameIndex::Build(pages);
        const std::shared_ptr<const NameIndex> read = NameIndex::Build(pages);
        read->formsFile = forms;
        computed->FillForms();
        read->FillForms();
        EXPECT_EQ(read->entries.size(), computed->entries.size());
        for (std::size_t i = 0; i < read->entries.size(); ++i) {
            EXPECT_EQ(read->entries[i].normalised, computed->entries[i].normalised) << read->entries[i].text;
            EXPECT_EQ(read->entries[i].unqualified, computed->entries[i].unqualified) << read->entries[i].text;
        }
        return read->formsFromFile;
    }

    CategoryList pages;
    std::vector<std::uint8_t> image;
    DatabaseStamp stamp;
    std::string text;
};

TEST_F(NameFormsFileTest, AMatchingFileGivesEveryFormAsWorkedOut) {
    const std::shared_ptr<const NameFormsFile> forms = NameFormsFile::Read(text, stamp);
    ASSERT_NE(forms, nullptr);
    EXPECT_EQ(CompareForms(forms), NameIndex::Build(pages)->entries.size());
    // The categories answer in any order: the sheet sorts them by name.
    std::reverse(pages.begin(), pages.end());
    EXPECT_EQ(CompareForms(forms), NameIndex::Build(pages)->entries.size());
}

TEST_F(NameFormsFileTest, TheResolverAnswersTheSameWithTheFile) {
    const std::shared_ptr<const NameFormsFile> forms = NameFormsFile::Read(text, stamp);
    ASSERT_NE(forms, nullptr);
    UnitResolver plain(pages, nullptr);
    UnitResolver withFile(pages, nullptr);
    withFile.UseNameForms(forms);
    for (const char* typed : {"Gallon", "gallons", "US gallons", "gal", "gals", "m3", "cubic meters", "METERS",
                              "feet", "kph", "km per hour", "kilometres/hour", "Angstrom", "gallon [UK]", "galon"}) {
        SCOPED_TRACE(typed);
        test::ExpectSameCandidates(plain, withFile, typed);
        EXPECT_EQ(withFile.Suggestions(typed), plain.Suggestions(typed));
    }
}

TEST_F(NameFormsFileTest, NamesTheFileDoesNotHoldAreWorkedOut) {
    const std::shared_ptr<const NameFormsFile> forms = NameFormsFile::Read(text, stamp);
    ASSERT_NE(forms, nullptr);
    const std::size_t all = NameIndex::Build(pages)->entries.size();
    // A user's new unit in a shipped category, a changed one, and a
    // category of the user's own: their four texts are worked out, the
    // rest still come from the file.
    Add("Speed", "knot", " kn");
    pages[0]->units[1]->names = "imperial gallon [UK]";
    Add("Custom", "smoot", "");
    EXPECT_EQ(CompareForms(forms), all - 1);
}

TEST_F(NameFormsFileTest, AFileThatDoesNotMatchIsIgnored) {
    ASSERT_NE(NameFormsFile::Read(text, stamp), nullptr);
    // Another database (one byte of it changed; one byte more).
    std::vector<std::uint8_t> edited = image;
    edited[edited.size() / 2] ^= 1;
    EXPECT_EQ(NameFormsFile::Read(text, StampOf(edited)), nullptr);
    edited = image;
    edited.push_back(0);
    EXPECT_EQ(NameFormsFile::Read(text, StampOf(edited)), nullptr);
    // Cut anywhere.
    for (std::size_t length = 0; length < text.size(); length += std::max<std::size_t>(1, text.size() / 97)) {
        SCOPED_TRACE(length);
        EXPECT_EQ(NameFormsFile::Read(text.substr(0, length), stamp), nullptr);
    }
    // A byte of the forms changed, anywhere after the head.
    const std::size_t body = text.find('\n', text.find("body-hash")) + 1;
    for (std::size_t at = body; at < text.size(); at += 7) {
        std::string damaged = text;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        EXPECT_EQ(NameFormsFile::Read(damaged, stamp), nullptr) << at;
    }
    // Another version of the rules.
    std::string older = text;
    older.replace(0, older.find('\n'), "KestuConvert name forms 0");
    EXPECT_EQ(NameFormsFile::Read(older, stamp), nullptr);
}

TEST_F(NameFormsFileTest, FormsOfOtherRulesAreCaughtBySampling) {
    // The file with the normalised form of one record of the first
    // category changed and its own hash made right again, as a file that
    // an older build's rules wrote could be.
    const std::size_t body = text.find('\n', text.find("body-hash")) + 1;
    auto forge = [&](std::size_t record) {
        std::vector<std::string> fields;
        for (std::size_t start = body; start < text.size();) {
            const std::size_t end = text.find('\0', start);
            fields.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        // The category's name and count, then three fields a record.
        fields.at(3 + 3 * record) = "other form";
        std::string forms;
        for (const std::string& field : fields) forms += field + '\0';
        const std::string line =
            StampLine({0, StampOf({reinterpret_cast<const std::uint8_t*>(forms.data()), forms.size()}).hash});
        std::string head = text.substr(0, body);
        head.replace(head.find("body-hash ") + 10, 16, line.substr(line.size() - 16));
        return head + forms;
    };
    // The first record is worked out again; the second is not (one in
    // sixty-four is), so only the hash keeps that file from damage.
    EXPECT_EQ(NameFormsFile::Read(forge(0), stamp), nullptr);
    EXPECT_NE(NameFormsFile::Read(forge(1), stamp), nullptr);
}

}  // namespace
}  // namespace kestu
