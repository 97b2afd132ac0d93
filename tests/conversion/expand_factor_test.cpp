// Tests of ExpandFactor and GetFactorValue: names, quotes, recursion and bounds.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <string>
#include <vector>

#include "conversion_fixture.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

using ExpandFactorTest = ConversionTest;

struct ExpansionCase {
    const char* factor;
    const char* expanded;
};

TEST_F(ExpandFactorTest, ReplacesNamesByTheirFactorsInParentheses) {
    AddFactorUnit(length, "nautical mile|NM", "1852");
    AddFactorUnit(length, "furlong", "220 * yard");
    AddFactorUnit(length, "foot-candle width", "0.5");
    Unit* probe = AddFactorUnit(length, "probe", "");
    const std::vector<ExpansionCase> cases = {
        {"3 * foot", "3 *(0.3048)"},            // the blank before the name goes with it
        {"foot/12", "(0.3048)/12"},
        {"10 * furlong", "10 *(220 *(3 *(0.3048)))"},
        {"2 * ft", "2 *(0.3048)"},             // an abbreviation, its leading blank skipped
        {"2 * NM", "2 *(1852)"},               // a second name
        {"'nautical mile' / 2", "(1852) / 2"},
        {"\"nautical mile\" * 2", "(1852) * 2"},
        {"2 * 'nautical mile'", "2 * (1852)"},  // a quoted name after an operator
        {"'nautical mile", "'nautical mile"},   // no closing mark: left for the interpreter
        {"1/'foot-candle width'", "1/(0.5)"},    // quotes keep the "-" in the name
        {"foot-candle width", "(0.3048)-candle width"},
        {"'no such unit' * 2", "'no such unit' * 2"},
        {"0.3048", "0.3048"},
        {"2 * unknown + foot", "2 * unknown +(0.3048)"},
        {"", ""},
    };
    for (const ExpansionCase& c : cases) {
        probe->factor = c.factor;
        EXPECT_EQ(converter.ExpandFactor(*probe), c.expanded) << "factor '" << c.factor << "'";
        EXPECT_EQ(converter.ExpansionDepth(), 0);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExpandFactorTest, FactorValues) {
    EXPECT_EQ(converter.GetFactorValue(*yard), 0.9144000000000001);
    EXPECT_EQ(converter.GetFactorValue(*foot), 0.3048);
    EXPECT_EQ(converter.GetFactorValue(*rankine), 5.0 / 9.0);

    // Zero, of either sign, and the default "0.0" count as 1, like the base unit.
    Unit* probe = AddFactorUnit(length, "probe", "0.0");
    for (const char* zero : {"0.0", "0", "1 - 1", "-0", "0 * foot"}) {
        probe->factor = zero;
        EXPECT_EQ(converter.GetFactorValue(*probe), 1.0) << zero;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExpandFactorTest, ShowsTheInterpreterErrorHeadedByTheFirstName) {
    Unit* survey = AddFactorUnit(length, "foot [survey]|survey foot", "1200 / * 3937");
    EXPECT_EQ(converter.GetFactorValue(*survey), 1.0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"foot [survey] Factor(line 1): Syntax Error"});
    // Shown again at every use: nothing is remembered.
    EXPECT_EQ(converter.GetFactorValue(*survey), 1.0);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ExpandFactorTest, AFactorNamingItsOwnUnit) {
    foot->factor = "2 * foot";
    EXPECT_EQ(converter.ExpandFactor(*foot), "");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, StringText(320));
    EXPECT_EQ(messages.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::None);
    Messages();
    EXPECT_EQ(converter.GetFactorValue(*foot), 1.0);
    EXPECT_EQ(Messages(), std::vector<std::string>{StringText(320)});
    EXPECT_EQ(converter.ExpansionDepth(), 0);

    // A later expansion starts afresh.
    foot->factor = "0.3048";
    EXPECT_EQ(converter.ExpandFactor(*yard), "3 *(0.3048)");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExpandFactorTest, UnitsDefinedThroughEachOther) {
    // Each unit names the other: found as soon as a unit comes back inside
    // its own expansion, with one message, and the empty parentheses left
    // behind are the interpreter's to refuse.
    Unit* a = AddFactorUnit(length, "a", "2*b");
    Unit* b = AddFactorUnit(length, "b", "3*a");
    const std::string expanded = converter.ExpandFactor(*a);
    EXPECT_EQ(Messages(), std::vector<std::string>{StringText(320)});
    EXPECT_EQ(expanded, "2*()");
    EXPECT_EQ(converter.GetFactorValue(*a), 1.0);
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], StringText(320));
    EXPECT_EQ(shown[1].rfind("a Factor(line 1): ", 0), 0u) << shown[1];
    EXPECT_EQ(converter.ExpansionDepth(), 0);

    // With blanks in the factors: the same, still one message.
    a->factor = "2 * b";
    b->factor = "3 * a";
    EXPECT_EQ(converter.ExpandFactor(*a), "2 *()");
    EXPECT_EQ(Messages(), std::vector<std::string>{StringText(320)});
    EXPECT_EQ(converter.ExpansionDepth(), 0);
}

