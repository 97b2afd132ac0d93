// The recent conversions and favourite pairs: kept in order, in the settings, and gone back to.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QMenu>

#include "app/command_ids.h"
#include "app/conversion_pairs.h"
#include "app/pairs_menu.h"
#include "app_fixture.h"
#include "page/category_page_widget.h"

namespace kestu::test {
namespace {

ConversionPair Pair(int n) { return {"Category " + std::to_string(n), "from", "to"}; }

TEST(ConversionPairs, NewestFirstWithoutRepeatsAndLimited) {
    ConversionPairs recent("Recent", 3);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(recent.Add(Pair(n), true));
    EXPECT_EQ(recent.Pairs(), std::vector<ConversionPair>({Pair(4), Pair(3), Pair(2)}));
    EXPECT_TRUE(recent.Add(Pair(2), true));
    EXPECT_EQ(recent.Pairs(), std::vector<ConversionPair>({Pair(2), Pair(4), Pair(3)}));
    // A full list that may not drop its oldest refuses a new pair.
    EXPECT_FALSE(recent.Add(Pair(9), false));
    EXPECT_TRUE(recent.Add(Pair(3), false));
    EXPECT_TRUE(recent.Remove(Pair(3)));
    EXPECT_FALSE(recent.Remove(Pair(3)));
    EXPECT_EQ(recent.Pairs().size(), 2u);
}

TEST(ConversionPairs, EncodedAsThreePiecesWithTheCategoryMayHoldABar) {
    struct Case {
        const char* text;
        std::optional<ConversionPair> pair;
    };
    const Case cases[] = {
        {"Length|metre|foot", ConversionPair{"Length", "metre", "foot"}},
        {"A|B|metre|foot", ConversionPair{"A|B", "metre", "foot"}},
        {"Length|metre|", std::nullopt},
        {"|metre|foot", std::nullopt},
        {"Length|metre", std::nullopt},
        {"", std::nullopt},
        {"||", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConversionPairs::Decode(c.text), c.pair) << c.text;
        if (c.pair) {
            EXPECT_EQ(ConversionPairs::Encode(*c.pair), c.text);
        }
    }
}

class PairsMenuTest : public StartedAppTest {
protected:
    PairsMenu& Pairs() const { return *Frame()->Pairs(); }
    QStringList MenuTexts() const {
        emit Pairs().Menu()->aboutToShow();
        QStringList texts;
        for (QAction* action : Pairs().Menu()->actions())
            if (!action->isSeparator()) texts << action->text();
        return texts;
    }
};

TEST_F(PairsMenuTest, ConvertingRecordsItsPairAndPinnedPairsSurviveARestart) {
    // Length starts on metre to foot; converting there records it.
    Frame()->Action(command::convert)->trigger();
    Sheet()->setCurrentIndex(2);
    ASSERT_EQ(Pairs().Recent().Pairs().size(), 1u);
    EXPECT_EQ(Pairs().Recent().Pairs()[0], (ConversionPair{"Length", "metre", "foot"}));
    CategoryPageWidget* temperature = Sheet()->ActivePage();
    ASSERT_TRUE(Choose(temperature->FromSystemList(), "Common"));
    ASSERT_TRUE(Choose(temperature->FromUnitList(), "Fahrenheit"));
    ASSERT_TRUE(Choose(temperature->ToUnitList(), "Celsius"));
    const ConversionPair oven{"Temperature", "Fahrenheit", "Celsius"};
    EXPECT_TRUE(MenuTexts().contains("&Pin Current Pair"));
    Pairs().TogglePin();
    EXPECT_TRUE(MenuTexts().contains("Un&pin Current Pair"));
    Frame()->Action(command::convert)->trigger();
    EXPECT_TRUE(MenuTexts().contains("Fahrenheit \u2192 Celsius  (Temperature)"));
    ShutDown();

    ASSERT_TRUE(Start());
    EXPECT_EQ(Pairs().Favourites().Pairs(), std::vector<ConversionPair>({oven}));
    ASSERT_GE(Pairs().Recent().Pairs().size(), 2u);
    EXPECT_EQ(Pairs().Recent().Pairs()[0], oven);
    // Choosing the pair goes to its page with both units.
    Sheet()->setCurrentIndex(0);
    ASSERT_TRUE(Pairs().Go(oven));
    CategoryPageWidget* page = Sheet()->ActivePage();
    EXPECT_EQ(page->Category().name, "Temperature");
    EXPECT_EQ(page->FromUnitList()->currentText(), "Fahrenheit");
    EXPECT_EQ(page->ToUnitList()->currentText(), "Celsius");
    EXPECT_FALSE(Pairs().Go({"Temperature", "Rankine", "Celsius"}));
    // Unpinning takes it off the favourites.
    Pairs().TogglePin();
    EXPECT_TRUE(Pairs().Favourites().Pairs().empty());
}

}  // namespace
}  // namespace kestu::test
