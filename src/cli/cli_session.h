// One run of tovix-cli on the database: settings, interpreter, converter and the loaded categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>
#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "cli/stderr_messages.h"
#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/app_settings.h"
#include "database/category_sheet.h"
#include "database/database_file.h"
#include "database/file_locations.h"
#include "database/profile_store.h"
#include "expression/expression_engine.h"
#include "quantity/category_metadata.h"
#include "quantity/named_value_pair.h"
#include "quantity/unit_resolver.h"
#include "rates/currency_table.h"
#include "rates/rate_table.h"

namespace kestu {

// The units a FROM and a TO argument stand for. For a FROM that is a named
// value, TO may instead name a System/Group of its category: `to` is then
// null and `toGroup` holds that name.
struct UnitPair {
    const CategoryPage* category = nullptr;
    const Unit* from = nullptr;
    const Unit* to = nullptr;
    std::string toGroup;
    // The units made for composed FROM or TO sides, which `from` and `to`
    // then point to; the message when the lookup failed otherwise.
    std::shared_ptr<Unit> madeFrom;
    std::shared_ptr<Unit> madeTo;
    std::string error;
};

// Resolved: the resolver answered with a message of its own in `error`.
enum class PairLookup { Found, UnknownFrom, UnknownTo, NoCommonCategory, Resolved };

// Makes every CliSession destroyed from now on leave its database, name
// index and resolver in memory instead of freeing them piece by piece: the
// process is about to end, and the system takes its memory back whole.
// Only tovix-cli's own main calls it, and only in release builds; tests and
// sanitizer builds free everything, so leak checks keep working.
void LeaveSessionDataAtExit();

// Everything a command that works on the units needs, built in the order the
// desktop program builds it: the settings first, then the interpreter with
// its globals, then the database. The command line never writes the
// database or the settings: the sheet gets a profile of its own that is
// never written, and SaveDatabase is never called.
class CliSession {
public:
    explicit CliSession(const CliOptions& options);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;
    ~CliSession();

    // Reads the main data file and merges the user additions file. False
    // after message 350 or 351 has been printed.
    bool LoadDatabase();
    // True once LoadDatabase has read the whole database (not a skim).
    bool Loaded() const { return sheet_ != nullptr; }

    // LoadDatabase and then FindPair, with the same messages and answers,
    // but when no user additions file is to be merged only the categories
    // that can hold FROM are built. False after message 350 or 351.
    bool LoadAndFindPair(const std::string& from, const std::string& to, UnitPair& pair,
                         PairLookup& lookup);

    // FROM and TO as the resolver reads them (names as typed, composed
    // units), in the category it chooses; a named-value FROM with a TO that
    // is a System/Group of its category when no unit answers to TO.
    PairLookup FindPair(const std::string& from, const std::string& to, UnitPair& pair);
    // False, with `error` set, when --category names no category of the
    // loaded database.
    bool CategoryKnown(std::string& error) const;
    // The resolver over the loaded categories, restricted by --category;
    // nullptr with `error` set when --category names no category.
    const UnitResolver* Resolver(std::string& error);
    // The message for a lookup that failed.
    static std::string PairError(PairLookup lookup, const std::string& from, const std::string& to);
    static std::string PairError(PairLookup lookup, const UnitPair& pair, const std::string& from,
                                 const std::string& to);

    // The answer for a named-value FROM: the first name of TO, or of the
    // first unit of TO's System/Group, whose factor key equals FROM's
    // ignoring case; NoConversionText() when there is none.
    static std::string NamedValueAnswer(const UnitPair& pair);

    const CategorySheet& Sheet() const { return *sheet_; }

    // Calls `read` with the main data file's image and its path, for a
    // command that reads the units' names only, and gives what it returns:
    // false, and `read` not called, when the loaded sheet would hold more
    // than that file (user additions, the Currency category) or the file
    // cannot be mapped. `read` gives false for an image that does not read.
    bool ReadMainFileImage(
        const std::function<bool(std::span<const std::uint8_t> bytes, const std::string& path)>& read) const;

