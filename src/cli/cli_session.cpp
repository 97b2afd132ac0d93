// Settings, interpreter and database of one tovix-cli run, and the lookup of FROM and TO.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "database/archive.h"
#include "database/database_skim.h"
#include "database/file_locations.h"
#include "database/file_operations.h"
#include "database/mapped_file.h"
#include "database/text_operations.h"
#include "database/windows1252.h"
#include "quantity/name_forms_file.h"
#include "cli/cli_output.h"
#include "platform/string_table.h"
#include "quantity/measurement_region.h"
#include "quantity/name_forms.h"
#include "quantity/named_value_pair.h"
#include "quantity/pair_choice.h"
#include "quantity/unit_name_translations.h"
#include "rates/currency_category.h"
#include "rates/rates_file.h"

namespace kestu {

namespace {

bool leaveDataAtExit = false;

constexpr const char* foreignMetadataNote =
    "%1 was built for another database and is ignored: composed units are unavailable "
    "until 'tovix-cli db build' writes it again";
constexpr int notRegularFile = 495;

bool ConvertsByFactor(const Unit& from, const Unit& to) {
    return from.useExpressions == 0 && to.useExpressions == 0 && from.numeric != 0 && to.numeric != 0;
}

// The folders of this process, worked out once: a run of tovix-cli is one
// command, and the settings, the database and the rates each ask for them.
// --region, else KESTU_REGION, else none: so that scripts give the same
// answers in every locale. A KESTU_REGION of no region is said, not guessed.
MeasurementRegion CliRegion(const CliOptions& options) {
    if (options.region) return *options.region;
    const char* variable = std::getenv("KESTU_REGION");
    if (variable == nullptr || *variable == '\0') return MeasurementRegion::None;
    if (const std::optional<MeasurementRegion> region = ParseRegion(variable)) return *region;
    PrintError(std::string("KESTU_REGION takes us, uk or metric, not '") + variable + "'; no region is used");
    return MeasurementRegion::None;
}

const FileEnvironment& CliEnvironment() {
    static const FileEnvironment environment = ProcessFileEnvironment();
    return environment;
}

DatabaseLocations CliLocations(const CliOptions& options, const AppSettings& settings) {
    const FileEnvironment& environment = CliEnvironment();
    LocalFileOperations files;
    DatabaseLocations locations =
        LocateDatabase(environment, files, options.userPath.value_or(settings.userAdditionsFile));
    // A file named on the command line is taken as it stands, relative to
    // the current directory like any other argument.
    if (options.userPath && !locations.userAdditionsFile.empty() && !locations.userFileIsMain)
        locations.userAdditionsFile = *options.userPath;
    if (options.databasePath) {
        locations.mainDataFile = *options.databasePath;
        locations.mainFileNamed = true;
    }
    locations.directoryToCreate.clear();
    return locations;
}

}  // namespace

AppSettings ReadCliSettings(const CliOptions& options) {
    const std::string path = options.settingsPath.value_or(SettingsFilePath(CliEnvironment()));
    // The store is only read: it writes on destruction only what was changed.
    const ProfileStore profile(path);
    if (profile.SkippedNotRegular())
        WriteErrorLine(FillArgument(StringText(notRegularFile), path));
    return ReadAppSettings(profile);
}

FormatOptions CliFormatOptions(const AppSettings& settings, const CliOptions& options) {
    FormatOptions format;
    format.significantDigits = options.digits.value_or(settings.significantDigits);
    format.showAbbreviations = options.noAbbreviations ? 0 : settings.showAbbreviations;
    format.showAlternativeFormat = options.noAlternatives ? 0 : settings.showAlternativeFormat;
    format.useThousandsSeparators = options.noGrouping ? 0 : settings.useThousandsSeparators;
    format.useDecimalSeparators = options.noGrouping ? 0 : settings.useDecimalSeparators;
    format.decimalPoint = ".";
    format.thousandsSeparator = ",";
    // Asked-for digits apply to currency amounts too.
    format.useFixedDecimals = options.digits || settings.currencySignificantDigits != 0 ? 0 : 1;
    return format;
}

void LeaveSessionDataAtExit() { leaveDataAtExit = true; }

CliSession::CliSession(const CliOptions& options) : CliSession(options, ReadCliSettings(options)) {}

CliSession::~CliSession() {
    if (!leaveDataAtExit) return;
    // Freeing a loaded database unit by unit cost a one-shot run as much as
    // a tenth of its instructions, for memory the process gives back anyway.
    static_cast<void>(resolver_.release());
    static_cast<void>(sheet_.release());
    for (auto& page : skimmedPages_) static_cast<void>(page.release());
}

CliSession::CliSession(const CliOptions& options, const AppSettings& settings)
    : format(CliFormatOptions(settings, options)),
      engine(messages),
      globals(DefineInterpreterGlobals(engine)),
      converter(engine, messages, format, globals),
      useRates_(!options.noRates),
      category_(options.category),
      region_(CliRegion(options)),
      locations_(CliLocations(options, settings)) {
    if (!useRates_) return;
    LocalFileOperations files;
    RatesFileReading reading = ReadRatesFile(files, RatesFilePath(CliEnvironment()));
    ratesMissing_ = reading.missing;
    if (!reading.error.empty()) PrintError(reading.error + "; the Currency category is left out");
    rates_ = std::move(reading.table);
}

const CurrencyTable& CliSession::Currencies() {
    if (!currencies_) {
        LocalFileOperations files;
        currencies_ = LoadCurrencyTable(CliEnvironment(), files);
    }
    return *currencies_;
}

void CliSession::AddCurrencyCategory(CategorySheet& sheet) {
    if (!rates_) return;
    if (PlaceCurrencyCategory(sheet, MakeCurrencyCategory(*rates_, Currencies(), TodayUtc())) ==
        CurrencyPlacement::UserCategoryWins)
        PrintError(UserCurrencyCategoryNote());
}

bool CliSession::CurrencyHolds(const std::string& from, const std::string& to) {
    if (!rates_) return false;
    if (currencyProbe_ == nullptr) currencyProbe_ = MakeCurrencyCategory(*rates_, Currencies(), TodayUtc());
    return currencyProbe_->FindUnit(from, true) != nullptr || currencyProbe_->FindUnit(to, true) != nullptr;
}

void CliSession::NoteCurrencyAnswer(const UnitPair& pair) {
    if (currencyNoted_ || pair.category == nullptr || pair.category->generated == 0) return;
    currencyNoted_ = true;
    WriteErrorLine(pair.category->description);
}

void CliSession::HintAtRates(const std::string& from, const std::string& to) {
    if (!useRates_ || !ratesMissing_) return;
    const CurrencyTable& currencies = Currencies();
    for (const std::string* name : {&from, &to}) {
        const std::string trimmed = TrimText(*name).value_or(std::string());
        bool known = currencies.count(trimmed) != 0;
        for (const auto& [code, info] : currencies) known = known || info.name == trimmed;
        if (known) {
            PrintError("there are no currency rates yet: run 'tovix-cli rates update' to download them");
            return;
        }
    }
}

bool CliSession::LoadDatabase() {
    sheet_ = std::make_unique<CategorySheet>(messages, sheetProfile_, locations_);
    sheet_->writeSelectionsOnClose = false;
    sheet_->addGeneratedCategories = [this](CategorySheet& sheet) { AddCurrencyCategory(sheet); };
    if (!sheet_->LoadDatabase()) return false;
    // The command line never edits a unit, so every lookup by name may come
    // from a table.
    for (const auto& page : sheet_->pages) page->FixUnits();
    MatchCategoryName();
    return true;
}

const CategoryMetadataTable* CliSession::UncheckedMetadata() {
    if (!metadataRead_) {
        metadataRead_ = true;
        MetadataFileState state = MetadataFileState::Read;
        metadata_ = ReadCategoryMetadataFile(locations_.mainDataFile, &state);
        if (state == MetadataFileState::Foreign) NoteForeignMetadata();
    }
    return metadata_ ? &*metadata_ : nullptr;
}

const CategoryMetadataTable* CliSession::Metadata() {
    if (UncheckedMetadata() != nullptr && !metadataChecked_) {
        metadataChecked_ = true;
        if (DatabaseStampOnce() != metadata_->stamp) {
            metadata_.reset();
            NoteForeignMetadata();
        }
    }
    return metadata_ ? &*metadata_ : nullptr;
}

const std::optional<DatabaseStamp>& CliSession::DatabaseStampOnce() {
    if (!databaseStamp_) databaseStamp_ = StampOfFile(locations_.mainDataFile);
    return *databaseStamp_;
}

void CliSession::NoteForeignMetadata() {
    // Said at most once: the file is read once, and its stamp checked once.
    PrintError(FillArgument(foreignMetadataNote, MetadataPathFor(locations_.mainDataFile)));
}

bool CliSession::DimensionsDiffer(const std::string& first, const std::string& second) {
    // Without the metadata no dimensions differ, so the answer "the same"
    // (or "not known") stands whether or not the file belongs to this
    // database; only "they differ" needs its stamp checked.
    auto differ = [&](const CategoryMetadataTable* table) {
        if (table == nullptr) return false;
        const CategoryMetadata* one = table->Find(first);
        const CategoryMetadata* other = table->Find(second);
        return one != nullptr && other != nullptr && one->dimension && other->dimension &&
               !(*one->dimension == *other->dimension);
    };
    return differ(UncheckedMetadata()) && differ(Metadata());
}

bool CliSession::NamedOnly(const std::string& category) {
    // The whole table answers when it is read already; otherwise only the
    // marks are taken from the file.
    if (metadataRead_) return IsNamedOnly(UncheckedMetadata(), category) && IsNamedOnly(Metadata(), category);
    if (!namedOnly_) namedOnly_ = LoadNamedOnlyCategories(locations_.mainDataFile);
    if (std::find(namedOnly_->begin(), namedOnly_->end(), category) == namedOnly_->end()) return false;
    // A mark counts only in a metadata file built for this database, which
    // takes reading the whole file and checking its stamp.
    return IsNamedOnly(Metadata(), category);
}

bool CliSession::ExactPair(const std::string& from, const std::string& to, UnitPair& pair) {
    // Both names as written: the resolver would choose among exactly these
    // categories, by the same rule, so its name index is not needed. A name
    // the region or the national forms may read otherwise is left to it.
    if (ReadsAsNationalForm(from, region_) || ReadsAsNationalForm(to, region_)) return false;
    std::vector<UnitPair> pairs;
    for (const auto& page : sheet_->pages) {
        if (category_ ? page->name != *category_ : NamedOnly(page->name)) continue;
        const Unit* fromUnit = page->FindUnit(from, true);
        const Unit* toUnit = fromUnit == nullptr ? nullptr : page->FindUnit(to, true);
        if (toUnit == nullptr) continue;
        pairs.push_back(UnitPair{page.get(), fromUnit, toUnit, {}, {}, {}, {}});
        // Once the rule's choice converts by factor, no later category can
        // take its place.
        const UnitPair& chosen = pairs[ChoosePair(pairs)];
        if (ConvertsByFactor(*chosen.from, *chosen.to)) break;
    }
    if (pairs.empty()) return false;
    pair = pairs[ChoosePair(pairs)];
    return true;
}

std::size_t CliSession::ChoosePair(const std::vector<UnitPair>& pairs) {
    // Every pair here was found as written, at the first step on each side.
    std::vector<CategoryChoice> choices;
    for (const UnitPair& found : pairs)
        choices.push_back({found.category, 2, ConvertsByFactor(*found.from, *found.to)});
    return ChooseCategory(choices, [this](const CategoryPage& first, const CategoryPage& second) {
        return DimensionsDiffer(first.name, second.name);
    });
}

bool CliSession::CategoryKnown(std::string& error) const {
    if (!category_) return true;
    for (const auto& page : sheet_->pages)
        if (page->name == *category_) return true;
    error = UnknownCategoryMessage();
    return false;
}

void CliSession::MatchCategoryName() {
    // --category is matched as the search matches names: letter case and
    // separators aside ("length", "DATA STORAGE"). The exact name wins.
    if (!category_) return;
    for (const auto& page : sheet_->pages)
        if (page->name == *category_) return;
    const std::string wanted = FoldForSearch(*category_);
    for (const auto& page : sheet_->pages)
        if (FoldForSearch(page->name) == wanted) {
            category_ = page->name;
            return;
        }
}

std::string CliSession::UnknownCategoryMessage() const {
    std::vector<std::string> names;
    for (const auto& page : sheet_->pages)
        if (std::find(names.begin(), names.end(), page->name) == names.end()) names.push_back(page->name);
    const std::vector<std::string> close = ClosestNames(*category_, names, 5);
    std::string message = "unknown category '" + *category_ + "'";
    for (std::size_t i = 0; i < close.size(); ++i)
        message += (i == 0 ? " (did you mean: " : ", ") + close[i] + (i + 1 == close.size() ? "?)" : "");
    return message;
}

const UnitResolver* CliSession::Resolver(std::string& error) {
    if (!resolver_) {
        resolver_ = std::make_unique<UnitResolver>(sheet_->pages, Metadata());
        // The forms of the main data file's names, as db build worked them
        // out; a file that is missing or does not match leaves them to be
        // worked out here.
        if (const std::optional<DatabaseStamp>& stamp = DatabaseStampOnce())
            resolver_->UseNameForms(NameFormsFile::Open(locations_.mainDataFile, *stamp));
        // The names of every language are read in every locale: the
        // answers stay English, the questions need not be. Their files are
        // read only when a lookup first compares them, which a run whose
        // names are all found as written never does, and the names worked
        // out only for a lookup they may answer.
        AddTranslatedNamesWhenNeeded(*resolver_, sheet_->pages, locations_.mainDataFile, CliEnvironment());
        if (category_) resolver_->RestrictTo(*category_);
        resolver_->SetRegion(region_);
    }
    if (category_ && resolver_->Restriction() == nullptr) {
        error = UnknownCategoryMessage();
        return nullptr;
    }
    return resolver_.get();
}

PairLookup CliSession::FindPair(const std::string& from, const std::string& to, UnitPair& pair) {
    if (ExactPair(from, to, pair)) return PairLookup::Found;
    if (Resolver(pair.error) == nullptr) return PairLookup::Resolved;
    PairResolution resolution = resolver_->ResolvePair(from, to, converter);
    if (resolution.error == ResolveError::None) {
        pair = UnitPair{resolution.category, resolution.from.unit, resolution.to.unit, {},
                        resolution.from.made, resolution.to.made, {}};
        return PairLookup::Found;
    }
    // A named value's TO may be a System/Group of its category instead.
    if (const std::optional<NamedValuePair> named = ResolveNamedValue(*resolver_, converter, from, to)) {
        if (named->error == ResolveError::None) {
            pair = UnitPair{named->category, named->from, named->to, named->toGroup, {}, {}, {}};
            return PairLookup::Found;
        }
        // Several named values that each answer TO are refused like any
        // other ambiguous name.
        if (named->error == ResolveError::Ambiguous) {
            pair.error = named->message;
            return PairLookup::Resolved;
        }
    }
    pair.error = resolution.message;
    return PairLookup::Resolved;
}

bool CliSession::LoadAndFindPair(const std::string& from, const std::string& to, UnitPair& pair,
                                 PairLookup& lookup) {
    // The skim knows only the main data file; a pair the rates may answer
    // takes the full load, which adds the Currency category.
    if (CurrencyHolds(from, to)) {
        if (!LoadDatabase()) return false;
        lookup = FindPair(from, to, pair);
        return true;
    }
    if (std::optional<PairLookup> skimmed = SkimAndFindPair(from, to, pair)) {
        lookup = *skimmed;
        return true;
    }
    if (!LoadDatabase()) return false;
    lookup = FindPair(from, to, pair);
    return true;
}

bool CliSession::NoUserAdditions() const {
    if (locations_.userAdditionsFile.empty() || locations_.userFileIsMain) return true;
    LocalFileOperations files;
    std::vector<std::uint8_t> userBytes;
    return files.ReadFile(locations_.userAdditionsFile, userBytes) == ReadResult::OpenFailed;
}

bool CliSession::ReadMainFileImage(
    const std::function<bool(std::span<const std::uint8_t> bytes, const std::string& path)>& read) const {
    // The loaded sheet would hold more than the main data file: the units
    // of the user additions file, or the Currency category of the rates.
    if (rates_ || !NoUserAdditions()) return false;
    const MappedFile mainFile(locations_.mainDataFile);
    if (!mainFile.Mapped()) return false;
    return read(mainFile.Bytes(), locations_.mainDataFile);
}

std::optional<PairLookup> CliSession::SkimAndFindPair(const std::string& from, const std::string& to,
                                                      UnitPair& pair) {
    // Whatever the user additions file would merge could change the answer,
    // so the skim stands in only where the full load would find no such
    // file to open.
    if (!NoUserAdditions()) return std::nullopt;
    // A main data file that cannot be mapped (missing, empty, not a regular
    // file) is left to the full load, which reports what is wrong with it.
    const MappedFile mainFile(locations_.mainDataFile);
    if (!mainFile.Mapped()) return std::nullopt;
    const std::span<const std::uint8_t> bytes = mainFile.Bytes();
    std::optional<std::vector<SkimmedCategory>> skimmed = SkimDatabase(bytes, from, to);
    if (!skimmed) return std::nullopt;

    // `pages` holds the categories stably ordered by their upper-cased
    // names; the skimmed ones keep that order among themselves.
    std::vector<std::pair<std::string, const SkimmedCategory*>> order;
    order.reserve(skimmed->size());
    for (const SkimmedCategory& category : *skimmed)
        order.emplace_back(UpperCase(category.name), &category);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });

    // Only a pair that both names find as written is settled here: the
    // categories holding both are built, and among them one where both
    // convert by factor comes before page order. Everything else (a FROM
    // only, other spellings, composed units) is left to the full load and
    // the resolver, which chooses the same way and explains a failure.
    if (category_ || ReadsAsNationalForm(from, region_) || ReadsAsNationalForm(to, region_)) return std::nullopt;
    const std::int32_t unitState = locations_.userFileIsMain ? UserAdded : MainFile;
    try {
        std::vector<UnitPair> pairs;
        for (const auto& entry : order) {
            if (!entry.second->hasFirst || !entry.second->hasSecond || NamedOnly(entry.second->name)) continue;
            // After a pair by expressions the rule takes a later category
            // only of another dimension: one of the same is not even read.
            if (!pairs.empty() && !DimensionsDiffer(pairs.front().category->name, entry.second->name)) continue;
            skimmedPages_.push_back(ReadSkimmedCategory(bytes, *entry.second, unitState));
            skimmedPages_.back()->FixUnits();
            const CategoryPage& category = *skimmedPages_.back();
            const Unit* fromUnit = category.FindUnit(from, true);
            const Unit* toUnit = category.FindUnit(to, true);
            if (fromUnit == nullptr || toUnit == nullptr) continue;
            pairs.push_back(UnitPair{&category, fromUnit, toUnit, {}, {}, {}, {}});
            // Once the rule's choice converts by factor, no later category
            // can take its place.
            const UnitPair& chosen = pairs[ChoosePair(pairs)];
            if (ConvertsByFactor(*chosen.from, *chosen.to)) break;
        }
        if (!pairs.empty()) {
            pair = pairs[ChoosePair(pairs)];
            return PairLookup::Found;
        }
    } catch (const ArchiveError&) {
        skimmedPages_.clear();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        skimmedPages_.clear();
        return std::nullopt;
    }
    skimmedPages_.clear();
    return std::nullopt;
}

std::string CliSession::PairError(PairLookup lookup, const UnitPair& pair, const std::string& from,
                                  const std::string& to) {
    if (lookup == PairLookup::Resolved) return pair.error;
    return PairError(lookup, from, to);
}

std::string CliSession::PairError(PairLookup lookup, const std::string& from, const std::string& to) {
    switch (lookup) {
        case PairLookup::Resolved: break;
        case PairLookup::UnknownFrom: return "unknown unit '" + from + "'";
        case PairLookup::UnknownTo: return "unknown unit '" + to + "'";
        case PairLookup::NoCommonCategory:
            return "'" + from + "' and '" + to + "' are not in the same category";
        case PairLookup::Found: break;
    }
    return {};
}

std::string CliSession::NamedValueAnswer(const UnitPair& pair) {
    const Unit* partner = NamedValuePartner(*pair.category, *pair.from, pair.to, pair.toGroup);
    return partner != nullptr ? partner->GetName(0, false) : NoConversionText();
}

}  // namespace kestu
