// Loading the desktop program's database read only, and turning typed texts into launcher results.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/launcher_answers.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "database/app_settings.h"
#include "database/file_operations.h"
#include "database/locale_strings.h"
#include "page/category_texts.h"
#include "page/unit_texts.h"
#include "platform/qt/icon_library.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_language.h"
#include "quantity/measurement_region.h"
#include "quantity/unit_name_translations.h"
#include "rates/currency_category.h"
#include "rates/currency_table.h"
#include "rates/rates_file.h"

namespace kestu {

namespace {

// The desktop program keeps its language choice under these keys of its
// settings file.
constexpr const char* languageSection = "Options";
constexpr const char* languageKey = "Language";

}  // namespace

LauncherAnswers::LauncherAnswers(FileEnvironment environment) : environment_(std::move(environment)) {}

LauncherAnswers::~LauncherAnswers() = default;

bool LauncherAnswers::Load() {
    // Numbers are shown with the desktop's decimal point and grouping, as
    // the desktop program shows them, and read with "." inside.
    const LocaleStrings locale = CaptureLocale("");
    format_.decimalPoint = locale.decimalPoint;
    format_.thousandsSeparator = locale.thousandsSeparator;
    globals_ = DefineInterpreterGlobals(engine_);
    converter_ = std::make_unique<UnitConverter>(engine_, capture_, format_, globals_);

    // The settings are only read: the store writes on destruction only
    // what was changed, and nothing here changes them.
    const ProfileStore profile(SettingsFilePath(environment_));
    const AppSettings settings = ReadAppSettings(profile);
    ApplyDisplaySettings(settings, format_);
    InstallUiLanguage(ChooseLanguage(ToQString(profile.GetString(languageSection, languageKey, "")),
                                     [](const char* name) { return qEnvironmentVariable(name); }),
                      TranslationDirectories(ToQString(environment_.executableDirectory),
                                             ToQString(environment_.installedDataDirectory)));
    categoryIconFolder_ = QDir(ToQString(environment_.installedDataDirectory)).filePath(QStringLiteral("icons/categories"));

    LocalFileOperations files;
    DatabaseLocations locations = LocateDatabase(environment_, files, settings.userAdditionsFile);
    // A user additions folder that does not exist yet is the desktop
    // program's to make.
    locations.directoryToCreate.clear();
    metadata_ = LoadCategoryMetadata(locations.mainDataFile);
    unitNames_ = LoadUnitNameTranslations(locations.mainDataFile, environment_);
    sheet_ = std::make_unique<CategorySheet>(capture_, sheetProfile_, std::move(locations));
    sheet_->writeSelectionsOnClose = false;
    sheet_->addGeneratedCategories = [this](CategorySheet& sheet) {
        LocalFileOperations rateFiles;
        RatesFileReading reading = ReadRatesFile(rateFiles, RatesFilePath(environment_));
        if (!reading.table) return;
        PlaceCurrencyCategory(sheet, MakeCurrencyCategory(*reading.table, LoadCurrencyTable(environment_, rateFiles),
                                                          TodayUtc()));
    };
    {
        const MessageCapture::Quiet quiet(capture_);
        if (!sheet_->LoadDatabase()) {
            sheet_.reset();
            return false;
        }
    }
    resolver_ = std::make_unique<UnitResolver>(sheet_->pages, metadata_ ? &*metadata_ : nullptr);
    // Questions in German, French and Spanish, whatever the desktop's language.
    AddTranslatedNames(*resolver_, sheet_->pages, unitNames_);
    // The desktop program's measurement region (as the system says: the
    // locale's territory) decides first among the national forms of a bare
    // name, as in the program's own search field.
    resolver_->SetRegion(RegionOfEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MEASUREMENT"), std::getenv("LANG")));
    reading_ = std::make_unique<QuestionReading>(*resolver_, *converter_);
    // A reading names its units as the desktop program's lists do.
    reading_->NameUnitsWith([this](const Unit& unit) {
        const UnitNameTranslation* translated = ShownTranslation(&unitNames_, unit);
        return translated != nullptr ? translated->name : unit.GetName(0, false);
    });
    return true;
}

std::vector<LauncherResult> LauncherAnswers::Results(std::string_view text) {
    std::vector<LauncherResult> results;
    if (reading_ == nullptr) return results;
    for (const QuestionAnswer& answer : AnswerReadings(*reading_, capture_, text, resultLimit))
        results.push_back(Describe(answer));
    return results;
}

std::optional<LauncherResult> LauncherAnswers::Result(const QString& id) {
    const std::vector<LauncherResult> results = Results(ToStdString(id));
    for (const LauncherResult& result : results)
        if (result.id == id) return result;
    return std::nullopt;
}

LauncherResult LauncherAnswers::Describe(const QuestionAnswer& answer) const {
    LauncherResult result;
    result.id = ToQString(answer.question);
    result.name = ToQString(answer.answer);
    result.relevance = answer.relevance;
    result.description = ToQString(answer.reading);
    if (answer.category != nullptr) {
        const CategoryPage& category = *answer.category;
        const QString joined = QCoreApplication::translate("LauncherAnswers", "%1 · %2");
        result.description = joined.arg(result.description, TranslatedCategoryName(category));
        // The Currency category's description says which rates, of which day.
        if (category.generated != 0 && !category.description.empty())
            result.description = joined.arg(result.description, ToQString(category.description));
        result.iconFile = IconFileOf(category);
    }
    return result;
}

QString LauncherAnswers::IconFileOf(const CategoryPage& category) const {
    if (!IsBuiltinIconFile(category.iconFile)) {
        const QFileInfo file(ToQString(category.iconFile));
        return file.isAbsolute() && file.isFile() ? file.filePath() : QString();
    }
    // The built-in set is installed as files named "NNN-slug.svg".
    if (category.iconIndex <= 0) return {};
    const QString prefix = QStringLiteral("%1-").arg(category.iconIndex, 3, 10, QLatin1Char('0'));
    const QStringList found =
        QDir(categoryIconFolder_).entryList({prefix + QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : QDir(categoryIconFolder_).filePath(found.first());
}

}  // namespace kestu
