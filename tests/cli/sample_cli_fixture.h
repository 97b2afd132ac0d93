// The fixture of the tovix-cli tests that run the real program on the sample database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"
#include "sample_database.h"

namespace kestu::test {

// Every test builds the sample database afresh in its own sandbox and runs
// the program on it without user additions.
class SampleCliTest : public ::testing::Test {
protected:
    void SetUp() override { database = sandbox.BuildDatabase(sampleSource); }

    // tovix-cli with the sample database, no user additions, then `arguments`;
    // `input` is its standard input, `variables` are added to its environment.
    CliResult Run(std::vector<std::string> arguments, const std::string& input = "",
                  const std::vector<std::string>& variables = {}) const {
        arguments.insert(arguments.begin(), {"--database", database, "--user", "none"});
        return sandbox.Run(arguments, input, variables);
    }

    CliSandbox sandbox;
    std::string database;
};

}  // namespace kestu::test
