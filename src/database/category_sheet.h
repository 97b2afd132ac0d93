// The category sheet's data: every category in name order, loaded from and saved to the database files.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/category_page.h"
#include "database/file_locations.h"
#include "database/file_operations.h"
#include "database/file_replacement.h"
#include "database/profile_store.h"
#include "platform/message_display.h"

namespace kestu {

// Owns the categories and reads and writes both database files. The
// desktop program's sheet widget holds one of these and shows one tab per
// category; everything here works without a window.
class CategorySheet {
public:
    // `messages` and `profile` (and `files`, when given) must outlive the
    // sheet. Nothing is read yet: the owner calls LoadDatabase next.
    CategorySheet(MessageDisplay& messages, ProfileStore& profile, DatabaseLocations locations,
                  FileOperations* files = nullptr);
    CategorySheet(const CategorySheet&) = delete;
    CategorySheet& operator=(const CategorySheet&) = delete;
    // Writes the remembered selections of every category (unless loading
    // failed, when the program ends without writing anything).
    ~CategorySheet();

    int GetCategoryCount() const;
    // The category at `position` of `pages`, or nullptr when out of range.
    CategoryPage* GetCategory(int position) const;
    // An empty category with `pendingPage` set, not yet in `pages`.
    std::unique_ptr<CategoryPage> NewCategory() const;
    // Puts the category into `pages` in name order (upper-cased names
    // compared byte-wise, after every equal name) and returns its position.
    int InsertCategory(std::unique_ptr<CategoryPage> category);
    // The first category whose name equals `name` exactly, or nullptr.
    CategoryPage* FindCategory(const std::string& name) const;
    // Removes and destroys the category at `position`. With one category or
    // none left it shows "Cannot delete every category." and changes
    // nothing. `removeTab` is called with the category before it is
    // destroyed, so the window can take its tab away. True when deleted.
    bool DeleteCategory(int position,
                        const std::function<void(CategoryPage&)>& removeTab = {});

    // Reads the main data file and merges the user additions file into it.
    // False after showing message 350 or 351.
    bool LoadDatabase();
    // Writes "Last Category" and, when the data changed and the user agrees,
    // the database file, keeping the previous one as a backup. Saves of one
    // file by several programs take turns; when another program changed the
    // file since this one read or wrote it, the user chooses to merge its
    // changes, to keep its version in a conflict file, or not to save. False
    // when nothing was written: after a failure's message, or when the user
    // chose not to save (SaveCancelled then tells so).
    bool SaveDatabase(int activePage);
    // True when the last SaveDatabase did not save because the user said so
    // (Cancel to a question about another program): the program then keeps
    // running rather than end without the changes.
    bool SaveCancelled() const { return saveCancelled; }
    // Writes the four remembered selections of every category.
    void WriteSelections();
    // The page to show first: `lastCategory` when it is a valid index, else 0.
    int FirstPage(int lastCategory) const;
    // The page to show first at start-up: the category named `lastName`
    // when it exists, else `lastCategory` when the settings remember a
    // page, else (the first start) the category named `firstStartName`,
    // else 0.
    int FirstPage(int lastCategory, std::string_view lastName, std::string_view firstStartName) const;

    // The key of section "Previous" that holds the last category's name
    // beside its index.
    static constexpr const char* lastCategoryNameKey = "Last Category Name";

    // Called after both files were read, to add the categories made in
    // memory (marked `generated`, never saved).
    std::function<void(CategorySheet&)> addGeneratedCategories;
    // Whether the sheet writes the remembered selections into its profile
    // when it closes. The command line's profile is never saved, and its
    // batches end sooner without writing a section for every category.
    bool writeSelectionsOnClose = true;

    // Called with the filled-in progress text (string 329) while loading.
    std::function<void(const std::string&)> showProgressText;

    std::int32_t dataChanged = 0;
    // How long a save waits for another program's save of the same file.
    std::chrono::milliseconds lockWait{10000};
    // While a save waits for that lock, it tries again every `lockSlice`
    // and calls `whileLockWaits` with the file between the tries (the
    // desktop program keeps its window painted and says what it waits
    // for); `lockWaitOver` follows when the wait ends either way.
    std::chrono::milliseconds lockSlice{100};
    std::function<void(const std::string& path)> whileLockWaits;
    std::function<void()> lockWaitOver;
    // The file SaveDatabase writes: the user additions file, or the main
    // data file when it stands for both.
    const std::string& SavedFile() const;

    std::vector<std::unique_ptr<CategoryPage>> pages;
    // Unit records read from both files so far.
    int unitsRead = 0;

private:
    // Set when the user additions name was not a regular file at load.
    bool userFileSkipped = false;
    enum class Source { MainFile, UserFile };
    // Decides with the user what to do about the other program's version
    // of the file in `outcome`. False when the user cancelled the save.
    bool ResolveChange(const std::string& path, const ReplaceOutcome& outcome, bool userOnly);
    void ReportFailure(const ReplaceOutcome& outcome);
    // ReplaceFileSafely, waiting for the lock in slices when someone
    // watches the wait (whileLockWaits).
    ReplaceOutcome ReplaceWaitingForLock(const std::string& path, std::span<const std::uint8_t> bytes,
                                         ReplaceOptions options);
    bool ReadFile(const std::string& path, Source source);
    void ReadRecords(const std::vector<std::uint8_t>& bytes, Source source);
    void UnitRead(const std::string& names);
    void ShowProgress();

    MessageDisplay& messages;
    ProfileStore& profile;
    DatabaseLocations locations;
    FileOperations* files;
    std::unique_ptr<FileOperations> ownFiles;
    std::string progressName;
    std::string lastUnitNames;
    bool loadFailed = false;
    bool saveCancelled = false;
    // The saved file as this program last read or wrote it: what a change by
    // another program is told from, and the base its changes are merged on.
    std::vector<std::uint8_t> savedBytes;
    FileSnapshot savedSnapshot;
};

}  // namespace kestu
