// Checks the ingredient categories of cooking by weight: their kitchen measures and masses, the
// published weights they convert to, and the weight their descriptions state.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "shipped_database.h"

namespace kestu::test {
namespace {

const char* const requiredIngredients[] = {
    "All-purpose flour", "Bread flour", "Whole-wheat flour", "Granulated sugar", "Brown sugar",
    "Powdered sugar",    "Butter",      "Rice",              "Rolled oats",      "Honey",
    "Milk",              "Water",       "Table salt",        "Cocoa powder",     "Vegetable oil",
};

// The volume measures each ingredient repeats from "Cooking measures", and the
// masses it repeats from "Mass", by the names the user types.
const char* const volumeMeasures[] = {
    "millilitre",         "litre",           "teaspoon [metric]",     "tablespoon [metric]",
    "cup [metric]",       "teaspoon [US]",   "tablespoon [US]",       "fluid ounce [US]",
    "cup [US]",           "teaspoon [imperial]", "tablespoon [imperial]", "fluid ounce [UK]",
    "cup [imperial]",
};
const char* const masses[] = {"gram", "kilogram", "ounce", "pound"};

class IngredientCategoriesTest : public ShippedDatabaseTest {
protected:
    const CategoryPage* Named(const std::string& name) const {
        for (const auto& category : categories)
            if (category->name == name) return category.get();
        return nullptr;
    }

    // The size of `unit` counted in `reference`, both of one category.
    double Size(const Unit& unit, const Unit& reference) {
        return converter.GetFactorValue(unit) / converter.GetFactorValue(reference);
    }