    // The rates the Currency category is made from; nothing with --rates
    // none, before the first update, or when the rates file was refused.
    const std::optional<RateTable>& Rates() const { return rates_; }
    // Prints the rates' description line (and age) on standard error the
    // first time an answer of the pair's category comes from the rates.
    void NoteCurrencyAnswer(const UnitPair& pair);
    // After a failed lookup: when a name that was not found is a currency
    // and there are no rates yet, says how to get them.
    void HintAtRates(const std::string& from, const std::string& to);

    StderrMessages messages;
    FormatOptions format;
    ExpressionEngine engine;
    InterpreterGlobals globals;
    UnitConverter converter;

private:
    CliSession(const CliOptions& options, const AppSettings& settings);
    // True when the full load would find no user additions file to merge.
    bool NoUserAdditions() const;
    // FindPair for two names both found as written, without the resolver.
    bool ExactPair(const std::string& from, const std::string& to, UnitPair& pair);
    // True when the metadata marks the category as answering only when named
    // with --category.
    bool NamedOnly(const std::string& category);
    // True when the metadata gives both categories dimensions, and they differ.
    bool DimensionsDiffer(const std::string& first, const std::string& second);
    // Takes --category as the name of the category it matches with letter
    // case aside, when no category has it exactly.
    void MatchCategoryName();
    // "unknown category 'lenght' (did you mean: Length?)"
    std::string UnknownCategoryMessage() const;
    // The pair of `pairs` (found as written, in page order) that the
    // resolver's rule chooses.
    std::size_t ChoosePair(const std::vector<UnitPair>& pairs);
    // The lookup of LoadAndFindPair from a skim of the main data file;
    // nothing when the skim cannot stand for the full load.
    std::optional<PairLookup> SkimAndFindPair(const std::string& from, const std::string& to,
                                              UnitPair& pair);

    void AddCurrencyCategory(CategorySheet& sheet);
    // True when the Currency category would hold FROM or TO.
    bool CurrencyHolds(const std::string& from, const std::string& to);

    bool useRates_ = true;
    bool ratesMissing_ = false;
    bool currencyNoted_ = false;
    std::optional<RateTable> rates_;
    std::optional<CurrencyTable> currencies_;
    std::unique_ptr<CategoryPage> currencyProbe_;
    const CurrencyTable& Currencies();

    // The metadata file beside the main data file, read at the first need;
    // null when it is missing, damaged or built for another database (the
    // last said once on standard error). Unchecked: its stamp not yet
    // compared with the database's, for an answer that stands either way.
    const CategoryMetadataTable* UncheckedMetadata();
    const CategoryMetadataTable* Metadata();
    void NoteForeignMetadata();
    // The stamp of the main data file, worked out at the first need: both
    // files beside it are checked against it.
    const std::optional<DatabaseStamp>& DatabaseStampOnce();
    std::optional<std::optional<DatabaseStamp>> databaseStamp_;
    bool metadataRead_ = false;
    bool metadataChecked_ = false;
    std::optional<CategoryMetadataTable> metadata_;
    std::optional<std::vector<std::string>> namedOnly_;
    std::unique_ptr<UnitResolver> resolver_;
    std::optional<std::string> category_;
    MeasurementRegion region_ = MeasurementRegion::None;
    DatabaseLocations locations_;
    ProfileStore sheetProfile_;
    std::unique_ptr<CategorySheet> sheet_;
    // The categories SkimAndFindPair built, in `pages` order.
    CategoryList skimmedPages_;
};

// The format options of the command line: the settings' digits and
// switches, changed by the options, with "." as decimal point and "," as
// thousands separator whatever the locale, so that scripts read the same
// text everywhere.
FormatOptions CliFormatOptions(const AppSettings& settings, const CliOptions& options);

// The settings the command line starts from: those of the --settings file,
// or of the desktop program's own settings file; the defaults where the file
// or a key is absent.
AppSettings ReadCliSettings(const CliOptions& options);

}  // namespace kestu
