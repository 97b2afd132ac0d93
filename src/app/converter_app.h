// The application object: start-up, the settings and shut-down of the desktop program.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>
#include <QStringList>

#include "app/about_dialog.h"
#include "app/database_preload.h"
#include "app/program_help.h"
#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/app_settings.h"
#include "database/file_locations.h"
#include "database/file_operations.h"
#include "database/profile_store.h"
#include "expression/expression_engine.h"
#include "page/page_context.h"
#include "platform/message_capture.h"
#include "quantity/category_metadata.h"
#include "quantity/measurement_region.h"
#include "quantity/unit_description_translations.h"
#include "quantity/unit_name_translations.h"

class QWidget;

namespace kestu {

class CategorySheetWidget;
class LoadingDialog;
class RatesUpdater;
class MessageDisplay;
class frame_c;

// Where the program runs and how it starts; the program takes it from the
// process, tests fill it with temporary folders.
struct AppEnvironment {
    FileEnvironment files;
    // How long the start-up splash stays, in milliseconds.
    int splashMilliseconds = AboutDialog::autoCloseMilliseconds;
    // Called when the first page is on the screen (start-up step 10), to
    // measure how long start-up takes.
    std::function<void()> firstPageShown;
    // Where the translations are looked for; empty: "translations" beside
    // the executable and in the installed data folder.
    QStringList translationDirectories;
    // The national forms bare names take; unset: as the locale's territory
    // says. Tests fix it.
    std::optional<MeasurementRegion> region;
};

// Owns the settings, the version strings, the interpreter with its globals
// and the converter, and points to the main window. InitInstance runs the
// start-up, the destructor writes the settings at the very end of the run
// (not when loading the database failed).
class ConverterApp {
public:
    ConverterApp(AppEnvironment environment, MessageDisplay& messages);
    ~ConverterApp();
    ConverterApp(const ConverterApp&) = delete;
    ConverterApp& operator=(const ConverterApp&) = delete;

    // Start-up; false when the program must end at once.
    bool InitInstance();
    // True after the database failed to load: nothing may be written.
    bool Terminated() const { return terminated_; }

    // The About box, modal over the main window; as the splash it closes
    // itself.
    void ShowAboutBox(bool autoClose);
    // Called by the main window's create handler: the sheet with the
    // database loaded, or nullptr after the loader's message.
    std::unique_ptr<CategorySheetWidget> CreateSheet(QWidget* parent);
    // Starts reading the database on a thread of its own (DatabasePreload);
    // CreateSheet waits for it. Settings and language come first.
    void StartReadingDatabase();
    // Called by the main window as it is destroyed.
    void MainWindowDestroyed(frame_c* window);
    // Copies the display settings into the converter's format options; the
    // Options dialog calls it after changing them.
    void ApplyFormatSettings();

    frame_c* MainWindow() const;
    ProfileStore& Profile() { return *profile_; }
    const VersionStrings& Version() const { return version_; }
    ExpressionEngine& Engine() { return engine_; }
    UnitConverter& Converter() { return *converter_; }
    const FormatOptions& Format() const { return formatOptions_; }
    const AppEnvironment& Environment() const { return environment_; }
    // The folders that may hold the translation files, as the language was installed from.
    QStringList UiTranslationDirectories() const;
    MessageDisplay& Messages() { return messages_; }
    // What the interpreter and converter show goes through this; a Quiet
    // scope on it keeps their messages back.
    MessageCapture& Capture() { return capture_; }
    // The category metadata beside the database, or nullptr.
    const CategoryMetadataTable* Metadata() const { return metadata_ ? &*metadata_ : nullptr; }
    // The national forms bare names take ("gallon", "cup"): as the locale's
    // territory says (LC_ALL, then LC_MEASUREMENT, then LANG).
    MeasurementRegion Region() const;
    // The units' names in other languages, read beside the database.
    const UnitNameTranslations& UnitNames() const { return unitNames_; }

    // The help topics; the dialogs' Help buttons open theirs through
    // ShowHelp with 0x20000 plus the dialog's template id.
    // The currency rates' updates; made on first use.
    RatesUpdater& Rates();

    ProgramHelp& Help() {
        if (help_ == nullptr) help_ = std::make_unique<ProgramHelp>(HelpDirectories(environment_.files), messages_);
        return *help_;
    }
    bool ShowHelp(unsigned context) { return Help().ShowHelp(context); }
    // Closes the help windows that are open, without reading the topics.
    void CloseHelpWindows() {
        if (help_ != nullptr) help_->CloseWindows();
    }

    // Installs the program group; empty until that command exists, and
    // start-up does not offer it while it is empty.
    std::function<void()> installProgramGroup;

    AppSettings settings;

    // The settings key that records which version last made the first-run
    // offers; a different or missing value marks the first start after an
    // installation.
    static constexpr const char* installedVersionSection = "Previous";
    static constexpr const char* installedVersionKey = "Installed Version";
    // The language chosen in Options: a code of UiLanguages, or empty (or
    // absent) for the one the environment names. Read once at start-up.
    static constexpr const char* languageSection = "Options";
    static constexpr const char* languageKey = "Language";

private:
    // The steps of start-up, in the order InitInstance runs them.
    void CaptureDisplayLocale();
    void MakeConverter();
    void ReadSettings();
    void InstallLanguage();
    void MakePageContext();
    void SetVersionStrings();
    bool CreateMainWindow();
    void ConnectCommands(frame_c& window);
    void ShowMainWindow(frame_c& window);
    void FirstRunOffers();
    void ScheduleRatesUpdate();

    AppEnvironment environment_;
    MessageDisplay& messages_;
    // What the interpreter and the converter show goes through here, so a
    // page can convert quietly while the user types.
    MessageCapture capture_;
    ExpressionEngine engine_;
    InterpreterGlobals globals_;
    FormatOptions formatOptions_;
    // Built in start-up step 2, once the globals it works through exist.
    std::unique_ptr<UnitConverter> converter_;
    std::unique_ptr<ProfileStore> profile_;
    VersionStrings version_;
    std::unique_ptr<PageContext> pageContext_;
    // The category metadata beside the main data file: it lets the Value box
    // read composed units and names each category's common unit; nothing
    // when that file is missing or damaged.
    // The database read while the window is built; kept for the sheet's
    // messages, which pass through it.
    std::unique_ptr<DatabasePreload> preload_;
    std::optional<CategoryMetadataTable> metadata_;
    UnitNameTranslations unitNames_;
    // The units' descriptions in the language in use, read beside the
    // database; none for English.
    UnitDescriptionTranslations unitDescriptions_;
    QPointer<frame_c> mainWindow_;
    LoadingDialog* loading_ = nullptr;
    std::unique_ptr<ProgramHelp> help_;
    std::unique_ptr<RatesUpdater> rates_;
    // What loading the rates had to say, shown in the status bar once the
    // window is up (the loading window closes too soon to be read).
    std::string ratesNote_;
    bool terminated_ = false;
};

}  // namespace kestu
