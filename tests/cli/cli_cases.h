// A table of tovix-cli runs and what each prints, for the tests that check answers and messages.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace kestu::test {

struct CliCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;  // standard output, or the start of standard error for a failure
};

// Runs each case after `prefix`: an answer on standard output and nothing on
// standard error; or, for a failure, no answer and standard error starting
// with `out`.
inline void ExpectCliCases(const CliSandbox& sandbox, const std::vector<std::string>& prefix,
                           const std::vector<CliCase>& cases) {
    for (const CliCase& c : cases) {
        std::vector<std::string> arguments = prefix;
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliResult result = sandbox.Run(arguments);
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(result.status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(result.out, c.out);
            EXPECT_EQ(result.err, "");
        } else {
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err.substr(0, c.out.size()), c.out) << result.err;
        }
    }
}

}  // namespace kestu::test
