// libFuzzer target: the settings store on any file text, with one key written and the file read back.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/profile_store.h"
#include "database/text_operations.h"
#include "database/windows1252.h"

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && kestu::IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && kestu::IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The section and key of every "key=value" line of the text, as a reader of
// the file would name them.
std::vector<std::pair<std::string, std::string>> KeysOf(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        if (!line.empty() && line.front() == '[' && line.find(']') != std::string_view::npos) {
            section = std::string(Trim(line.substr(1, line.find(']') - 1)));
            inSection = true;
        } else if (inSection && line.find('=') != std::string_view::npos && line.front() != ';') {
            keys.emplace_back(section, std::string(Trim(line.substr(0, line.find('=')))));
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return keys;
}

void WriteWhole(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A name the store can hold: no line break, no "]" in a section, no "=" in a
// key, not empty once trimmed, not a comment.
bool UsableName(std::string_view name, char forbidden) {
    if (Trim(name) != name || name.empty() || name.front() == ';' || name.front() == '[') return false;
    for (char c : name)
        if (c == '\n' || c == '\r' || c == forbidden || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

// The input: section, key and value, each ended by a NUL, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (std::string_view& part : parts) {
        const std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos) return 0;
        part = input.substr(0, nul);
        input.remove_prefix(nul + 1);
    }
    const std::string_view section = parts[0], key = parts[1], value = parts[2];
    if (!UsableName(section, ']') || !UsableName(key, '=') || Trim(value) != value) return 0;
    for (char c : value)
        if (c == '\n' || c == '\r' || c == '"' || c == '\'') return 0;

    static const std::string path = "/tmp/fuzz_profile_store." + std::to_string(::getpid()) + ".ini";
    WriteWhole(path, input);
    const kestu::ProfileStore before(path);
    std::string written;
    {
        kestu::ProfileStore changed(path);
        changed.WriteString(section, key, value);
        written = changed.Text();
    }
    WriteWhole(path, written);
    const kestu::ProfileStore after(path);

    // The key reads back as written; every other key of the file as before.
    if (after.GetString(section, key) != std::optional<std::string>(value)) { std::fprintf(stderr, "check at line %d\n", __LINE__); std::abort(); }
    const std::string upperSection = kestu::UpperCase(section);
    const std::string upperKey = kestu::UpperCase(key);
    for (const auto& [otherSection, otherKey] : KeysOf(input)) {
        if (kestu::UpperCase(otherSection) == upperSection && kestu::UpperCase(otherKey) == upperKey) continue;
        if (before.GetString(otherSection, otherKey) != after.GetString(otherSection, otherKey)) { std::fprintf(stderr, "check at line %d\n", __LINE__); std::abort(); }
    }
    // Writing the same value again changes nothing.
    {
        kestu::ProfileStore again(path);
        again.WriteString(section, key, value);
        if (again.Text() != written) { std::fprintf(stderr, "check at line %d\n", __LINE__); std::abort(); }
    }
    std::remove(path.c_str());
    return 0;
}
