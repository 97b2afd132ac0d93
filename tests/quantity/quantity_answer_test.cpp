// Tests of ResolveQuantity and AnswerQuantity on a small sheet with dimensions.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "expression/expression_engine.h"
#include "quantity/category_metadata.h"
#include "quantity/quantity_answer.h"
#include "support/recording_messages.h"

namespace kestu::test {
namespace {

// Length, time and speed with their dimensions (but no area, so that a
// product of lengths answers nowhere), temperatures by expressions, and a
// page of named values. Factors: NIST SP 811, Appendix B.8 and B.9.
class QuantityAnswerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CategoryPage& length = AddCategory("Length", "L");
        Add(length, "metre", "1", " m").isBase = 1;
        Add(length, "foot|feet", "0.3048", " ft|@′");
        Add(length, "inch|inches", "0.0254", " in|@″");
        Add(length, "mile", "1609.344", " mi");
        CategoryPage& time = AddCategory("Time", "T");
        Add(time, "second", "1", " s").isBase = 1;
        Add(time, "minute", "60", " min");
        Add(time, "hour", "3600", " h");
        CategoryPage& speed = AddCategory("Speed", "L T^-1");
        Add(speed, "metre per second", "1", " m/s").isBase = 1;
        CategoryPage& temperature = AddCategory("Temperature", nullptr);
        Add(temperature, "kelvin", "1", " K").isBase = 1;
        Unit& celsius = Add(temperature, "degree Celsius", "0.0", " °C");
        celsius.useExpressions = 1;
        celsius.fromExpression = "input + 273.15";
        celsius.toExpression = "base - 273.15";
        CategoryPage& sizes = AddCategory("Sizes", nullptr);
        Add(sizes, "size 8 [UK]|UK 8", "8", "").numeric = 0;
    }

    CategoryPage& AddCategory(const char* name, const char* dimension) {
        pages.push_back(std::make_unique<CategoryPage>());
        pages.back()->name = name;
        if (dimension != nullptr) {
            CategoryMetadata entry;
            entry.category = name;
            entry.dimension = ParseDimension(dimension);
            entry.siSize = "1";
            metadata.Add(entry);
        }
        return *pages.back();
    }

    static Unit& Add(CategoryPage& page, const char* names, const char* factor, const char* abbreviations) {
        Unit* unit = page.AddUnit();
        unit->names = names;
        unit->factor = factor;
        unit->abbreviations = abbreviations;
        return *unit;
    }

    // The quantity asked in `to`, read with "." and ",".
    QuantityResolution Ask(const std::string& quantity, const std::string& to) {
        UnitResolver resolver(pages, &metadata);
        const std::optional<TypedQuantity> typed = ReadTypedQuantity(quantity, options, resolver);
        if (!typed) return QuantityResolution{QuantityError::NotAQuantity, "unread", nullptr, {}, {}, {}};
        return ResolveQuantity(resolver, converter, *typed, to);
    }

    RecordingMessages messages;
    ExpressionEngine engine{messages};
    InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    FormatOptions options;
    UnitConverter converter{engine, messages, options, globals};
    std::vector<std::unique_ptr<CategoryPage>> pages;
    CategoryMetadataTable metadata;
};

TEST_F(QuantityAnswerTest, QuantitiesAgainstTheirValues) {
    struct Case {
        const char* quantity;
        const char* to;
        const char* category;
        const char* answer;  // the bare answer
    };
    const Case cases[] = {
        {"5 ft 3 in", "in", "Length", "63"},
        {"5′ 3″", "m", "Length", "1.6002"},
        {"-5 ft 3 in", "in", "Length", "-63"},
        {"1 mi 1 ft 1 in", "inches", "Length", "63373"},
        {"1 h 30 min", "min", "Time", "90"},
        {"1 h 30 min 15 s", "h", "Time", "1.504166667"},
        // Composed units take the category of their dimension.
        {"60 mile/hour", "m/s", "Speed", "26.8224"},
        {"1 mile/hour 1 m/s", "m/s", "Speed", "1.44704"},
        // One term through its expression.
        {"100 degree Celsius", "K", "Temperature", "373.15"},
        {"5 ft 3 in", "ft;in", "Length", "5 ft 3 in"},
        {"2 h", "h;min", "Time", "2 h 0 min"},
        {"1.75 m", "ft;in", "Length", "5 ft 8.897637795 in"},
    };
    options.useThousandsSeparators = 0;
    options.useDecimalSeparators = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " in " + c.to);
        const QuantityResolution asked = Ask(c.quantity, c.to);
        ASSERT_EQ(asked.error, QuantityError::None) << asked.message;
        ASSERT_NE(asked.category, nullptr);
        EXPECT_EQ(asked.category->name, c.category);
        EXPECT_EQ(AnswerQuantity(converter, messages, asked, true, false), c.answer);
    }
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(QuantityAnswerTest, RefusalsSayWhy) {
    struct Case {
        const char* quantity;
        const char* to;
        QuantityError error;
        const char* message;  // nullptr: any
    };
    const Case cases[] = {
        {"1,5 ft", "in", QuantityError::InvalidValue, "The input value is invalid."},
        {"1 5 ft", "in", QuantityError::InvalidValue, "The input value is invalid."},
        {"1e999 ft", "in", QuantityError::ValueRange, "The input value is too large or too small."},
        {"5 ft 3 s", "in", QuantityError::Unit, nullptr},
        {"5 ft 3 in", "s", QuantityError::Unit, nullptr},
        {"5 ft 3 parsec", "in", QuantityError::Unit, nullptr},
        {"5 degree Celsius 3 K", "K", QuantityError::Mixed,
         "'degree Celsius' is converted by expressions and cannot be added to other units"},
        {"5 K", "K;degree Celsius", QuantityError::Mixed,
         "'degree Celsius' is converted by expressions and cannot be part of a mixed answer"},
        {"5 ft", "ft;;in", QuantityError::Unit, "a unit is missing in 'ft;;in'"},
        // Two composed lengths make an area, and no category here is one.
        {"5 ft*ft", "m*m", QuantityError::Unit, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " in " + c.to);
        const QuantityResolution asked = Ask(c.quantity, c.to);
        EXPECT_EQ(asked.error, c.error) << asked.message;
        if (c.message != nullptr) {
            EXPECT_EQ(asked.message, c.message);
        }
        EXPECT_FALSE(asked.message.empty());
    }
}

TEST_F(QuantityAnswerTest, APageReadsQuantitiesOfItsOwnCategoryOnly) {
    UnitResolver resolver(pages, &metadata);
    ASSERT_TRUE(resolver.RestrictTo("Length"));
    const Unit& inch = *pages[0]->units[2];
    const PageQuantity feet = AnswerPageQuantity(resolver, converter, messages, "5 ft 3 in", inch);
    EXPECT_TRUE(feet.isQuantity);
    ASSERT_TRUE(feet.answer.has_value());
    // The whole answer, with the alternative abbreviation's line.
    EXPECT_EQ(*feet.answer, "63 in\r\n63″");
    EXPECT_DOUBLE_EQ(converter.BaseValue(), 1.6002);
    for (const char* other : {"1 h 30 min", "5 ft 3 s", "5 ft 3", "1,5 ft", "12"}) {
        SCOPED_TRACE(other);
        const PageQuantity refused = AnswerPageQuantity(resolver, converter, messages, other, inch);
        EXPECT_FALSE(refused.isQuantity);
        EXPECT_FALSE(refused.answer.has_value());
    }
    EXPECT_TRUE(messages.Take().empty());
}

}  // namespace
}  // namespace kestu::test
