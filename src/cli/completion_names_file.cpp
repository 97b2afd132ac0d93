// Writing and reading the file of the unit names completion offers when nothing limits them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/completion_names_file.h"

#include <optional>

namespace kestu {

namespace {

// The number is the version of the rules that make the list: raise it with
// every change to what UnitNameCandidatesInImage gives for every name (the
// pieces it takes from names and abbreviations, the decoding of the texts,
// the order), so that the files older builds left are ignored.
constexpr std::string_view firstLine = "KestuConvert completion names 1";
// The names of a database take about a hundred kilobytes; anything far
// larger is not ours.
constexpr std::size_t maxFileSize = 64 * 1024 * 1024;

}  // namespace

std::string CompletionNamesPathFor(const std::string& databasePath) {
    return PathBesideDatabase(databasePath, ".tvc");
}

std::string WriteCompletionNames(std::span<const std::string> names, const DatabaseStamp& stamp) {
    std::string body;
    for (const std::string& name : names) {
        if (name.find('\n') != std::string::npos) continue;
        body += name;
        body += '\n';
    }
    return StampedFile(firstLine, stamp, body);
}

std::unique_ptr<const CompletionNamesFile> CompletionNamesFile::Open(const std::string& databasePath,
                                                                     std::span<const std::uint8_t> database) {
    auto file = std::make_unique<MappedFile>(CompletionNamesPathFor(databasePath));
    if (!file->Mapped() || file->Bytes().size() > maxFileSize) return nullptr;
    std::unique_ptr<CompletionNamesFile> names(new CompletionNamesFile());
    const std::span<const std::uint8_t> bytes = file->Bytes();
    names->file_ = std::move(file);
    if (!names->Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      StampOf(database)))
        return nullptr;
    return names;
}

std::unique_ptr<const CompletionNamesFile> CompletionNamesFile::Read(std::string_view text,
                                                                     const DatabaseStamp& database) {
    std::unique_ptr<CompletionNamesFile> names(new CompletionNamesFile());
    names->copy_ = std::string(text);
    if (!names->Parse(names->copy_, database)) return nullptr;
    return names;
}

bool CompletionNamesFile::Parse(std::string_view text, const DatabaseStamp& database) {
    const std::optional<std::string_view> body = StampedBody(text, firstLine, database);
    if (!body || (!body->empty() && body->back() != '\n')) return false;
    // The names are offered in the file's order and filtered by a prefix
    // without being sorted again: they must come sorted and each once, as
    // the list worked out from the database comes.
    std::string_view rest = *body;
    std::optional<std::string_view> previous;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view name = rest.substr(0, end);
        if (previous && !(*previous < name)) return false;
        previous = name;
        rest.remove_prefix(end + 1);
    }
    lines_ = *body;
    return true;
}

}  // namespace kestu
