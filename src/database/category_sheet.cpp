// The category sheet's data: every category in name order, loaded from and saved to the database files.
#include "database/category_sheet.h"

#include <algorithm>
#include <new>

#include "database/archive.h"
#include "database/database_file.h"
#include "database/file_replacement.h"
#include "database/text_operations.h"
#include "database/windows1252.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int cannotDeleteEveryCategory = 315;
constexpr int confirmUpdate = 313;
constexpr int loadingUnit = 329;
constexpr int cannotOpenForReading = 350;
constexpr int cannotRead = 351;
constexpr int cannotOpenForWriting = 352;
constexpr int cannotWrite = 353;

// The progress text: "%s" the unit's name, "%i" the count, each filled once.
std::string ProgressText(const std::string& unitName, int count) {
    std::string text = StringText(loadingUnit);
    if (std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, unitName);
    if (std::size_t at = text.find("%i"); at != std::string::npos)
        text.replace(at, 2, std::to_string(count));
    return text;
}

// UpperCase(name) <= upperKey. Names of plain ASCII, nearly all of them, are
// compared without building their upper-cased copy: the copies of every
// category for every category read made loading quadratic in allocations.
bool UpperCaseNotAfter(std::string_view name, std::string_view upperKey) {
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80) return UpperCase(name) <= upperKey;
    const std::size_t common = std::min(name.size(), upperKey.size());
    for (std::size_t i = 0; i < common; ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const auto left = static_cast<unsigned char>(c);
        const auto right = static_cast<unsigned char>(upperKey[i]);
        if (left != right) return left < right;
    }
    return name.size() <= upperKey.size();
}

}  // namespace

CategorySheet::CategorySheet(MessageDisplay& messageDisplay, ProfileStore& settingsProfile,
                             DatabaseLocations databaseLocations, FileOperations* fileOperations)
    : messages(messageDisplay),
      profile(settingsProfile),
      locations(std::move(databaseLocations)),
      files(fileOperations) {
    if (files == nullptr) {
        ownFiles = std::make_unique<LocalFileOperations>();
        files = ownFiles.get();
    }
}

CategorySheet::~CategorySheet() {
    if (!loadFailed) WriteSelections();
}

int CategorySheet::GetCategoryCount() const {
    return static_cast<int>(pages.size());
}

CategoryPage* CategorySheet::GetCategory(int position) const {
    if (position < 0 || position >= GetCategoryCount()) return nullptr;
    return pages[static_cast<std::size_t>(position)].get();
}

std::unique_ptr<CategoryPage> CategorySheet::NewCategory() const {
    auto category = std::make_unique<CategoryPage>();
    category->pendingPage = 1;
    return category;
}

int CategorySheet::InsertCategory(std::unique_ptr<CategoryPage> category) {
    const std::string key = UpperCase(category->name);
    std::size_t position = 0;
    while (position < pages.size() && UpperCaseNotAfter(pages[position]->name, key)) ++position;
    pages.insert(pages.begin() + static_cast<std::ptrdiff_t>(position), std::move(category));
    return static_cast<int>(position);
}

CategoryPage* CategorySheet::FindCategory(const std::string& wanted) const {
    for (const auto& page : pages)
        if (page->name == wanted) return page.get();
    return nullptr;
}

bool CategorySheet::DeleteCategory(int position,
                                   const std::function<void(CategoryPage&)>& removeTab) {
    if (pages.size() <= 1) {
        messages.ShowMessage(StringText(cannotDeleteEveryCategory), MessageButtons::Ok,
                             MessageIcon::None);
        return false;
    }
    CategoryPage* category = GetCategory(position);
    if (category == nullptr) return false;
    if (removeTab) removeTab(*category);
    dataChanged = 1;
    pages.erase(pages.begin() + position);
    return true;
}

void CategorySheet::ShowProgress() {
    if (showProgressText) showProgressText(ProgressText(progressName, unitsRead));
}

void CategorySheet::UnitRead(const std::string& names) {
    ++unitsRead;
    // Only a shown progress text needs the name: taking it apart for every
    // unit read was a tenth of loading the database.
    if (!showProgressText) return;
    // The first run of characters other than "|" names the unit.
    std::size_t position = 0;
    if (!NextWord(names, "|", progressName, position)) progressName.clear();
    if (unitsRead % 50 == 0) ShowProgress();
}

