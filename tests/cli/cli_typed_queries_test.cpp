// Every row of tests/cli/typed_queries.tsv asked of the real tovix-cli on the shipped database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace kestu::test {
namespace {

#if defined(KESTU_SHIPPED_DATABASE) && defined(KESTU_TYPED_QUERIES)

// One row: "region<TAB>arguments<TAB>expected<TAB>source".
struct TypedQuery {
    int line = 0;
    std::string region;                  // "-" for none
    std::vector<std::string> arguments;  // split at " | "
    std::string expected;                // the first line of the answer, or "refused: TEXT"
    std::string source;
};

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + separator.size();
    }
}

std::vector<TypedQuery> ReadTypedQueries() {
    std::vector<TypedQuery> rows;
    std::ifstream in(KESTU_TYPED_QUERIES);
    EXPECT_TRUE(in.good()) << "cannot read " << KESTU_TYPED_QUERIES;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = Split(line, "\t");
        if (fields.size() != 4 || fields[2].empty() || fields[3].empty()) {
            ADD_FAILURE_AT(KESTU_TYPED_QUERIES, number) << "not a row of four tab-separated fields: " << line;
            continue;
        }
        rows.push_back({number, fields[0], Split(fields[1], " | "), fields[2], fields[3]});
    }
    return rows;
}

TEST(CliTypedQueriesTest, EveryTypedQueryGetsThePublishedAnswerOrIsRefused) {
    const std::vector<TypedQuery> rows = ReadTypedQueries();
    EXPECT_FALSE(rows.empty());
    CliSandbox sandbox;
    const std::string refused = "refused: ";
    for (const TypedQuery& row : rows) {
        std::vector<std::string> arguments = {"--database", KESTU_SHIPPED_DATABASE, "--user", "none",
                                              "--no-alternatives"};
        if (row.region != "-") arguments.insert(arguments.end(), {"--region", row.region});
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        // A region of the environment must not reach the rows without one.
        const CliResult result = sandbox.Run(arguments, "", {"KESTU_REGION="});
        std::string typed;
        for (const std::string& argument : row.arguments) typed += (typed.empty() ? "" : " ") + argument;
        const std::string where = "'" + typed + "' (" + row.source + ")";
        if (row.expected.rfind(refused, 0) == 0) {
            const std::string text = row.expected.substr(refused.size());
            if (result.status == 0 || !result.out.empty() || result.err.find(text) == std::string::npos)
                ADD_FAILURE_AT(KESTU_TYPED_QUERIES, row.line)
                    << where << ": expected a refusal saying '" << text << "', got status " << result.status
                    << ", out: " << result.out << "err: " << result.err;
            continue;
        }
        const std::string first = result.out.substr(0, result.out.find('\n'));
        if (result.status != 0 || first != row.expected)
            ADD_FAILURE_AT(KESTU_TYPED_QUERIES, row.line)
                << where << ": expected '" << row.expected << "', got status " << result.status << ", '" << first
                << "'" << (result.err.empty() ? "" : ", err: " + result.err);
    }
}

#endif

}  // namespace
}  // namespace kestu::test
