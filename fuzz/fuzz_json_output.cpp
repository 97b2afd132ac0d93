// Fuzzes the JSON text of tovix-cli's --json answers and the completion's
// reading of half-typed words: any bytes, split at NUL into words, must give
// JSON strings a strict reader accepts and that read back to the same JSON,
// and words the completion reads without failing.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/cli/json_reader.h"
#include "cli/completion.h"
#include "cli/json_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\0', start);
        words.emplace_back(input.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    kestu::JsonWriter json;
    json.BeginObject().Key("words").Strings(words).Key("first").String(words.front()).EndObject();
    std::optional<kestu::test::JsonValue> read = kestu::test::JsonReader::Parse(json.Text());
    if (!read || read->members.size() != 2 || read->members.at("words").items.size() != words.size()) std::abort();
    for (std::size_t i = 0; i < words.size(); ++i) {
        // What was read is valid text: written again it gives the same JSON.
        const std::string& decoded = read->members.at("words").items[i].text;
        if (kestu::JsonString(decoded) != kestu::JsonString(words[i])) std::abort();
    }

    const kestu::CompletionRequest request = kestu::AnalyseCompletionWords(words);
    if (request.kind == kestu::CompletionKind::Option) (void)kestu::OptionCandidates(request);
    return 0;
}
