// The readable source form of the database: values, accepted forms, faults and exact round trips.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/database_source.h"
#include "database/database_file.h"

namespace kestu {
namespace {

// The source of one unit record with `names` written as the writer writes it.
std::string UnitWithNames(const std::string& written) {
    return "[category]\nname = C\n[unit]\nnames =" + (written.empty() ? "" : " " + written) + "\n";
}

TEST(SourceValueTest, WritesBareOnlyWhatReadsBackAsItself) {
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"a|b@c", "a|b@c"},
        {"# not a comment", "# not a comment"},
        {"[x]", "[x]"},
        {"say \"hi\"", "say \"hi\""},
        {"a\\b", "a\\b"},
        {"é€中", "é€中"},
        {" ft", "\" ft\""},
        {"ft ", "\"ft \""},
        {"\tx", "\"\\tx\""},
        {"\"quoted\"", "\"\\\"quoted\\\"\""},
        {"line\nbreak", "\"line\\nbreak\""},
        {"cr\r\nlf", "\"cr\\r\\nlf\""},
        {std::string("nul\0x", 5), "\"nul\\x00x\""},
        {"\x7F", "\"\\x7F\""},
        // U+0081, the character of an undefined Windows-1252 byte.
        {"a\xC2\x81z", "\"a\\x81z\""},
        {" \\ \"", "\" \\\\ \\\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(SourceValue(c.text), c.written);
        CategoryList pages;
        ReadDatabaseSource(UnitWithNames(c.written), "t.tvs", pages);
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_EQ(pages[0]->units.size(), 1u);
        EXPECT_EQ(pages[0]->units[0]->names, c.text);
    }
}

TEST(DatabaseSourceTest, AcceptsAnyOrderDefaultsCommentsAndLineEndings) {
    const std::string source =
        "\xEF\xBB\xBF# comment\r\n"
        "   # indented comment\r\n"
        "\r\n"
        "[category]\r\n"
        "systems-related = 0\r\n"
        "name=Length   \r\n"
        "\r\n"
        "[unit]   \n"
        "  factor = 3 * foot  \n"
        "abbreviations = \" yd\"   \n"
        "names = yard\n"
        "description = \"two\\nlines \\x41\\xe9\"\n"
        "[unit]\n";
    CategoryList pages;
    ReadDatabaseSource(source, "t.tvs", pages);
    ASSERT_EQ(pages.size(), 1u);
    const CategoryPage& category = *pages[0];
    EXPECT_EQ(category.name, "Length");
    EXPECT_EQ(category.description, "");
    EXPECT_EQ(category.iconFile, "tovix.exe");
    EXPECT_EQ(category.iconIndex, 0);
    EXPECT_EQ(category.systemsRelated, 0);
    ASSERT_EQ(category.units.size(), 2u);
    const Unit& yard = *category.units[0];
    EXPECT_EQ(yard.names, "yard");
    EXPECT_EQ(yard.factor, "3 * foot");
    EXPECT_EQ(yard.abbreviations, " yd");
    EXPECT_EQ(yard.description, "two\nlines Aé");
    EXPECT_EQ(yard.category, &category);
    EXPECT_EQ(yard.editState, MainFile);
    // An empty record takes every default.
    const Unit& empty = *category.units[1];
    EXPECT_EQ(empty.names, "");
    EXPECT_EQ(empty.factor, "0.0");
    EXPECT_EQ(empty.numeric, 1);
    EXPECT_EQ(empty.isBase, 0);
}

TEST(DatabaseSourceTest, FaultsNameTheFileAndLine) {
    struct Case {
        std::string source;
        int line;
        std::string message;
    };
    const std::string head = "[category]\nname = A\n[unit]\n";  // lines 1 to 3
    const Case cases[] = {
        {"[unit]\nnames = a\n", 1, "a [unit] record before any [category] record"},
        {"name = A\n", 1, "\"name =\" outside a record; start one with [category] or [unit]"},
        {"[cat]\n", 1, "unknown header [cat]; expected [category] or [unit]"},
        {"[category]\njust text\n", 2, "expected \"key = value\", a [category] or [unit] header, or a comment"},
        {"[category]\nname = A\nname = B\n", 3, "repeated key 'name'"},
        {"[category]\nnam = A\n", 2, "unknown key 'nam' in a [category] record"},
        {head + "name = x\n", 4, "unknown key 'name' in a [unit] record"},
        {"\n[category]\ndescription = x\n\n[category]\nname = B\n", 2, "a [category] record without a name"},
        {"[category]\nname = A\n\n[category]\n", 4, "a [category] record without a name"},
        {head + "base = 256\n", 4, "'base' must be a whole number from 0 to 255, not '256'"},
        {head + "numeric = -1\n", 4, "'numeric' must be a whole number from 0 to 255, not '-1'"},
        {head + "numeric = +1\n", 4, "'numeric' must be a whole number from 0 to 255, not '+1'"},
        {head + "numeric = 1x\n", 4, "'numeric' must be a whole number from 0 to 255, not '1x'"},
        {head + "numeric =\n", 4, "'numeric' must be a whole number from 0 to 255, not ''"},
        {"[category]\nname = A\nicon-index = 65536\n", 3,
         "'icon-index' must be a whole number from 0 to 65535, not '65536'"},
        {head + "names = \"abc\n", 4, "the quoted value has no closing quote"},
        {head + "names = \"abc\\\"\n", 4, "the quoted value has no closing quote"},
        {head + "names = \"a\" b\n", 4, "text after the closing quote"},
        {head + "names = \"a\\q\"\n", 4, "unknown escape \\q in a quoted value (known: \\\" \\\\ \\n \\r \\t \\xHH)"},
        {head + "names = \"\\x4\"\n", 4, "\\x must be followed by two hexadecimal digits"},
        {head + "names = \xFF\n", 4, "the line is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        CategoryList pages;
        try {
            ReadDatabaseSource(c.source, "dir/f.tvs", pages);
            ADD_FAILURE() << "accepted";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.file, "dir/f.tvs");
            EXPECT_EQ(error.line, c.line);
            EXPECT_EQ(error.message, c.message);
            EXPECT_EQ(std::string(error.what()), "dir/f.tvs:" + std::to_string(c.line) + ": " + c.message);
        }
    }
}

TEST(DatabaseSourceTest, RefusesMoreUnitsThanTheFileCanCount) {
    std::string source = "[category]\nname = Many\n";
    for (int i = 0; i < 65535; ++i) source += "[unit]\n";
    CategoryList pages;
    ReadDatabaseSource(source, "t.tvs", pages);
    EXPECT_EQ(pages[0]->units.size(), 65535u);
    source += "[unit]\n";
    pages.clear();
    try {
        ReadDatabaseSource(source, "t.tvs", pages);
        ADD_FAILURE() << "accepted";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.line, 65535 + 3);
        EXPECT_EQ(error.message, "more than 65535 units in category 'Many'");
    }
}

