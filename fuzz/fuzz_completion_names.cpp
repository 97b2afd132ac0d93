// Fuzzes the reader of the completion names file: any body, wrapped in a head whose stamp and hash match it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/completion.h"
#include "cli/completion_names_file.h"
#include "database/database_stamp.h"

// The input is the body of a file; the head is made to match it, so that
// the fuzzer reaches the names instead of stopping at the hashes. A file
// that is accepted holds lines sorted by their bytes, each once; the empty
// prefix gives them all, and a prefix never gives a name out of order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const kestu::DatabaseStamp database{size, 0x5eed};
    const std::string text = kestu::StampedFile("KestuConvert completion names 1", database, body);
    const std::unique_ptr<const kestu::CompletionNamesFile> names = kestu::CompletionNamesFile::Read(text, database);
    // The same text under another stamp is never accepted.
    if (kestu::CompletionNamesFile::Read(text, {size + 1, 0x5eed}) != nullptr) std::abort();
    if (names == nullptr) return 0;
    if (names->Lines() != body) std::abort();
    std::string joined;
    const std::vector<std::string_view> every = kestu::StoredNameCandidates(*names, "");
    for (std::size_t i = 0; i < every.size(); ++i) {
        if (i > 0 && !(every[i - 1] < every[i])) std::abort();
        joined += every[i];
        joined += '\n';
    }
    if (joined != body) std::abort();
    // A prefix of the first name (its first bytes) keeps the file's order.
    const std::string prefix(every.empty() ? std::string_view() : every.front().substr(0, 3));
    const std::vector<std::string_view> some = kestu::StoredNameCandidates(*names, prefix);
    for (std::size_t i = 1; i < some.size(); ++i)
        if (!(some[i - 1] < some[i])) std::abort();
    return 0;
}
