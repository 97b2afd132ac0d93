// Conversions on categories whose units are fixed, answered from the name tables, against the scan.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "conversion_fixture.h"

namespace kestu::test {
namespace {

// Each case runs on the categories as the editors leave them (every lookup a
// scan) and fixed with their name tables built: factors that name other
// units, expression units, named values and the breakdown and related
// lines, which look units up by their subunits and superunits.
class FixedUnitsTest : public ConversionTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        options.useDecimalSeparators = 0;
        if (!GetParam()) return;
        for (CategoryPage* category : {&length, &temperature, &shoes}) {
            category->FixUnits();
            for (int i = 0; i < 100 && !category->NameTableBuilt(); ++i) category->FindUnit("", false);
            ASSERT_TRUE(category->NameTableBuilt());
        }
    }

    std::string Convert(const Unit& from, const std::string& value, const Unit& to, bool alternatives) {
        if (!converter.SetInput(from, value)) return "refused";
        return converter.FormatQuantity(to, false, alternatives);
    }
};

INSTANTIATE_TEST_SUITE_P(ScanAndTable, FixedUnitsTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Table" : "Scan"; });

TEST_P(FixedUnitsTest, AnswersAsPublished) {
    // The yard is 0.9144 m and the foot 0.3048 m exactly (NIST SP 811,
    // appendix B.8); water boils at 100 °C, 212 °F and 671.67 °R.
    struct Case {
        const Unit* from;
        std::string value;
        const Unit* to;
        bool alternatives;
        std::string expected;
    };
    const Case cases[] = {
        {yard, "2", metre, false, "1.8288 m"},
        {metre, "1.8288", yard, false, "2 yd"},
        {yard, "1", inch, false, "36 in"},
        {metre, "1.6002", foot, true, "5.25 ft\r\n5.25 feet\r\n5 ft 3 in\r\n1.75 yd\r\n63 in"},
        {celsius, "100", fahrenheit, false, "212 °F"},
        {fahrenheit, "212", rankine, false, "671.67 °R"},
        {size10, "", size8, false, "size 8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Convert(*c.from, c.value, *c.to, c.alternatives), c.expected) << c.from->names << " " << c.value;
    EXPECT_TRUE(Messages().empty());
}

TEST_P(FixedUnitsTest, NamesInsideFactorsAreFoundOrLeftToTheInterpreter) {
    EXPECT_EQ(converter.ExpandFactor(*yard), "3 *(0.3048)");
    Unit* chain = AddFactorUnit(length, "chain", "22 * 'yard'");
    Unit* stray = AddFactorUnit(length, "stray", "2 * furlong");
    if (GetParam()) length.FixUnits();
    EXPECT_EQ(converter.ExpandFactor(*chain), "22 * (3 *(0.3048))");
    EXPECT_EQ(converter.TryFactorValue(*stray), std::nullopt);
}

TEST_P(FixedUnitsTest, FactorsAreWorkedOutAgainOnceTheUnitsMayChange) {
    // Asked again and again, as a batch asks; a fixed category keeps the
    // expansion of "3 * foot".
    for (int i = 0; i < 3; ++i) EXPECT_EQ(converter.TryFactorValue(*yard), 3 * 0.3048);
    // Adding a unit withdraws the promise, so a changed foot is seen.
    AddFactorUnit(length, "chain", "22 * yard");
    foot->factor = "0.3";
    EXPECT_EQ(converter.TryFactorValue(*yard), 3 * 0.3);
    if (GetParam()) length.FixUnits();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(converter.TryFactorValue(*yard), 3 * 0.3);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace kestu::test
