// The subcommands of tovix-cli; each returns the program's exit status.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_options.h"

namespace kestu {

int RunConvert(const CliOptions& options);   // VALUE FROM TO, QUANTITY TO, or a question
int RunEval(const CliOptions& options);      // eval [--input X] EXPRESSION
int RunFactor(const CliOptions& options);    // factor FROM TO
int RunList(const CliOptions& options);      // list
int RunFind(const CliOptions& options);      // find TEXT
int RunUnits(const CliOptions& options);     // units --tsv
int RunBatch(const CliOptions& options);     // batch [[FROM] TO]
int RunDbBuild(const CliOptions& options);   // db build SOURCE... OUT.tvd
int RunDbDump(const CliOptions& options);    // db dump FILE.tvd
int RunRatesUpdate(const CliOptions& options);  // rates update [--source URL|FILE]
int RunRatesShow(const CliOptions& options);    // rates show
int RunTable(const CliOptions& options);     // table FROM TO --start A --end B (--step S | --count N)
int RunChart(const CliOptions& options);     // chart CATEGORY

}  // namespace kestu
