// Printing answers, errors and tab-separated fields.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_options.h"
#include "cli/json_output.h"

namespace kestu {

void PrintLines(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
}

namespace {

// The reason of the first write to standard output that failed; 0 for none.
int outputError = 0;

}  // namespace

bool FlushOutput() {
    errno = 0;
    if (std::fflush(stdout) == 0) return true;
    if (outputError == 0) outputError = errno;
    return false;
}

int FinishOutput(int status) {
    if (FlushOutput() && !std::ferror(stdout)) return status;
    WriteErrorLine(outputError != 0 ? std::string("write error: ") + std::strerror(outputError)
                                    : std::string("write error"));
    return exitDatabase;
}

void WriteErrorLine(std::string_view message) {
    FlushOutput();
    std::string line = "tovix-cli: ";
    line.append(message);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void PrintError(std::string_view message) {
    RecordJsonError(message);
    WriteErrorLine(message);
}

std::string ExactNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace kestu
