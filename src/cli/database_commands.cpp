// The commands between database files and their source form: db build and db dump.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/database_source.h"
#include "database/database_file.h"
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
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        std::string text;
        if (!ReadTextFile(arguments[i], text)) {
            PrintMessage(cannotOpenForReading, arguments[i]);
            return exitDatabase;
        }
        try {
            ReadDatabaseSource(text, arguments[i], pages);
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
    WriteResult result = WriteResult::Ok;
    if (!WriteDatabaseFile(output, pages, false, &result, &before)) {
        PrintMessage(result == WriteResult::Changed ? changedWhileBuilding : WriteFailureMessage(result),
                     output);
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
    const std::string text = WriteDatabaseSource(pages);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return exitSuccess;
}

}  // namespace kestu
