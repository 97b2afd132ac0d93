// The measurement region from options and locales, and the names of national forms.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/measurement_region.h"

#include <gtest/gtest.h>

namespace kestu {
namespace {

TEST(MeasurementRegionTest, TheLocaleTerritoryGivesTheRegion) {
    const struct {
        const char* lcAll;
        const char* lcMeasurement;
        const char* lang;
        MeasurementRegion region;
    } cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", MeasurementRegion::Us},
        {nullptr, nullptr, "en_LR", MeasurementRegion::Us},
        {nullptr, nullptr, "my_MM.UTF-8", MeasurementRegion::Us},
        {nullptr, nullptr, "en_GB.UTF-8@euro", MeasurementRegion::Uk},
        {nullptr, nullptr, "de_DE.UTF-8", MeasurementRegion::Metric},
        {nullptr, nullptr, "C", MeasurementRegion::Metric},
        {nullptr, nullptr, "POSIX", MeasurementRegion::Metric},
        {nullptr, nullptr, nullptr, MeasurementRegion::Metric},
        // LC_ALL first, then LC_MEASUREMENT, then LANG; an empty one is unset.
        {"en_GB.UTF-8", "en_US.UTF-8", "de_DE", MeasurementRegion::Uk},
        {"", "en_US.UTF-8", "en_GB", MeasurementRegion::Us},
        {nullptr, "", "en_GB", MeasurementRegion::Uk},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegionOfEnvironment(c.lcAll, c.lcMeasurement, c.lang), c.region)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMeasurement ? c.lcMeasurement : "-") << " "
            << (c.lang ? c.lang : "-");
}

TEST(MeasurementRegionTest, RegionsAreReadLetterCaseAsideAndNothingElse) {
    EXPECT_EQ(ParseRegion("us"), MeasurementRegion::Us);
    EXPECT_EQ(ParseRegion("UK"), MeasurementRegion::Uk);
    EXPECT_EQ(ParseRegion("Metric"), MeasurementRegion::Metric);
    EXPECT_FALSE(ParseRegion("usa").has_value());
    EXPECT_FALSE(ParseRegion("").has_value());
}

// Only the names of national forms leave the exact-name paths: the others
// keep their cost and their answers.
TEST(MeasurementRegionTest, NamesOfNationalFormsAreKnownInEveryTypedForm) {
    EXPECT_TRUE(ReadsAsNationalForm("gallons", MeasurementRegion::Us));
    EXPECT_TRUE(ReadsAsNationalForm("Fl Oz", MeasurementRegion::Uk));
    EXPECT_TRUE(ReadsAsNationalForm("TBSP", MeasurementRegion::Metric));
    EXPECT_FALSE(ReadsAsNationalForm("gallon", MeasurementRegion::None));
    EXPECT_TRUE(ReadsAsNationalForm("qt", MeasurementRegion::None));
    EXPECT_TRUE(ReadsAsNationalForm("cwt", MeasurementRegion::None));
    EXPECT_FALSE(ReadsAsNationalForm("inch", MeasurementRegion::Us));
    EXPECT_FALSE(ReadsAsNationalForm("gallon [UK]", MeasurementRegion::Us));
}

}  // namespace
}  // namespace kestu
