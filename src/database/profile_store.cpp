// The settings file: an INI file of sections and key=value lines, held in memory.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/profile_store.h"

#include <charconv>
#include <filesystem>

#include "database/file_replacement.h"
#include "database/text_operations.h"
#include "database/windows1252.h"

namespace kestu {
namespace {

std::string_view Trimmed(std::string_view text) {
    text = SkipSpaces(text);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    // Key names are plain ASCII nearly always; only other texts need the
    // full upper-casing, which allocates.
    bool ascii = true;
    for (char c : a) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    for (char c : b) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) return UpperCase(a) == UpperCase(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing for a comment or other line.
std::optional<std::string_view> KeyName(std::string_view line) {
    std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == ';') return std::nullopt;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Trimmed(line.substr(0, equals));
}

// The leading decimal integer, with an optional sign, as the profile
// functions read it; it wraps around as a 32-bit integer does.
std::int32_t LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

}  // namespace

ProfileStore::ProfileStore(std::string filePath, FileOperations* fileOperations)
    : path(std::move(filePath)), files(fileOperations) {
    if (files == nullptr) {
        ownFiles = std::make_unique<LocalFileOperations>();
        files = ownFiles.get();
    }
    std::vector<std::uint8_t> bytes;
    const ReadResult read = files->ReadFile(path, bytes);
    if (read == ReadResult::NotRegularFile) skippedNotRegular = true;
    if (read != ReadResult::Ok) return;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Editors that save UTF-8 with a byte-order mark would otherwise hide the
    // first section's header behind it.
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    if (text.starts_with(utf8Mark)) {
        byteOrderMark = true;
        text.remove_prefix(utf8Mark.size());
    }
    // A file whose every line ends in CR LF is written back so; in any other
    // a carriage return is part of its line and written back as it was.
    crlfLineEnds = text.find('\n') != std::string_view::npos;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos && crlfLineEnds;
         end = text.find('\n', end + 1))
        crlfLineEnds = end > 0 && text[end - 1] == '\r';
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (crlfLineEnds && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (SectionName(line)) AddSection(std::string(line));
        else if (sections.empty()) leadingLines.emplace_back(line);
        else sections.back().lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

ProfileStore::~ProfileStore() {
    Flush();
}

void ProfileStore::AddSection(std::string header) {
    std::string name = UpperCase(*SectionName(header));
    sectionIndex.try_emplace(std::move(name), sections.size());
    sections.push_back(Section{std::move(header), {}});
}

ProfileStore::Location ProfileStore::Find(std::string_view section, std::string_view key) const {
    // A profile without sections, as the command line's is, needs no
    // upper-cased name to know that every key is absent.
    if (sections.empty()) return {sections.size(), 0};
    auto at = sectionIndex.find(UpperCase(section));
    if (at == sectionIndex.end()) return {sections.size(), 0};
    const Section& found = sections[at->second];
    std::size_t i = 0;
    for (; i < found.lines.size(); ++i) {
        std::optional<std::string_view> name = KeyName(found.lines[i]);
        if (name && SameName(*name, key)) break;
    }
    return {at->second, i};
}

std::optional<std::string> ProfileStore::GetString(std::string_view section,
                                                   std::string_view key) const {
    Location where = Find(section, key);
    if (where.section == sections.size()) return std::nullopt;
    const std::vector<std::string>& body = sections[where.section].lines;
    if (where.keyLine == body.size()) return std::nullopt;
    std::string_view line = body[where.keyLine];
    std::string_view value = Trimmed(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string ProfileStore::GetString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    return GetString(section, key).value_or(std::string(defaultValue));
}

std::int32_t ProfileStore::GetInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    std::optional<std::string> value = GetString(section, key);
    if (!value || value->empty()) return defaultValue;
    return LeadingInteger(*value);
}

void ProfileStore::WriteInt(std::string_view section, std::string_view key, std::int32_t value) {
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    WriteString(section, key, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void ProfileStore::WriteString(std::string_view section, std::string_view key,
                               std::string_view value) {
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append(1, '=').append(value);
    Location where = Find(section, key);
    if (where.section < sections.size() &&
        where.keyLine < sections[where.section].lines.size()) {
        std::string& existing = sections[where.section].lines[where.keyLine];
        if (existing == line) return;
        existing = std::move(line);
    } else if (where.section < sections.size()) {
        // A new key goes after the section's last non-blank line, so the
        // blank line that separates sections stays at the end.
        std::vector<std::string>& body = sections[where.section].lines;
        std::size_t end = body.size();
        while (end > 0 && Trimmed(body[end - 1]).empty()) --end;
        body.insert(body.begin() + static_cast<std::ptrdiff_t>(end), std::move(line));
    } else {
        // A blank line goes between the file's last line and the new section.
        std::vector<std::string>& last = sections.empty() ? leadingLines : sections.back().lines;
        const bool emptyFile = sections.empty() && leadingLines.empty();
        if (!emptyFile && (last.empty() || !Trimmed(last.back()).empty())) last.emplace_back();
        // Built piece by piece: "[" + std::string(...) trips a false
        // -Wrestrict warning of g++ 12 at -O2.
        std::string header(1, '[');
        header.append(section);
        header.push_back(']');
        AddSection(std::move(header));
        sections.back().lines.push_back(std::move(line));
    }
    changed = true;
}

std::string ProfileStore::Text() const {
    std::string text;
    if (byteOrderMark) text += "\xEF\xBB\xBF";
    const std::string_view lineEnd = crlfLineEnds ? "\r\n" : "\n";
    auto append = [&text, lineEnd](const std::string& line) {
        text += line;
        text += lineEnd;
    };
    for (const std::string& line : leadingLines) append(line);
    for (const Section& section : sections) {
        append(section.header);
        for (const std::string& line : section.lines) append(line);
    }
    return text;
}

bool ProfileStore::Flush() {
    if (!changed || path.empty() || skippedNotRegular) return true;
    std::string directory = std::filesystem::path(path).parent_path().string();
    if (!directory.empty()) files->CreateDirectories(directory);
    std::string text = Text();
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                        text.size());
    // A settings file the user keeps elsewhere through a link of his own
    // (a dotfiles folder) stays where it is.
    ReplaceOptions options;
    options.followOwnLink = true;
    if (ReplaceFileSafely(*files, path, bytes, options).result != WriteResult::Ok) return false;
    changed = false;
    return true;
}

}  // namespace kestu
