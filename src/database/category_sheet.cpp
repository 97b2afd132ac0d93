// The category sheet's data: every category in name order, loaded from and saved to the database files.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/category_sheet.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <unordered_map>

#include "database/archive.h"
#include "database/database_file.h"
#include "database/database_merge.h"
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
constexpr int cannotOpenNamedFile = 488;
constexpr int cannotReadNamedFile = 489;
constexpr int notRegularFileSkipped = 495;
constexpr int changedOnDisk = 481;
constexpr int conflictKept = 484;

// The text with "%1" and then "%2" filled in.
std::string FillArguments(const std::string& text, const std::string& first,
                          const std::string& second) {
    return FillFirst(FillArgument(text, first), "%2", second);
}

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
    if (!loadFailed && writeSelectionsOnClose) WriteSelections();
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
    if (!showProgressText) return;
    // The first run of characters other than "|" names the unit.
    std::size_t position = 0;
    if (!NextWord(lastUnitNames, "|", progressName, position)) progressName.clear();
    showProgressText(ProgressText(progressName, unitsRead));
}

void CategorySheet::UnitRead(const std::string& names) {
    ++unitsRead;
    // Only a shown progress text needs the name, and only the names of the
    // last unit before it is shown are taken apart: doing so for every unit
    // read was a tenth of loading the database.
    if (!showProgressText) return;
    lastUnitNames.assign(names);
    if (unitsRead % 50 == 0) ShowProgress();
}

namespace {

// Puts the list in the order InsertCategory would have given it, one
// category at a time: by upper-cased name, those of one name in the order
// they came. Placing each category as it was read made a file of 65,535
// categories in descending order take seconds.
void SortByName(std::vector<std::unique_ptr<CategoryPage>>& pages) {
    std::vector<std::string> keys;
    keys.reserve(pages.size());
    for (const auto& page : pages) keys.push_back(UpperCase(page->name));
    const auto before = [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; };
    std::vector<std::uint32_t> order(pages.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    // The shipped file comes in name order; otherwise only the places move,
    // never the texts.
    if (std::is_sorted(order.begin(), order.end(), before)) return;
    std::stable_sort(order.begin(), order.end(), before);
    std::vector<std::unique_ptr<CategoryPage>> sorted;
    sorted.reserve(pages.size());
    for (const std::uint32_t i : order) sorted.push_back(std::move(pages[i]));
    pages = std::move(sorted);
}

}  // namespace

void CategorySheet::ReadRecords(const std::vector<std::uint8_t>& bytes, Source source) {
    ArchiveReader archive(bytes);
    CategoryReading reading;
    reading.profile = &profile;
    reading.newUnitState =
        source == Source::UserFile || locations.userFileIsMain ? UserAdded : MainFile;
    reading.unitRead = [this](const std::string& names) { UnitRead(names); };
    reading.categoryRead = [this] { ShowProgress(); };
    // While the database loads the list is in name order, so the categories
    // read are added at its end and sorted once when the file is done (also
    // when it turns out damaged), and the first page of each name is what
    // FindCategory would find.
    const bool sorted = std::is_sorted(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
        return !UpperCaseNotAfter(b->name, UpperCase(a->name));
    });
    struct SortWhenDone {
        std::vector<std::unique_ptr<CategoryPage>>& pages;
        bool sorted;
        ~SortWhenDone() {
            if (sorted) SortByName(pages);
        }
    } sortWhenDone{pages, sorted};
    std::unordered_map<std::string, CategoryPage*> byName;
    if (source == Source::UserFile)
        for (const auto& page : pages) byName.try_emplace(page->name, page.get());
    std::uint16_t count = archive.ReadWord();
    for (std::uint16_t i = 0; i < count; ++i) {
        std::string categoryName = archive.ReadString();
        CategoryPage* existing = nullptr;
        if (source == Source::UserFile) {
            auto found = byName.find(categoryName);
            if (found != byName.end()) existing = found->second;
        }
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
        if (source == Source::UserFile) {
            category->isUserCategory = 1;
            byName.try_emplace(category->name, category.get());
        }
        if (sorted)
            pages.push_back(std::move(category));
        else
            InsertCategory(std::move(category));
    }
}

