// The commands between database files and their source form: db build and db dump.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/completion.h"
#include "cli/completion_names_file.h"
#include "cli/database_source.h"
#include "database/archive.h"
#include "database/database_file.h"
#include "database/file_operations.h"
#include "database/file_replacement.h"
#include "database/mapped_file.h"
#include "quantity/name_forms_file.h"
#include "platform/string_table.h"

namespace kestu {

namespace {

// A file named on the command line is the user's own, not one to reinstall:
// its messages say what failed and nothing more.
constexpr int cannotOpenNamedFile = 488;
constexpr int cannotReadNamedFile = 489;
constexpr int changedWhileBuilding = 485;

void PrintMessage(int id, const std::string& file) {
    WriteErrorLine(FillArgument(StringText(id), file));
}

// The whole of a file named on the command line, or of standard input for
// "-"; a FIFO, a device or a directory is refused without blocking.
ReadResult ReadNamedFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    if (path == standardInputName) return ReadDescriptor(STDIN_FILENO, bytes);
    LocalFileOperations files;
    return files.ReadFile(path, bytes);
}

int ReadFailureMessage(ReadResult result) {
    return result == ReadResult::OpenFailed ? cannotOpenNamedFile : cannotReadNamedFile;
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
        std::vector<std::uint8_t> bytes;
        if (const ReadResult read = ReadNamedFile(arguments[i], bytes); read != ReadResult::Ok) {
            PrintMessage(ReadFailureMessage(read), arguments[i]);
            return exitDatabase;
        }
        try {
            ReadDatabaseSource(std::string(bytes.begin(), bytes.end()), arguments[i], pages, &metadata);
        } catch (const SourceError& error) {
            WriteErrorLine(error.what());
            return exitDatabase;
        }
    }
    if (pages.size() > 0xFFFF) {
        PrintError("more than 65535 categories: the file format cannot count them");
        return exitDatabase;
    }
    for (const CategoryMetadata& entry : metadata.Entries()) {
        const auto category = std::find_if(pages.begin(), pages.end(),
                                           [&](const auto& page) { return page->name == entry.category; });
        if (!entry.commonUnit.empty() && (*category)->FindUnit(entry.commonUnit, true) == nullptr) {
            PrintError("common-unit '" + entry.commonUnit + "' of category '" + entry.category +
                       "' names no unit of it");
            return exitDatabase;
        }
        // Every name of fraction-units is a unit of the category.
        for (std::string_view list = entry.fractionUnits; !list.empty();) {
            const std::size_t mark = list.find_first_of("|;");
            const std::string name(list.substr(0, mark));
            list = mark == std::string_view::npos ? std::string_view() : list.substr(mark + 1);
            if ((*category)->FindUnit(name, false) == nullptr) {
                PrintError("fraction-units '" + name + "' of category '" + entry.category + "' names no unit of it");
                return exitDatabase;
            }
        }
    }
    WriteResult result = WriteResult::Ok;
    if (!WriteDatabaseFile(output, pages, false, &result, &before)) {
        PrintMessage(result == WriteResult::Changed ? changedWhileBuilding : WriteFailureNotice(result),
                     output);
        return exitDatabase;
    }
    // The metadata file goes beside the database, replaced whole so that a
    // failure never leaves a half-written one for the programs to read.
    // It carries the stamp of the database as written, which ties the two
    // files together: a metadata file left beside another database is
    // ignored.
    const std::string metadataPath = MetadataPathFor(output);
    // The database as written gives the stamp and every unit name that
    // completion offers.
    const MappedFile written(output);
    const std::optional<DatabaseStamp> stamp =
        written.Mapped() ? std::optional<DatabaseStamp>(StampOf(written.Bytes())) : std::nullopt;
    const std::optional<std::vector<std::string>> names =
        written.Mapped() ? UnitNameCandidatesInImage(written.Bytes(), "", "") : std::nullopt;
    if (!stamp || !names) {
        PrintMessage(cannotOpenNamedFile, output);
        return exitDatabase;
    }
    metadata.stamp = *stamp;
    const std::string metadataText = WriteCategoryMetadata(metadata);
    const ReplaceOutcome replaced = ReplaceFileSafely(
        files, metadataPath,
        std::span(reinterpret_cast<const std::uint8_t*>(metadataText.data()), metadataText.size()));
    if (replaced.result != WriteResult::Ok) {
        PrintMessage(WriteFailureNotice(replaced.result), replaced.failedFile);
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
    // And the names completion offers after a VALUE, in the order it
    // offers them, with the same stamp.
    const std::string namesPath = CompletionNamesPathFor(output);
    const std::string namesText = WriteCompletionNames(*names, *stamp);
    const ReplaceOutcome namesReplaced = ReplaceFileSafely(
        files, namesPath, std::span(reinterpret_cast<const std::uint8_t*>(namesText.data()), namesText.size()));
    if (namesReplaced.result != WriteResult::Ok) {
        PrintMessage(WriteFailureMessage(namesReplaced.result), namesPath);
        return exitDatabase;
    }
    return exitSuccess;
}

int RunDbDump(const CliOptions& options) {
    const std::string& path = options.arguments[0];
    CategoryList pages;
    std::vector<std::uint8_t> bytes;
    ReadResult result = ReadNamedFile(path, bytes);
    if (result == ReadResult::Ok) {
        try {
            pages = ReadDatabaseBytes(bytes);
        } catch (const ArchiveError&) {
            result = ReadResult::ReadFailed;
        } catch (const std::bad_alloc&) {
            result = ReadResult::ReadFailed;
        }
    }
    if (result != ReadResult::Ok) {
        PrintMessage(ReadFailureMessage(result), path);
        return exitDatabase;
    }
    // Standard input has no metadata file beside it.
    const std::optional<CategoryMetadataTable> metadata =
        path == standardInputName ? std::nullopt : LoadCategoryMetadata(path);
    const std::string text = WriteDatabaseSource(pages, metadata ? &*metadata : nullptr);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return exitSuccess;
}

}  // namespace kestu