TEST_F(ExpandFactorTest, DepthLimit) {
    // A chain of twenty units nests twenty expansions and is accepted; one
    // more unit in the chain is too deep.
    const std::string letters = "abcdefghijklmnopqrstu";
    std::vector<Unit*> chain;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        chain.push_back(AddFactorUnit(length, std::string(1, letters[i]),
                                      i + 1 < letters.size() ? std::string("2*") + letters[i + 1] : "2"));
    }
    EXPECT_EQ(converter.GetFactorValue(*chain[1]), 1048576.0);  // 2^20, from "b" down to "u"
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(converter.GetFactorValue(*chain[0]), 1.0);
    const std::vector<std::string> shown = Messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], StringText(320));
    EXPECT_EQ(converter.ExpansionDepth(), 0);
}

TEST_F(ExpandFactorTest, NamesReadInOneFactor) {
    // The blanks around each operator are names too: ten "+" with blanks
    // make twenty names, eleven make too many.
    Unit* probe = AddFactorUnit(length, "probe", "");
    std::string sum = "1";
    for (int i = 0; i < 10; ++i) sum += " + 1";
    probe->factor = sum;
    EXPECT_EQ(converter.GetFactorValue(*probe), 11.0);
    EXPECT_TRUE(Messages().empty());
    probe->factor = sum + " + 1";
    EXPECT_EQ(converter.ExpandFactor(*probe), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Factor holds more than 20 names."});

    // Without blanks no name is read at all.
    std::string tight = "1";
    for (int i = 0; i < 40; ++i) tight += "+1";
    probe->factor = tight;
    EXPECT_EQ(converter.GetFactorValue(*probe), 41.0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExpandFactorTest, ExpansionThatWouldGrowWithoutBoundEnds) {
    // Each unit names the next one ten times: expanded in full the top unit
    // would hold 10^19 copies of the last factor.
    const std::string letters = "abcdefghijklmnopqrst";
    std::vector<Unit*> units;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        std::string factor = "2";
        if (i + 1 < letters.size()) {
            factor = std::string(1, letters[i + 1]);
            for (int k = 0; k < 9; ++k) factor += std::string("+") + letters[i + 1];
        }
        units.push_back(AddFactorUnit(length, std::string(1, letters[i]), factor));
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(converter.GetFactorValue(*units[0]), 1.0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // A wide tree of names is no recursion: the message names the limit.
    const std::vector<std::string> shown = Messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "Factor needs more than 1,000 expansions of unit names.");
    EXPECT_LE(shown.size(), 2u);
    EXPECT_EQ(converter.ExpansionDepth(), 0);

    // Two units naming each other twice over are a recursion.
    Unit* p = AddFactorUnit(length, "pp", "qq+qq");
    AddFactorUnit(length, "qq", "pp+pp");
    EXPECT_EQ(converter.GetFactorValue(*p), 1.0);
    EXPECT_EQ(Messages().front(), StringText(320));
}

TEST_F(ExpandFactorTest, ExpandedTextLengthIsBounded) {
    // Twenty copies of a factor of 4000 characters exceed the length bound.
    AddFactorUnit(length, "z", "1." + std::string(3998, '0'));
    std::string factor = "z";
    for (int k = 0; k < 19; ++k) factor += "+z";
    Unit* y = AddFactorUnit(length, "y", factor);
    EXPECT_EQ(converter.ExpandFactor(*y), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Factor too long once its unit names are expanded (more than 65,536 characters)."});

    // Ten copies stay within it.
    y->factor = factor.substr(0, 19);
    EXPECT_EQ(converter.GetFactorValue(*y), 10.0);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace kestu::test
