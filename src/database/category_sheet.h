// The category sheet's data: every category in name order, loaded from and saved to the database files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/category_page.h"
#include "database/file_locations.h"
#include "database/file_operations.h"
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
    // the database file, keeping the previous one as a backup. False when
    // writing failed (after message 352 or 353).
    bool SaveDatabase(int activePage);
    // Writes the four remembered selections of every category.
    void WriteSelections();
    // The page to show first: `lastCategory` when it is a valid index, else 0.
    int FirstPage(int lastCategory) const;

    // Called after both files were read, to add the categories made in
    // memory (marked `generated`, never saved).
    std::function<void(CategorySheet&)> addGeneratedCategories;

    // Called with the filled-in progress text (string 329) while loading.
    std::function<void(const std::string&)> showProgressText;

    std::int32_t dataChanged = 0;
    std::vector<std::unique_ptr<CategoryPage>> pages;
    // Unit records read from both files so far.
    int unitsRead = 0;

private:
    enum class Source { MainFile, UserFile };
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
    bool loadFailed = false;
};

}  // namespace kestu
