// Settings, interpreter and database of one tovix-cli run, and the lookup of FROM and TO.
#include "cli/cli_session.h"

#include "database/file_locations.h"
#include "database/file_operations.h"
#include "database/text_operations.h"
#include "database/windows1252.h"
#include "platform/string_table.h"

namespace kestu {

namespace {

constexpr int noConversionString = 305;

// True when one of the unit's "|" pieces of `systems` is `group` exactly.
bool InGroup(const Unit& unit, std::string_view group) {
    std::string_view systems = unit.systems;
    while (!systems.empty()) {
        const std::size_t bar = systems.find('|');
        if (systems.substr(0, bar) == group) return true;
        if (bar == std::string_view::npos) break;
        systems.remove_prefix(bar + 1);
    }
    return false;
}

bool CategoryHasGroup(const CategoryPage& category, std::string_view group) {
    for (const auto& unit : category.units) {
        if (InGroup(*unit, group)) return true;
    }
    return false;
}

DatabaseLocations CliLocations(const CliOptions& options, const AppSettings& settings) {
    const FileEnvironment environment = ProcessFileEnvironment();
    LocalFileOperations files;
    DatabaseLocations locations =
        LocateDatabase(environment, files, options.userPath.value_or(settings.userAdditionsFile));
    // A file named on the command line is taken as it stands, relative to
    // the current directory like any other argument.
    if (options.userPath && !locations.userAdditionsFile.empty() && !locations.userFileIsMain)
        locations.userAdditionsFile = *options.userPath;
    if (options.databasePath) locations.mainDataFile = *options.databasePath;
    locations.directoryToCreate.clear();
    return locations;
}

}  // namespace

const std::string& NoConversionText() {
    static const std::string text = [] {
        const std::string& table = StringText(noConversionString);
        return table.empty() ? std::string("No conversion available.") : table;
    }();
    return text;
}

AppSettings ReadCliSettings(const CliOptions& options) {
    const std::string path = options.settingsPath.value_or(SettingsFilePath(ProcessFileEnvironment()));
    // The store is only read: it writes on destruction only what was changed.
    const ProfileStore profile(path);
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
    return format;
}

CliSession::CliSession(const CliOptions& options) : CliSession(options, ReadCliSettings(options)) {}

CliSession::CliSession(const CliOptions& options, const AppSettings& settings)
    : format(CliFormatOptions(settings, options)),
      engine(messages),
      globals(DefineInterpreterGlobals(engine)),
      converter(engine, messages, format, globals),
      locations_(CliLocations(options, settings)) {}

bool CliSession::LoadDatabase() {
    sheet_ = std::make_unique<CategorySheet>(messages, sheetProfile_, locations_);
    return sheet_->LoadDatabase();
}

PairLookup CliSession::FindPair(const std::string& from, const std::string& to, UnitPair& pair) const {
    const std::string group = TrimText(to).value_or(std::string());
    bool sawFrom = false;
    bool sawTo = false;
    for (const auto& category : sheet_->pages) {
        const Unit* fromUnit = category->FindUnit(from, true);
        const Unit* toUnit = category->FindUnit(to, true);
        sawFrom = sawFrom || fromUnit != nullptr;
        sawTo = sawTo || toUnit != nullptr;
        if (fromUnit == nullptr) continue;
        if (toUnit != nullptr) {
            pair = UnitPair{category.get(), fromUnit, toUnit, {}};
            return PairLookup::Found;
        }
        if (fromUnit->numeric == 0 && !group.empty() && CategoryHasGroup(*category, group)) {
            pair = UnitPair{category.get(), fromUnit, nullptr, group};
            return PairLookup::Found;
        }
    }
    if (!sawFrom) return PairLookup::UnknownFrom;
    if (!sawTo) return PairLookup::UnknownTo;
    return PairLookup::NoCommonCategory;
}

std::string CliSession::PairError(PairLookup lookup, const std::string& from, const std::string& to) {
    switch (lookup) {
        case PairLookup::UnknownFrom: return "unknown unit '" + from + "'";
        case PairLookup::UnknownTo: return "unknown unit '" + to + "'";
        case PairLookup::NoCommonCategory:
            return "'" + from + "' and '" + to + "' are not in the same category";
        case PairLookup::Found: break;
    }
    return {};
}

std::string CliSession::NamedValueAnswer(const UnitPair& pair) {
    const std::string key = UpperCase(pair.from->factor);
    if (pair.to != nullptr)
        return UpperCase(pair.to->factor) == key ? pair.to->GetName(0, false) : NoConversionText();
    for (const auto& unit : pair.category->units) {
        if (InGroup(*unit, pair.toGroup) && UpperCase(unit->factor) == key) return unit->GetName(0, false);
    }
    return NoConversionText();
}

}  // namespace kestu