TEST(DatabaseSourceTest, DumpWritesEveryKeyInFileOrder) {
    CategoryList pages;
    pages.push_back(std::make_unique<CategoryPage>());
    CategoryPage& category = *pages[0];
    category.name = "Length";
    category.iconIndex = 3;
    Unit& foot = *category.AddUnit();
    foot.names = "foot|feet";
    foot.abbreviations = " ft|@ feet";
    foot.factor = "0.3048";
    foot.description = "one\ntwo";
    EXPECT_EQ(WriteDatabaseSource(pages),
              "[category]\n"
              "name = Length\n"
              "description =\n"
              "icon-file = tovix.exe\n"
              "icon-index = 3\n"
              "systems-related = 1\n"
              "\n"
              "[unit]\n"
              "names = foot|feet\n"
              "description = \"one\\ntwo\"\n"
              "systems =\n"
              "abbreviations = \" ft|@ feet\"\n"
              "subunits =\n"
              "superunits =\n"
              "factor = 0.3048\n"
              "base = 0\n"
              "use-expressions = 0\n"
              "to-expression =\n"
              "from-expression =\n"
              "numeric = 1\n"
              "infrequent-prefix = 0\n");
}

// Every field set to a text the source form must carry unchanged.
CategoryList TrickyDatabase() {
    const std::vector<std::string> texts = {
        "",
        "plain",
        " leading blank",
        "trailing blank ",
        "\"starts with a quote",
        "in \"quotes\" and \\ back\\slash",
        "two\nlines\r\nand\ttab",
        "pipes|and@at#hash",
        "é and € (Windows-1252)",
        "中文 (beyond Windows-1252)",
        std::string("nul\0inside", 10),
        "\xC2\x81\xC2\x8D undefined bytes",
        std::string(300, 'x'),
    };
    CategoryList pages;
    for (std::size_t c = 0; c < texts.size(); ++c) {
        auto category = std::make_unique<CategoryPage>();
        category->name = texts[c];
        category->description = texts[(c + 1) % texts.size()];
        category->iconFile = texts[(c + 2) % texts.size()];
        category->iconIndex = static_cast<std::int32_t>(c * 5000);
        category->systemsRelated = static_cast<std::int32_t>(c * 20);
        for (std::size_t u = 0; u < c % 3; ++u) {
            Unit& unit = *category->AddUnit();
            std::string* fields[] = {&unit.names,      &unit.description,  &unit.systems,
                                     &unit.abbreviations, &unit.subunits, &unit.superunits,
                                     &unit.factor,     &unit.toExpression, &unit.fromExpression};
            for (std::size_t f = 0; f < std::size(fields); ++f) *fields[f] = texts[(c + u + f) % texts.size()];
            unit.isBase = static_cast<std::int32_t>(u);
            unit.useExpressions = 255;
            unit.numeric = 0;
            unit.infrequentPrefix = static_cast<std::int32_t>(c);
        }
        pages.push_back(std::move(category));
    }
    return pages;
}

TEST(DatabaseSourceTest, FileToSourceToFileGivesTheSameBytes) {
    const std::vector<std::uint8_t> bytes = WriteDatabaseBytes(TrickyDatabase(), false);
    const CategoryList read = ReadDatabaseBytes(bytes);
    const std::string source = WriteDatabaseSource(read);
    CategoryList rebuilt;
    ReadDatabaseSource(source, "dump.tvs", rebuilt);
    EXPECT_EQ(WriteDatabaseBytes(rebuilt, false), bytes);
    EXPECT_EQ(WriteDatabaseSource(rebuilt), source);
}

}  // namespace
}  // namespace kestu
