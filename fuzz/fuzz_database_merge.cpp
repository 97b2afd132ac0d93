// libFuzzer target: arbitrary bytes as the user additions file merged into a small main file, then saved.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "database/category_sheet.h"
#include "database/database_file.h"

namespace {

// Files held in memory, so that the target touches no disk.
class MemoryFiles : public kestu::FileOperations {
public:
    kestu::ReadResult ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) override {
        auto found = files.find(path);
        if (found == files.end()) return kestu::ReadResult::OpenFailed;
        bytes = found->second;
        return kestu::ReadResult::Ok;
    }
    kestu::WriteResult WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                    int) override {
        if (files.count(path) != 0) return kestu::WriteResult::Exists;
        files[path].assign(bytes.begin(), bytes.end());
        return kestu::WriteResult::Ok;
    }
    bool Exists(const std::string& path) override { return files.count(path) != 0; }
    bool Rename(const std::string& from, const std::string& to) override {
        auto found = files.find(from);
        if (found == files.end()) return false;
        files[to] = found->second;
        files.erase(from);
        return true;
    }
    bool Remove(const std::string& path) override { return files.erase(path) != 0; }
    bool CreateDirectories(const std::string&) override { return true; }

    std::map<std::string, std::vector<std::uint8_t>> files;
};

class AlwaysYes : public kestu::MessageDisplay {
public:
    kestu::MessageAnswer ShowMessage(const std::string&, kestu::MessageButtons buttons,
                                     kestu::MessageIcon) override {
        return buttons == kestu::MessageButtons::Ok ? kestu::MessageAnswer::Ok
                                                    : kestu::MessageAnswer::Yes;
    }
};

std::vector<std::uint8_t> MainFile() {
    kestu::CategoryList pages;
    for (const char* name : {"Length", "Mass", "Custom"}) {
        auto page = std::make_unique<kestu::CategoryPage>();
        page->name = name;
        for (const char* unitName : {"metre|m", "foot", "inch|in|zoll", "x"})
            page->AddUnit()->names = unitName;
        pages.push_back(std::move(page));
    }
    return kestu::WriteDatabaseBytes(pages, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> mainFile = MainFile();
    MemoryFiles files;
    files.files["Tovix.tvd"] = mainFile;
    files.files["user.tvd"].assign(data, data + size);
    AlwaysYes messages;
    kestu::ProfileStore profile;
    kestu::DatabaseLocations locations;
    locations.mainDataFile = "Tovix.tvd";
    locations.userAdditionsFile = "user.tvd";
    kestu::CategorySheet sheet(messages, profile, locations, &files);
    if (!sheet.LoadDatabase()) return 0;
    // Whatever the merge produced and could be saved must load again. (A
    // save may fail honestly: repeated records can pile more units into one
    // category than the file can count.)
    sheet.dataChanged = 1;
    if (!sheet.SaveDatabase(0)) return 0;
    kestu::CategorySheet again(messages, profile, locations, &files);
    if (!again.LoadDatabase()) std::abort();
    return 0;
}
