// The commands between database files and their source form: db build and db dump.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/database_source.h"
#include "database/database_file.h"
#include "database/file_operations.h"
#include "database/file_replacement.h"
#include "quantity/name_forms_file.h"
#include "platform/string_table.h"

namespace kestu {

namespace {

constexpr int cannotOpenForReading = 350;
constexpr int cannotRead = 351;
constexpr int changedWhileBuilding = 485;

void PrintMessage(int id, const std::string& file) {
    std::fflush(stdout);
    const std::string text = FillArgument(StringText(id), file);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

bool ReadTextFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) return false;
    text = contents.str();
    return true;
}

}  // namespace

int RunDbBuild(const CliOptions& options) {
    const std::vector<std::string>& arguments = options.arguments;
    const std::string& output = arguments.back();
    // What the output file holds before the sources are read: a file that
    // another program changes meanwhile is not replaced.
    LocalFileOperations files;
    const FileSnapshot before = TakeSnapshot(files, output);
    CategoryList pages;
    CategoryMetadataTable metadata;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        std::string text;
        if (!ReadTextFile(arguments[i], text)) {
            PrintMessage(cannotOpenForReading, arguments[i]);
            return exitDatabase;
        }
        try {
            ReadDatabaseSource(text, arguments[i], pages, &metadata);
        } catch (const SourceError& error) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s\n", error.what());
            return exitDatabase;
        }
    }
    if (pages.size() > 0xFFFF) {
        PrintError("more than 65535 categories: the file format cannot count them");
        return exitDatabase;
    }
    for (const CategoryMetadata& entry : metadata.Entries()) {
        if (entry.commonUnit.empty()) continue;
        const auto category = std::find_if(pages.begin(), pages.end(),
                                           [&](const auto& page) { return page->name == entry.category; });
        if ((*category)->FindUnit(entry.commonUnit, true) == nullptr) {
            PrintError("common-unit '" + entry.commonUnit + "' of category '" + entry.category +
                       "' names no unit of it");
            return exitDatabase;
        }
    }
    WriteResult result = WriteResult::Ok;
    if (!WriteDatabaseFile(output, pages, false, &result, &before)) {
        PrintMessage(result == WriteResult::Changed ? changedWhileBuilding : WriteFailureMessage(result),
                     output);
        return exitDatabase;
    }
    // The metadata file goes beside the database, replaced whole so that a
    // failure never leaves a half-written one for the programs to read.
    // It carries the stamp of the database as written, which ties the two
    // files together: a metadata file left beside another database is
    // ignored.
    const std::string metadataPath = MetadataPathFor(output);
    const std::optional<DatabaseStamp> stamp = StampOfFile(output);
    if (!stamp) {
        PrintMessage(cannotOpenForReading, output);
        return exitDatabase;
    }
    metadata.stamp = *stamp;
    const std::string metadataText = WriteCategoryMetadata(metadata);
    const ReplaceOutcome replaced = ReplaceFileSafely(
        files, metadataPath,
        std::span(reinterpret_cast<const std::uint8_t*>(metadataText.data()), metadataText.size()));
    if (replaced.result != WriteResult::Ok) {
        PrintMessage(WriteFailureMessage(replaced.result), metadataPath);
        return exitDatabase;
    }
    // The forms of the names beside both, with the same stamp.
    const std::string formsPath = NameFormsPathFor(output);
    const std::string formsText = WriteNameForms(pages, *stamp);
    const ReplaceOutcome formsReplaced = ReplaceFileSafely(
        files, formsPath, std::span(reinterpret_cast<const std::uint8_t*>(formsText.data()), formsText.size()));
    if (formsReplaced.result != WriteResult::Ok) {
        PrintMessage(WriteFailureMessage(formsReplaced.result), formsPath);
        return exitDatabase;
    }
    return exitSuccess;
}

int RunDbDump(const CliOptions& options) {
    const std::string& path = options.arguments[0];
    CategoryList pages;
    ReadResult result = ReadResult::Ok;
    if (!ReadDatabaseFile(path, pages, &result)) {
        PrintMessage(result == ReadResult::OpenFailed ? cannotOpenForReading : cannotRead, path);
        return exitDatabase;
    }
    const std::optional<CategoryMetadataTable> metadata = LoadCategoryMetadata(path);
    const std::string text = WriteDatabaseSource(pages, metadata ? &*metadata : nullptr);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return exitSuccess;
}

}  // namespace kestu
