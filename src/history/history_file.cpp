// Reads, appends to and rewrites the history file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_file.h"

#include <chrono>
#include <ctime>

#include "database/file_replacement.h"
#include "database/text_operations.h"

namespace kestu {
namespace {

constexpr std::size_t fieldCount = 6;
// How long an append waits for another program's use of the file.
constexpr std::chrono::milliseconds appendWait{2000};

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size() || (length == 2 && byte < 0xC2)) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// "YYYY-MM-DDTHH:MM:SSZ", digits where the form has them.
bool IsHistoryTime(std::string_view time) {
    constexpr std::string_view form = "0000-00-00T00:00:00Z";
    if (time.size() != form.size()) return false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '0' ? (time[i] < '0' || time[i] > '9') : time[i] != form[i]) return false;
    }
    return true;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

std::string HistoryLine(const HistoryEntry& entry) {
    std::string line;
    const std::string_view fields[fieldCount] = {entry.time, entry.category, entry.quantity,
                                                 entry.from, entry.to,       entry.answer};
    for (std::size_t i = 0; i < fieldCount; ++i) {
        if (i > 0) line += '\t';
        line += TsvField(fields[i]);
    }
    line += '\n';
    return line;
}

std::optional<HistoryEntry> ReadHistoryLine(std::string_view line) {
    if (!IsUtf8(line)) return std::nullopt;
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
            continue;
        }
        if (c == '\r' || c == '\n') return std::nullopt;
        if (c != '\\') {
            fields.back() += c;
            continue;
        }
        if (++i >= line.size()) return std::nullopt;
        switch (line[i]) {
            case '\\': fields.back() += '\\'; break;
            case 't': fields.back() += '\t'; break;
            case 'n': fields.back() += '\n'; break;
            case 'r': fields.back() += '\r'; break;
            default: return std::nullopt;
        }
    }
    if (fields.size() != fieldCount || !IsHistoryTime(fields[0])) return std::nullopt;
    return HistoryEntry{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

std::string HistoryTime(long long seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (gmtime_r(&when, &parts) == nullptr) return "1970-01-01T00:00:00Z";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

HistoryLoad HistoryFile::Load() {
    // Another program may append between the reading and the repair: the
    // repair then finds the file changed and the reading starts again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool changed = false;
        HistoryLoad load = LoadOnce(changed);
        if (!changed) return load;
    }
    HistoryLoad load;
    load.failed = true;
    return load;
}

HistoryLoad HistoryFile::LoadOnce(bool& changed) {
    HistoryLoad load;
    std::vector<std::uint8_t> bytes;
    if (!files_.Exists(path_)) return load;
    const FileSnapshot snapshot = TakeSnapshot(files_, path_, &bytes);
    if (!snapshot.exists) {
        load.failed = true;
        return load;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t sound = 0;
    while (sound < text.size()) {
        const std::size_t end = text.find('\n', sound);
        // A last line without its line feed was cut off while written.
        if (end == std::string_view::npos) break;
        std::optional<HistoryEntry> entry = ReadHistoryLine(text.substr(sound, end - sound));
        if (!entry) break;
        load.entries.push_back(std::move(*entry));
        sound = end + 1;
    }
    const bool damaged = sound < text.size();
    const bool over = load.entries.size() > maxHistoryEntries;
    if (over) load.entries.erase(load.entries.begin(), load.entries.end() - static_cast<std::ptrdiff_t>(maxHistoryEntries));
    if (!damaged && !over) return load;
    if (damaged) {
        // Kept whole under a name of its own before the file changes, so
        // nothing is lost when the repair below fails.
        const std::vector<std::uint8_t> rest(bytes.begin() + static_cast<std::ptrdiff_t>(sound), bytes.end());
        for (int n = 1; n < 10000 && load.keptAside.empty(); ++n) {
            const std::string name = path_ + ".damaged-" + std::to_string(n);
            const WriteResult written = files_.WriteNewFile(name, rest, 0600);
            if (written == WriteResult::Ok) load.keptAside = name;
            else if (written != WriteResult::Exists) break;
        }
        if (load.keptAside.empty()) {
            load.failed = true;
            return load;
        }
    }
    const WriteResult rewritten = Rewrite(load.entries, &snapshot);
    changed = rewritten == WriteResult::Changed;
    if (rewritten != WriteResult::Ok) load.failed = true;
    return load;
}

WriteResult HistoryFile::Append(const HistoryEntry& entry) {
    WriteResult failure = WriteResult::Ok;
    const std::unique_ptr<FileLock> lock = files_.Lock(path_ + ".lock", appendWait, failure);
    if (lock == nullptr) return failure;
    const std::string line = HistoryLine(entry);
    return files_.AppendToFile(path_, Bytes(line));
}

WriteResult HistoryFile::Rewrite(const std::vector<HistoryEntry>& entries, const FileSnapshot* expected) {
    std::string text;
    for (const HistoryEntry& entry : entries) text += HistoryLine(entry);
    const std::vector<std::uint8_t> bytes = Bytes(text);
    ReplaceOptions options;
    options.expected = expected;
    return ReplaceFileSafely(files_, path_, bytes, options).result;
}

}  // namespace kestu