    // `value` of `from` in `to`, within the category named; nullopt when a name is missing or the
    // conversion fails.
    std::optional<double> Convert(const std::string& category, const std::string& value, const std::string& from,
                                  const std::string& to) {
        const CategoryPage* page = Named(category);
        if (page == nullptr) return std::nullopt;
        const Unit* source = page->FindUnit(from, true);
        const Unit* target = page->FindUnit(to, true);
        if (source == nullptr || target == nullptr || !converter.SetInput(*source, value)) return std::nullopt;
        return converter.GetValueInUnit(*target);
    }
};

TEST_F(IngredientCategoriesTest, EveryIngredientHoldsTheKitchenMeasuresAndMassesAtTheirOwnSizes) {
    const CategoryPage* cooking = Named("Cooking measures");
    const CategoryPage* mass = Named("Mass");
    ASSERT_NE(cooking, nullptr);
    ASSERT_NE(mass, nullptr);
    const Unit* cookingMillilitre = cooking->FindUnit("millilitre", false);
    const Unit* massGram = mass->FindUnit("gram", false);
    ASSERT_NE(cookingMillilitre, nullptr);
    ASSERT_NE(massGram, nullptr);

    for (const char* ingredient : requiredIngredients) {
        const CategoryPage* category = Named(ingredient);
        if (category == nullptr) {
            ADD_FAILURE() << "no category '" << ingredient << "'";
            continue;
        }
        const Unit* gram = category->FindUnit("gram", false);
        const Unit* millilitre = category->FindUnit("millilitre", false);
        ASSERT_NE(gram, nullptr) << ingredient;
        ASSERT_NE(millilitre, nullptr) << ingredient;
        EXPECT_TRUE(gram->isBase) << ingredient << ": the gram is the base unit";

        // Every ingredient in the list is denser than a fifth of water and lighter than twice it;
        // a density typed per cup instead of per millilitre falls far outside.
        const double density = Size(*millilitre, *gram);
        EXPECT_GT(density, 0.2) << ingredient << ": " << density << " g/mL";
        EXPECT_LT(density, 2.0) << ingredient << ": " << density << " g/mL";

        for (const char* name : volumeMeasures) {
            const Unit* unit = category->FindUnit(name, false);
            const Unit* counterpart = cooking->FindUnit(name, false);
            if (unit == nullptr || counterpart == nullptr) {
                ADD_FAILURE() << ingredient << ": '" << name << "' missing here or in Cooking measures";
                continue;
            }
            const double expected = Size(*counterpart, *cookingMillilitre);
            EXPECT_NEAR(Size(*unit, *millilitre), expected, 1e-12 * expected) << ingredient << " / " << name;
        }
        for (const char* name : masses) {
            const Unit* unit = category->FindUnit(name, false);
            const Unit* counterpart = mass->FindUnit(name, false);
            if (unit == nullptr || counterpart == nullptr) {
                ADD_FAILURE() << ingredient << ": '" << name << "' missing here or in Mass";
                continue;
            }
            const double expected = Size(*counterpart, *massGram);
            EXPECT_NEAR(Size(*unit, *gram), expected, 1e-12 * expected) << ingredient << " / " << name;
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(IngredientCategoriesTest, PublishedWeightsConvertToTwelveDigits) {
    struct Row {
        const char* category;
        const char* value;
        const char* from;
        const char* to;
        double expected;
        const char* source;
    };
    const Row rows[] = {
        {"All-purpose flour", "1", "cup [US]", "gram", 125, "USDA FoodData Central SR Legacy 20081: 1 cup = 125 g"},
        {"All-purpose flour", "2", "cup [US]", "kilogram", 0.25, "USDA FoodData Central SR Legacy 20081: 1 cup = 125 g"},
        {"Bread flour", "1", "cup [US]", "gram", 120, "King Arthur Baking ingredient weight chart: 1 cup, spooned = 120 g"},
        {"Whole-wheat flour", "1", "cup [US]", "gram", 113, "King Arthur Baking ingredient weight chart: 1 cup, spooned = 113 g"},
        {"Powdered sugar", "1", "cup [US]", "gram", 113, "King Arthur Baking ingredient weight chart: 1 cup, unsifted = 113 g"},
        {"Rolled oats", "1", "cup [US]", "gram", 89, "King Arthur Baking ingredient weight chart: 1 cup = 89 g"},
        {"Granulated sugar", "0.5", "cup [US]", "gram", 100, "USDA FoodData Central SR Legacy 19335: 1 cup = 200 g"},
        {"Granulated sugar", "16", "tablespoon [US]", "gram", 200, "USDA FoodData Central SR Legacy 19335: 1 cup = 200 g"},
        {"Butter", "227", "gram", "cup [US]", 1, "USDA FoodData Central SR Legacy 01001: 1 cup = 227 g"},
        {"Honey", "1", "cup [US]", "gram", 339, "USDA FoodData Central SR Legacy 19296: 1 cup = 339 g"},
        {"Table salt", "1", "tablespoon [US]", "gram", 18, "USDA FoodData Central SR Legacy 02047: 1 tbsp = 18 g"},
        {"Table salt", "1", "teaspoon [US]", "gram", 6, "USDA FoodData Central SR Legacy 02047: 1 tsp = 6 g"},
        {"Water", "1", "litre", "kilogram", 0.9982067, "Tanaka et al., Metrologia 38 (2001) 301: 998.2067 kg/m³ at 20 °C"},
        {"Milk", "1", "cup [US]", "gram", 244, "USDA FoodData Central SR Legacy 01077: 1 cup = 244 g"},
        {"Vegetable oil", "1", "cup [US]", "gram", 218, "USDA FoodData Central SR Legacy 04582: 1 cup = 218 g"},
    };
    for (const Row& row : rows) {
        const std::optional<double> value = Convert(row.category, row.value, row.from, row.to);
        if (!value) {
            ADD_FAILURE() << row.category << ": " << row.value << " " << row.from << " to " << row.to << " failed";
            continue;
        }
        EXPECT_NEAR(*value, row.expected, 1e-12 * row.expected)
            << row.category << ": " << row.value << " " << row.from << " to " << row.to << " (" << row.source << ")";
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(IngredientCategoriesTest, DescriptionsStateTheWeightTheFactorsGiveAndHowTheMeasureIsFilled) {
    // "at 125 g to the U.S. cup", "at 18 g to the U.S. tablespoon", "at 0.998 2 g to the millilitre".
    const std::regex statement("at ([0-9][0-9 ]*(\\.[0-9 ]*[0-9])?) g to the (U\\.S\\. cup|U\\.S\\. tablespoon|millilitre)");
    for (const char* ingredient : requiredIngredients) {
        const CategoryPage* category = Named(ingredient);
        if (category == nullptr) continue;  // reported by the test of the measures
        std::smatch match;
        if (!std::regex_search(category->description, match, statement)) {
            ADD_FAILURE() << ingredient << ": the description states no weight per measure";
            continue;
        }
        std::string digits;
        for (char c : match[1].str())
            if (c != ' ') digits += c;
        const std::string measure = match[3].str() == "U.S. cup"          ? "cup [US]"
                                    : match[3].str() == "U.S. tablespoon" ? "tablespoon [US]"
                                                                          : "millilitre";
        const std::optional<double> grams = Convert(ingredient, "1", measure, "gram");
        ASSERT_TRUE(grams.has_value()) << ingredient;
        // The stated figure is rounded to its last digit.
        const std::size_t point = digits.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
        EXPECT_NEAR(*grams, std::strtod(digits.c_str(), nullptr), 0.5 * std::pow(10.0, -decimals))
            << ingredient << ": the description says " << digits << " g to the " << match[3].str();
        EXPECT_NE(category->description.find("level"), std::string::npos)
            << ingredient << ": the description does not say how the measure is filled";
    }
}

}  // namespace
}  // namespace kestu::test