void CategorySheet::ReadRecords(const std::vector<std::uint8_t>& bytes, Source source) {
    ArchiveReader archive(bytes);
    CategoryReading reading;
    reading.profile = &profile;
    reading.newUnitState =
        source == Source::UserFile || locations.userFileIsMain ? UserAdded : MainFile;
    reading.unitRead = [this](const std::string& names) { UnitRead(names); };
    reading.categoryRead = [this] { ShowProgress(); };
    std::uint16_t count = archive.ReadWord();
    for (std::uint16_t i = 0; i < count; ++i) {
        std::string categoryName = archive.ReadString();
        CategoryPage* existing =
            source == Source::UserFile ? FindCategory(categoryName) : nullptr;
        if (existing != nullptr) {
            reading.merge = true;
            existing->SerializeCategory(archive, reading);
            continue;
        }
        auto category = std::make_unique<CategoryPage>();
        category->name = std::move(categoryName);
        reading.merge = false;
        category->SerializeCategory(archive, reading);
        category->pendingPage = 0;
        if (source == Source::UserFile) category->isUserCategory = 1;
        InsertCategory(std::move(category));
    }
}

bool CategorySheet::ReadFile(const std::string& path, Source source) {
    std::vector<std::uint8_t> bytes;
    ReadResult result = files->ReadFile(path, bytes);
    if (result == ReadResult::OpenFailed) {
        // Only a missing main data file is an error; without a user
        // additions file the database is the main data file alone.
        if (source == Source::UserFile) return true;
        messages.ShowMessage(FillArgument(StringText(cannotOpenForReading), path),
                             MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    if (result == ReadResult::Ok) {
        try {
            ReadRecords(bytes, source);
            return true;
        } catch (const ArchiveError&) {
        } catch (const std::bad_alloc&) {
        }
    }
    messages.ShowMessage(FillArgument(StringText(cannotRead), path), MessageButtons::Ok,
                         MessageIcon::None);
    return false;
}

bool CategorySheet::LoadDatabase() {
    loadFailed = true;
    if (!ReadFile(locations.mainDataFile, Source::MainFile)) return false;
    if (!locations.userAdditionsFile.empty() && !locations.userFileIsMain &&
        !ReadFile(locations.userAdditionsFile, Source::UserFile))
        return false;
    if (addGeneratedCategories) addGeneratedCategories(*this);
    loadFailed = false;
    return true;
}

bool CategorySheet::SaveDatabase(int activePage) {
    profile.WriteInt("Previous", "Last Category", activePage);
    if (!dataChanged) return true;
    if (messages.ShowMessage(StringText(confirmUpdate), MessageButtons::YesNo,
                             MessageIcon::Question) != MessageAnswer::Yes)
        return true;
    const bool userOnly = !locations.userFileIsMain;
    const std::string path = userOnly ? locations.userAdditionsFile : locations.mainDataFile;
    ReplaceOutcome outcome{WriteResult::OpenFailed, path};
    if (!path.empty()) {
        try {
            std::vector<std::uint8_t> bytes = WriteDatabaseBytes(pages, userOnly);
            if (userOnly && !locations.directoryToCreate.empty())
                files->CreateDirectories(locations.directoryToCreate);
            outcome = ReplaceFileSafely(*files, path, BackupPath(path), bytes);
        } catch (const ArchiveError&) {
            outcome = {WriteResult::WriteFailed, path};
        }
    }
    if (outcome.result == WriteResult::Ok) return true;
    int message = outcome.result == WriteResult::OpenFailed ? cannotOpenForWriting : cannotWrite;
    messages.ShowMessage(FillArgument(StringText(message), outcome.failedFile), MessageButtons::Ok,
                         MessageIcon::None);
    return false;
}

void CategorySheet::WriteSelections() {
    for (const auto& page : pages) {
        const std::string section = page->name + " Category";
        profile.WriteInt(section, "From System", page->fromSystemIndex);
        profile.WriteInt(section, "From Unit", page->fromUnitIndex);
        profile.WriteInt(section, "To System", page->toSystemIndex);
        profile.WriteInt(section, "To Unit", page->toUnitIndex);
    }
}

int CategorySheet::FirstPage(int lastCategory) const {
    return lastCategory >= 0 && lastCategory < GetCategoryCount() ? lastCategory : 0;
}

}  // namespace kestu
