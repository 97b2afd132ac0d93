// The resolver over the shipped database: typed names, composed units and pairs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cctype>
#include <cmath>

#include <gtest/gtest.h>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/database_file.h"
#include "database/windows1252.h"
#include "expression/expression_engine.h"
#include "quantity/named_value_pair.h"
#include "quantity/unit_resolver.h"
#include "support/recording_messages.h"

namespace kestu {
namespace {

class UnitResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadDatabaseFile(KESTU_SHIPPED_DATABASE, pages));
        // Page order, as the program shows the categories.
        std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
            return UpperCase(a->name) < UpperCase(b->name);
        });
        metadata = LoadCategoryMetadata(KESTU_SHIPPED_DATABASE);
        ASSERT_TRUE(metadata) << "the metadata file beside the shipped database";
        resolver = std::make_unique<UnitResolver>(pages, &*metadata);
    }

    test::RecordingMessages messages;
    ExpressionEngine engine{messages};
    InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    FormatOptions options;
    UnitConverter converter{engine, messages, options, globals};
    CategoryList pages;
    std::optional<CategoryMetadataTable> metadata;
    std::unique_ptr<UnitResolver> resolver;
};

// Each typed form finds the unit, in the category, at the step given.
TEST_F(UnitResolverTest, TypedFormsFindTheirUnits) {
    const struct {
        const char* typed;
        const char* category;
        const char* firstName;
        LookupStep step;
    } cases[] = {
        {"metre", "Length", "metre", LookupStep::Exact},
        {" ft", "Length", "foot", LookupStep::Exact},
        {"lbs", "Mass", "pound", LookupStep::Alternative},
        {"Nm", "Torque", "newton metre", LookupStep::Exact},
        {"ft\xC2\xB7lb", "Torque", "pound-force foot", LookupStep::Alternative},
        {"celsius", "Temperature", "degree Celsius", LookupStep::Normalised},
        {"degC", "Temperature", "degree Celsius", LookupStep::Normalised},
        {"HP", "Power", "horsepower [mechanical]", LookupStep::Normalised},
        {"kwh", "Energy", "kilowatt-hour", LookupStep::Normalised},
        {"m^2", "Area", "square metre", LookupStep::Normalised},
        {"square ft", "Area", "square foot", LookupStep::Normalised},
        {"g/cm3", "Density", "gram per cubic centimetre", LookupStep::Normalised},
        {"km/hr", "Speed", "kilometre per hour", LookupStep::Normalised},
        {"mile/hour", "Speed", "mile per hour", LookupStep::Normalised},
        {"metres", "Length", "metre", LookupStep::Plural},
        {"kilograms", "Mass", "kilogram", LookupStep::Plural},
        {"millimetres", "Length", "millimetre", LookupStep::Plural},
        {"inches", "Length", "inch", LookupStep::Exact},
        {"gallon", "Volume", "gallon [US]", LookupStep::Unqualified},
        {"gallons", "Volume", "gallon [US]", LookupStep::Unqualified},
        {"UK dress 4", "Clothing sizes", "UK dress 4", LookupStep::Exact},
        // A qualifier typed without its brackets, one word or more.
        {"US 10 men", "Shoe sizes (men)", "US 10 [men]", LookupStep::BareQualifier},
        {"eu 42 Women", "Shoe sizes (women)", "EU 42 [women]", LookupStep::BareQualifier},
        {"foot US survey", "Length", "foot [US survey]", LookupStep::BareQualifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<UnitCandidate> found = resolver->FindCandidates(c.typed);
        const auto match = std::find_if(found.begin(), found.end(), [&](const UnitCandidate& candidate) {
            return candidate.category->name == c.category && candidate.unit->GetName(0, false) == c.firstName;
        });
        ASSERT_NE(match, found.end());
        EXPECT_EQ(match->step, c.step);
        // A name found as written is read in no other form.
        if (c.step <= LookupStep::Alternative) {
            for (const UnitCandidate& candidate : found) EXPECT_LE(candidate.step, LookupStep::Alternative);
        }
    }
    EXPECT_TRUE(resolver->FindCandidates("furlong per week").empty());
    // Words that are no name with any of them as its qualifier.
    EXPECT_TRUE(resolver->FindCandidates("US 10 women men").empty());
    EXPECT_TRUE(resolver->FindCandidates("US 10 [men] men").empty());
    EXPECT_TRUE(resolver->FindCandidates("").empty());
}

// Named values asked in a sizing system or in another size, against the
// rules of the size charts: U.S. men's = UK + 1, women's = UK + 2; a UK
// size n fits a last of n + 25 barleycorns (1/3 in), the foot 15 mm
// shorter; an EU size counts Paris points (2/3 cm) of last; sizes meet in
// the 5 mm row of their foot length.
TEST_F(UnitResolverTest, NamedValuesAnswerInASystemOrInAnotherSize) {
    const struct {
        const char* from;
        const char* to;
        const char* answer;  // the partner's name; "" for none
        const char* group;   // the system as the category writes it; "" for a size
    } cases[] = {
        {"US 10 men", "EU", "EU 43.5 [men]", "EU"},    // foot 272.9 mm and 275 mm: the 275 mm row
        {"US 10 [men]", "eu", "EU 43.5 [men]", "EU"},  // letter case aside
        {"UK 8 [men]", "US", "US 9 [men]", "U.S."},    // full stops aside
        {"US 9 women", "U.S.", "US 9 [women]", "U.S."},
        {"US 9 women", "UK", "UK 7 [women]", "UK"},
        {"EU 42 women", "Mondopoint", "Mondopoint 265 [women]", "Mondopoint"},  // foot 280 - 15 mm
        {"US 10", "EU 43.5 [men]", "EU 43.5 [men]", ""},  // the size asked in settles the category
        {"US 10 men", "EU 40 [men]", "", ""},             // EU 40: foot 251.7 mm, the 250 mm row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const std::optional<NamedValuePair> pair = ResolveNamedValue(*resolver, converter, c.from, c.to);
        ASSERT_TRUE(pair.has_value());
        ASSERT_EQ(pair->error, ResolveError::None) << pair->message;
        EXPECT_EQ(pair->toGroup, c.group);
        const Unit* partner = NamedValuePartner(*pair);
        EXPECT_EQ(partner != nullptr ? partner->GetName(0, false) : std::string(), c.answer);
    }
    // "US 10" is a size of rings and of men's, women's and children's
    // shoes: several answer in UK, and none is chosen.
    const std::optional<NamedValuePair> several = ResolveNamedValue(*resolver, converter, "US 10", "UK");
    ASSERT_TRUE(several.has_value());
    EXPECT_EQ(several->error, ResolveError::Ambiguous);
    EXPECT_EQ(several->candidates.size(), 4u);
    EXPECT_EQ(several->message.rfind("'US 10' is ambiguous: ", 0), 0u) << several->message;
    // Rings have no EU sizes: three readings are left.
    EXPECT_EQ(ResolveNamedValue(*resolver, converter, "US 10", "EU")->candidates.size(), 3u);
    // A system that the category lacks is refused with a message.
    const std::optional<NamedValuePair> nowhere = ResolveNamedValue(*resolver, converter, "US 10 [men]", "Narnia");
    ASSERT_TRUE(nowhere.has_value());
    EXPECT_NE(nowhere->error, ResolveError::None);
    EXPECT_FALSE(nowhere->message.empty());
    // What names no named value is left to be read otherwise.
    EXPECT_FALSE(ResolveNamedValue(*resolver, converter, "metre", "ft").has_value());
    EXPECT_FALSE(ResolveNamedValue(*resolver, converter, "xyzzy", "EU").has_value());
}

TEST_F(UnitResolverTest, RestrictionKeepsOneCategory) {
    ASSERT_TRUE(resolver->RestrictTo("Pace"));
    for (const UnitCandidate& candidate : resolver->FindCandidates("km/h")) EXPECT_EQ(candidate.category->name, "Pace");
    EXPECT_FALSE(resolver->FindCandidates("km/h").empty());
    EXPECT_TRUE(resolver->FindCandidates("kg").empty());
    EXPECT_FALSE(resolver->RestrictTo("No such category"));
    EXPECT_EQ(resolver->Restriction(), nullptr);
}

TEST_F(UnitResolverTest, SuggestsTheClosestNames) {
    EXPECT_EQ(resolver->Suggestions("metr"), (std::vector<std::string>{"metre"}));
    EXPECT_EQ(resolver->Suggestions("kilogramm"), (std::vector<std::string>{"kilogram"}));
    EXPECT_TRUE(resolver->Suggestions("xyzzy").empty());
    EXPECT_LE(resolver->Suggestions("mx", 5).size(), 5U);
    EXPECT_LE(resolver->Suggestions("mx", 2).size(), 2U);
}

// Composed units: their size in coherent SI units and their dimension.
TEST_F(UnitResolverTest, ComposedUnitsHaveTheirSizeAndDimension) {
    const struct {
        const char* text;
        double siValue;
        const char* dimension;
    } cases[] = {
        {"mile/hour", 1609.344 / 3600, "L T^-1"},
        {"kW*h", 3.6e6, "L^2 M T^-2"},
        {"kW h", 3.6e6, "L^2 M T^-2"},
        {"N*m", 1, "L^2 M T^-2"},
        {"lbf*ft", 4.4482216152605 * 0.3048, "L^2 M T^-2"},  // NIST SP 811, B.8: 1 lbf = 4.448 221 615 260 5 N
        {"ft^2", 0.3048 * 0.3048, "L^2"},
        {"m2", 1, "L^2"},
        {"g/cm^3", 1000, "L^-3 M"},
        {"furlong/fortnight", 201.168 / 1209600, "L T^-1"},
        {"W/(m^2*K)", 1, "M T^-3 K^-1"},
        {"J/kg K", 1, "L^2 T^-2 K^-1"},
        {"(m/s)^2", 1, "L^2 T^-2"},
        {"1/s", 1, "T^-1"},
        {"lb/ft^3", 0.45359237 / (0.3048 * 0.3048 * 0.3048), "L^-3 M"},
        {"furlong per week", 201.168 / 604800, "L T^-1"},
        {"m*K", 1, "L K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ResolveError error = ResolveError::None;
        std::string message;
        const ComposedUnit unit = resolver->ParseComposed(c.text, converter, error, message);
        ASSERT_EQ(error, ResolveError::None) << message;
        EXPECT_NEAR(unit.siValue / c.siValue, 1.0, 1e-12);
        EXPECT_EQ(FormatDimension(unit.dimension), c.dimension);
    }
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(UnitResolverTest, ComposedUnitsThatDoNotReadSayWhy) {
    const struct {
        const char* text;
        ResolveError error;
        const char* message;
    } cases[] = {
        {"m/", ResolveError::Malformed, "'m/' is not a unit: a unit is missing"},
        {"(m/s", ResolveError::Malformed, "'(m/s' is not a unit: a parenthesis is not closed"},
        {"m^x", ResolveError::Malformed, "'m^x' is not a unit"},
        {"m^10", ResolveError::Malformed, "'m^10' is not a unit"},
        {"m)", ResolveError::Malformed, "'m)' is not a unit"},
        {"metr/s", ResolveError::Unknown, "unknown unit 'metr' (did you mean: metre?)"},
        {"gas mark*s", ResolveError::ExpressionInProduct,
         "'gas mark' is converted by expressions and cannot be part of a product or power"},
        {"mpg*s", ResolveError::Ambiguous, "'mpg' is ambiguous: mile per gallon [US], mile per gallon [UK] (choose one, or give --region us or uk)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ResolveError error = ResolveError::None;
        std::string message;
        resolver->ParseComposed(c.text, converter, error, message);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(UnitResolverTest, PairsChooseTheirCategory) {
    const struct {
        const char* from;
        const char* to;
        const char* category;
        const char* fromName;
    } cases[] = {
        // Speed and Pace both hold these; by factor wins over by expressions.
        {"mph", "km/h", "Speed", "mile per hour"},
        // A temperature and a difference are of one dimension: page order.
        {"\xC2\xB0" "C", "\xC2\xB0" "F", "Temperature", "degree Celsius"},
        {"K", "\xC2\xB0" "C", "Temperature", "kelvin"},
        {"celsius", "fahrenheit", "Temperature", "degree Celsius"},
        // The listed side decides for the composed one.
        {"mile/hour", "km/h", "Speed", "mile per hour"},
        {"kW*h", "MJ", "Energy", "kilowatt-hour"},
        {"kW h", "MJ", "Energy", "kilowatt-hour"},
        {"kW*h*s/s", "MJ", "Energy", "kW*h*s/s"},
        {"J", "N*m*s/s", "Energy", "joule"},
        {"W/(m^2*K)", "BTU/(h*ft^2*\xC2\xB0" "F)", "Heat transfer coefficient", "watt per square metre kelvin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const PairResolution pair = resolver->ResolvePair(c.from, c.to, converter);
        ASSERT_EQ(pair.error, ResolveError::None) << pair.message;
        EXPECT_EQ(pair.category->name, c.category);
        EXPECT_EQ(pair.from.unit->GetName(0, false), c.fromName);
    }
}

TEST_F(UnitResolverTest, ComposedSidesConvertThroughTheirFactor) {
    const PairResolution pair = resolver->ResolvePair("chain/fortnight", "m/s", converter);
    ASSERT_EQ(pair.error, ResolveError::None) << pair.message;
    ASSERT_TRUE(pair.from.composed);
    ASSERT_TRUE(converter.SetInput(*pair.from.unit, "1209600"));
    EXPECT_NEAR(*converter.GetValueInUnit(*pair.to.unit), 20.1168, 1e-9);

    const PairResolution energy = resolver->ResolvePair("kWh", "N*m*h/h", converter);
    ASSERT_EQ(energy.error, ResolveError::None) << energy.message;
    ASSERT_TRUE(converter.SetInput(*energy.from.unit, "1"));
    EXPECT_NEAR(*converter.GetValueInUnit(*energy.to.unit), 3.6e6, 1e-6);
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(UnitResolverTest, PairsThatCannotBeAnsweredSayWhy) {
    const struct {
        const char* from;
        const char* to;
        const char* category;  // the restriction, or null
        ResolveError error;
        const char* message;
    } cases[] = {
        {"gallon", "L", nullptr, ResolveError::Ambiguous,
         "'gallon' is ambiguous: gallon [US], gallon [UK], gallon [US dry] (choose one, or give --region us or uk)"},
        {"metr", "ft", nullptr, ResolveError::Unknown, "unknown unit 'metr' (did you mean: metre?)"},
        {"m", "xyzzy", nullptr, ResolveError::Unknown, "unknown unit 'xyzzy'"},
        {"m/s", "kg", nullptr, ResolveError::DimensionMismatch, "'m/s' is a speed (length/time), 'kg' is a mass"},
        {"m/s^2", "kg", nullptr, ResolveError::DimensionMismatch,
         "'m/s^2' is an acceleration (length/time^2), 'kg' is a mass"},
        {"furlong/week", "kg", nullptr, ResolveError::DimensionMismatch,
         "'furlong/week' is a speed (length/time), 'kg' is a mass"},
        {"kg*m^2/s^2", "kg", nullptr, ResolveError::DimensionMismatch,
         "'kg*m^2/s^2' is length^2*mass/time^2, 'kg' is a mass"},
        {"N\xC2\xB7m", "J", nullptr, ResolveError::NotSameCategory,
         "'N\xC2\xB7m' is a torque (Torque), 'J' an energy (Energy); they do not convert"},
        {"kg*m^2/s^2", "kJ*s/s", nullptr, ResolveError::SharedDimension,
         "'kg*m^2/s^2' and 'kJ*s/s' fit several categories: Energy, Torque (choose one with --category)"},
        {"1/s", "1/min", nullptr, ResolveError::SharedDimension,
         "'1/s' and '1/min' fit several categories: Frequency, Radioactivity (choose one with --category)"},
        {"gas mark*m", "m*K", nullptr, ResolveError::ExpressionInProduct,
         "'gas mark' is converted by expressions and cannot be part of a product or power"},
        // Suggestions come from the restricted category too.
        {"mph", "kg", "Speed", ResolveError::Unknown, "unknown unit 'kg' (did you mean: knot?)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        UnitResolver restricted(pages, &*metadata);
        if (c.category != nullptr) {
            ASSERT_TRUE(restricted.RestrictTo(c.category));
        }
        const PairResolution pair = restricted.ResolvePair(c.from, c.to, converter);
        EXPECT_EQ(pair.error, c.error);
        EXPECT_EQ(pair.message, c.message);
    }
}

TEST_F(UnitResolverTest, RestrictionSettlesASharedDimension) {
    ASSERT_TRUE(resolver->RestrictTo("Radioactivity"));
    const PairResolution pair = resolver->ResolvePair("1/s", "1/min", converter);
    ASSERT_EQ(pair.error, ResolveError::None) << pair.message;
    EXPECT_EQ(pair.category->name, "Radioactivity");
    ASSERT_TRUE(converter.SetInput(*pair.from.unit, "1"));
    EXPECT_NEAR(*converter.GetValueInUnit(*pair.to.unit), 60, 1e-12);
}

// One unit alone, as a quantity's term or the search box names it.
TEST_F(UnitResolverTest, SingleUnitsForAPageOrAlone) {
    const CategoryPage* length = nullptr;
    const CategoryPage* energy = nullptr;
    for (const auto& page : pages) {
        if (page->name == "Length") length = page.get();
        if (page->name == "Energy") energy = page.get();
    }
    ASSERT_NE(length, nullptr);
    ASSERT_NE(energy, nullptr);

    const UnitResolution feet = resolver->ResolveUnit("feet", converter, length);
    ASSERT_EQ(feet.error, ResolveError::None) << feet.message;
    EXPECT_EQ(feet.unit.unit->GetName(0, false), "foot");

    const UnitResolution kwh = resolver->ResolveUnit("kW h*s/s", converter, energy);
    ASSERT_EQ(kwh.error, ResolveError::None) << kwh.message;
    ASSERT_TRUE(kwh.unit.composed);
    EXPECT_NEAR(converter.GetFactorValue(*kwh.unit.unit), 3.6e6, 1e-6);

    const struct {
        const char* text;
        const CategoryPage* category;
        ResolveError error;
        const char* message;
    } refused[] = {
        {"gallon", nullptr, ResolveError::Ambiguous, "'gallon' is ambiguous: gallon [US], gallon [UK], gallon [US dry] (choose one, or give --region us or uk)"},
        {"kW*h*s/s", length, ResolveError::DimensionMismatch, "'kW*h*s/s' is length^2*mass/time^2, not a length"},
        {"N*m*s/s", nullptr, ResolveError::SharedDimension,
         "'N*m*s/s' fits several categories: Energy, Torque (choose one with --category)"},
        {"metr", length, ResolveError::Unknown, "unknown unit 'metr' (did you mean: metre?)"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        const UnitResolution resolution = resolver->ResolveUnit(c.text, converter, c.category);
        EXPECT_EQ(resolution.error, c.error);
        EXPECT_EQ(resolution.message, c.message);
    }
}

TEST_F(UnitResolverTest, WithoutMetadataOnlyListedUnitsConvert) {
    UnitResolver bare(pages, nullptr);
    const PairResolution listed = bare.ResolvePair("mile", "km", converter);
    EXPECT_EQ(listed.error, ResolveError::None);
    const PairResolution composed = bare.ResolvePair("furlong/week", "m/s", converter);
    EXPECT_EQ(composed.error, ResolveError::CompositionUnavailable);
    EXPECT_EQ(composed.message,
              "unknown unit 'furlong/week': composed units are unavailable without the category metadata file");
}

// The round trip of the one reader: every name of the shipped database,
// typed as written, in capitals, in small letters and with blanks around,
// finds its unit, or a list of candidates that holds it; never another unit
// alone. Symbols are typed as written only: their letter case is meaning.
TEST_F(UnitResolverTest, EveryNameInEveryTypedFormFindsItsUnitOrIsAmbiguous) {
    int checked = 0;
    int failures = 0;
    for (const auto& page : pages) {
        if (IsNamedOnly(&*metadata, page->name)) continue;
        UnitResolver within(pages, &*metadata);
        ASSERT_TRUE(within.RestrictTo(page->name));
        for (const auto& unit : page->units) {
            std::vector<std::string> forms;
            unit->ForEachName(false, [&](std::string_view name) {
                const std::string written(name);
                std::string upper = written;
                std::string lower = written;
                for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                for (const std::string& form : {written, upper, lower, "  " + written + " "}) forms.push_back(form);
            });
            for (const std::string& form : forms) {
                const std::vector<UnitCandidate> found = within.FindCandidates(form);
                const bool holds = std::any_of(found.begin(), found.end(),
                                               [&](const UnitCandidate& c) { return c.unit == unit.get(); });
                ++checked;
                if (!holds && failures++ < 20)
                    ADD_FAILURE() << page->name << ": '" << form << "' finds "
                                  << (found.empty() ? std::string("nothing") : found.front().unit->GetName(0, false))
                                  << " instead of " << unit->GetName(0, false);
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace kestu