const std::string& CategorySheet::SavedFile() const {
    return locations.userFileIsMain ? locations.mainDataFile : locations.userAdditionsFile;
}

bool CategorySheet::ReadFile(const std::string& path, Source source) {
    std::vector<std::uint8_t> bytes;
    // The status is taken before the read: a change between the two then
    // shows as a change at the save, never hides one.
    FileStatus status;
    const bool hasStatus = files->GetTargetStatus(path, status);
    ReadResult result = files->ReadFile(path, bytes);
    if (path == SavedFile()) {
        savedSnapshot = result == ReadResult::Ok && hasStatus ? SnapshotOf(&status, bytes) : FileSnapshot{};
        savedBytes = result == ReadResult::Ok ? bytes : std::vector<std::uint8_t>{};
    }
    // Reinstalling helps only with the shipped file the search found, not
    // with the user's own files or a database the user named.
    const bool shipped = source == Source::MainFile && !locations.mainFileNamed;
    if (result == ReadResult::OpenFailed) {
        // Only a missing main data file is an error; without a user
        // additions file the database is the main data file alone.
        if (source == Source::UserFile) return true;
        messages.ShowMessage(FillArgument(StringText(shipped ? cannotOpenForReading : cannotOpenNamedFile), path),
                             MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    if (result == ReadResult::NotRegularFile && source == Source::UserFile) {
        // A directory or a device where the user additions file should be
        // is passed over like a missing file, and never saved over.
        userFileSkipped = true;
        messages.ShowMessage(FillArgument(StringText(notRegularFileSkipped), path),
                             MessageButtons::Ok, MessageIcon::Exclamation);
        return true;
    }
    if (result == ReadResult::Ok) {
        try {
            ReadRecords(bytes, source);
            return true;
        } catch (const ArchiveError&) {
        } catch (const std::bad_alloc&) {
        }
    }
    messages.ShowMessage(FillArgument(StringText(shipped ? cannotRead : cannotReadNamedFile), path), MessageButtons::Ok,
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
    saveCancelled = false;
    profile.WriteInt("Previous", "Last Category", activePage);
    if (const CategoryPage* page = GetCategory(activePage))
        profile.WriteString("Previous", lastCategoryNameKey, page->name);
    if (!dataChanged) return true;
    if (messages.ShowMessage(StringText(confirmUpdate), MessageButtons::YesNo,
                             MessageIcon::Question) != MessageAnswer::Yes)
        return true;
    const bool userOnly = !locations.userFileIsMain;
    const std::string path = SavedFile();
    if (path.empty() || (userOnly && userFileSkipped)) {
        ReportFailure({WriteResult::OpenFailed, path});
        return false;
    }
    ReplaceOptions options;
    options.backupPath = BackupPath(path);
    options.followOwnLink = true;
    options.lockWait = lockWait;
    while (true) {
        ReplaceOutcome outcome;
        try {
            std::vector<std::uint8_t> bytes = WriteDatabaseBytes(pages, userOnly);
            if (userOnly && !locations.directoryToCreate.empty())
                files->CreateDirectories(locations.directoryToCreate);
            options.expected = &savedSnapshot;
            outcome = ReplaceWaitingForLock(path, bytes, options);
            if (outcome.result == WriteResult::Ok) {
                savedSnapshot = outcome.written;
                savedBytes = std::move(bytes);
                return true;
            }
        } catch (const ArchiveError&) {
            outcome = {WriteResult::WriteFailed, path};
        }
        if (outcome.result == WriteResult::Locked) {
            if (messages.ShowMessage(FillArgument(StringText(WriteFailureMessage(outcome.result)), path),
                                     MessageButtons::RetryCancel,
                                     MessageIcon::Exclamation) == MessageAnswer::Retry)
                continue;
            saveCancelled = true;
            return false;
        }
        if (outcome.result == WriteResult::Changed) {
            if (!ResolveChange(path, outcome, userOnly)) {
                saveCancelled = true;
                return false;
            }
            continue;
        }
        ReportFailure(outcome);
        return false;
    }
}

bool CategorySheet::ResolveChange(const std::string& path, const ReplaceOutcome& outcome,
                                  bool userOnly) {
    const std::string question = FillArguments(StringText(changedOnDisk), path,
                                               NextConflictName(*files, path));
    const MessageAnswer answer =
        messages.ShowMessage(question, MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer != MessageAnswer::Yes && answer != MessageAnswer::No) return false;
    std::vector<std::uint8_t> kept = outcome.current;
    if (answer == MessageAnswer::Yes) {
        try {
            // No file when this program read it: everything of theirs is new.
            CategoryList base = savedBytes.empty() ? CategoryList{} : ReadDatabaseBytes(savedBytes);
            CategoryList theirs = ReadDatabaseBytes(outcome.current);
            CategoryList lost = MergeSavedChanges(
                pages, base, theirs, userOnly,
                [this](std::unique_ptr<CategoryPage> category) { InsertCategory(std::move(category)); });
            kept = lost.empty() ? std::vector<std::uint8_t>{} : WriteDatabaseBytes(lost, false);
        } catch (const ArchiveError&) {
            // What cannot be read cannot be merged: it is kept whole.
        }
    }
    if (!kept.empty()) {
        const std::string conflict = KeepConflictFile(*files, path, kept);
        if (conflict.empty()) {
            ReportFailure({WriteResult::WriteFailed, NextConflictName(*files, path)});
            return false;
        }
        messages.ShowMessage(FillArgument(StringText(conflictKept), conflict), MessageButtons::Ok,
                             MessageIcon::Information);
    }
    // The other program's version is now the one this save replaces.
    savedBytes = outcome.current;
    savedSnapshot = outcome.currentSnapshot;
    return true;
}

ReplaceOutcome CategorySheet::ReplaceWaitingForLock(const std::string& path, std::span<const std::uint8_t> bytes,
                                                    ReplaceOptions options) {
    if (!whileLockWaits || lockSlice <= std::chrono::milliseconds(0) || lockSlice >= lockWait)
        return ReplaceFileSafely(*files, path, bytes, options);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + lockWait;
    bool waited = false;
    ReplaceOutcome outcome;
    while (true) {
        options.lockWait = std::min(lockSlice, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::max(deadline - Clock::now(), Clock::duration::zero())));
        outcome = ReplaceFileSafely(*files, path, bytes, options);
        if (outcome.result != WriteResult::Locked || Clock::now() >= deadline) break;
        waited = true;
        whileLockWaits(path);
    }
    if (waited && lockWaitOver) lockWaitOver();
    return outcome;
}

void CategorySheet::ReportFailure(const ReplaceOutcome& outcome) {
    messages.ShowMessage(FillArgument(StringText(WriteFailureMessage(outcome.result)),
                                      outcome.failedFile),
                         MessageButtons::Ok, MessageIcon::None);
}

void CategorySheet::WriteSelections() {
    for (const auto& page : pages) page->WriteRememberedSelection(profile);
}

int CategorySheet::FirstPage(int lastCategory) const {
    return lastCategory >= 0 && lastCategory < GetCategoryCount() ? lastCategory : 0;
}

int CategorySheet::FirstPage(int lastCategory, std::string_view lastName, std::string_view firstStartName) const {
    auto position = [this](std::string_view name) {
        for (int i = 0; i < GetCategoryCount(); ++i)
            if (pages[static_cast<std::size_t>(i)]->name == name) return i;
        return -1;
    };
    // The name wins over the index, which moves when categories are added
    // before it.
    if (!lastName.empty())
        if (const int found = position(lastName); found >= 0) return found;
    if (!lastName.empty() || profile.GetString("Previous", "Last Category").has_value())
        return FirstPage(lastCategory);
    // Nothing remembered: the first start.
    const int first = position(firstStartName);
    return first >= 0 ? first : 0;
}

}  // namespace kestu
