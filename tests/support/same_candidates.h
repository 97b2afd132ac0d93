// Holding two resolvers to the same candidates for a typed name: a fast path beside the plain one.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "quantity/unit_resolver.h"

namespace kestu::test {

// `tried` finds the units `plain` finds for `typed`, in the same order and
// at the same steps.
inline void ExpectSameCandidates(const UnitResolver& plain, const UnitResolver& tried, std::string_view typed) {
    const std::vector<UnitCandidate> expected = plain.FindCandidates(typed);
    const std::vector<UnitCandidate> found = tried.FindCandidates(typed);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].unit, expected[i].unit);
        EXPECT_EQ(found[i].step, expected[i].step);
    }
}

}  // namespace kestu::test
