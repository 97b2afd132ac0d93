// Printing answers, errors and tab-separated fields.
#include "cli/cli_output.h"

#include <cstdio>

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

void PrintError(std::string_view message) {
    RecordJsonError(message);
    std::fflush(stdout);
    std::fputs("tovix-cli: ", stderr);
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
}

std::string ExactNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace kestu
