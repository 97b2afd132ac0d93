// Runs the desktop program's start-up and writes its settings at the end.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/converter_app.h"

#include <cstdlib>
#include <clocale>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "app/command_ids.h"
#include "app/factor_dialog.h"
#include "app/find_dialog.h"
#include "app/frame_c.h"
#include "app/history_window.h"
#include "app/loading_dialog.h"
#include "app/options_dialog.h"
#include "app/rates_updater.h"
#include "app/read_me_dialog.h"
#include "app/show_all_dialog.h"
#include "app/table_dialog.h"
#include "database/category_sheet.h"
#include "database/locale_strings.h"
#include "editors/editor_commands.h"
#include "kestu_version.h"
#include "page/category_sheet_widget.h"
#include "platform/message_display.h"
#include "platform/qt/icon_library.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_language.h"
#include "platform/string_table.h"
#include "rates/rates_file.h"

namespace kestu {
namespace {

// A settings name that is a directory, a device or a FIFO: passed over.
constexpr int settingsNotRegularFile = 495;

constexpr int readMeQuestion = 358;
constexpr int programGroupQuestion = 356;
// The page a first start opens on, when the database has it: everyday
// lengths are what a new user most often converts.
constexpr const char* firstStartCategory = "Length";

constexpr int noRatesPrompt = 451;

// Before the first update the command's prompt says what it brings.
void UpdateRatesPrompt(frame_c& window, const FileEnvironment& files) {
    LocalFileOperations operations;
    if (!operations.Exists(RatesFilePath(files))) {
        if (QAction* action = window.Action(command::updateRates))
            action->setStatusTip(ToQString(StringText(noRatesPrompt)).section(QLatin1Char('\n'), 0, 0));
    }
}

}  // namespace

ConverterApp::ConverterApp(AppEnvironment environment, MessageDisplay& messages)
    : environment_(std::move(environment)), messages_(messages), capture_(messages), engine_(capture_) {}

ConverterApp::~ConverterApp() {
    // A download still running is cancelled before anything it could touch goes.
    rates_.reset();
    // The main window goes first: closing it records the last category and
    // offers to save, deleting it makes the sheet write the remembered
    // selections.
    if (mainWindow_ != nullptr) {
        mainWindow_->close();
        delete mainWindow_.data();
    }
    if (terminated_ || profile_ == nullptr) return;
    WriteAppSettings(settings, *profile_);
    profile_->Flush();
}

MeasurementRegion ConverterApp::Region() const {
    if (environment_.region) return *environment_.region;
    // The Options choice, unless it leaves the region to the system.
    if (const std::optional<MeasurementRegion> chosen = ParseRegion(settings.nationalForms)) return *chosen;
    return RegionOfEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MEASUREMENT"), std::getenv("LANG"));
}

bool ConverterApp::InitInstance() {
    CaptureDisplayLocale();
    MakeConverter();
    ReadSettings();
    InstallLanguage();
    MakePageContext();
    SetVersionStrings();
    if (!CreateMainWindow()) return false;
    frame_c* window = mainWindow_;
    ConnectCommands(*window);
    ShowMainWindow(*window);
    // The About box as a splash.
    ShowAboutBox(true);
    FirstRunOffers();
    ScheduleRatesUpdate();
    return true;
}

// The user's decimal point and thousands separator, for display only.
// Capturing leaves every category at "C"; Qt wants the user's locale for
// the others, and numbers are read and printed with "." from here on.
void ConverterApp::CaptureDisplayLocale() {
    const LocaleStrings locale = CaptureLocale("");
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    formatOptions_.decimalPoint = locale.decimalPoint;
    formatOptions_.thousandsSeparator = locale.thousandsSeparator;
}

// BASE, INPUT and PI, and the converter that works through them.
void ConverterApp::MakeConverter() {
    globals_ = DefineInterpreterGlobals(engine_);
    converter_ = std::make_unique<UnitConverter>(engine_, capture_, formatOptions_, globals_);
}

// The settings file, with a warning when it is not a regular file, and the
// display settings taken from it.
void ConverterApp::ReadSettings() {
    profile_ = std::make_unique<ProfileStore>(SettingsFilePath(environment_.files));
    if (profile_->SkippedNotRegular())
        messages_.ShowMessage(FillArgument(StringText(settingsNotRegularFile), profile_->Path()),
                              MessageButtons::Ok, MessageIcon::Exclamation);
    settings = ReadAppSettings(*profile_);
    ApplyFormatSettings();
}

// The language, before the first window: every text is translated as it
// is made.
void ConverterApp::InstallLanguage() {
    InstallUiLanguage(ChooseLanguage(ToQString(profile_->GetString(languageSection, languageKey, "")),
                                     [](const char* name) { return qEnvironmentVariable(name); }),
                      UiTranslationDirectories());
}

// What every category page shares: the converter, the messages, the
// settings and the category metadata's common units.
void ConverterApp::MakePageContext() {
    pageContext_ = std::make_unique<PageContext>(PageContext{*converter_, messages_, settings});
    pageContext_->capture = &capture_;
    pageContext_->commonUnit = [this](const CategoryPage& category) {
        const CategoryMetadata* entry = metadata_ ? metadata_->Find(category.name) : nullptr;
        return entry != nullptr ? entry->commonUnit : std::string();
    };
    pageContext_->formatOptions = &formatOptions_;
    pageContext_->chooseFraction = [this](const std::string& choice) { settings.answerFraction = choice; };
}

// The version strings, made by the build.
void ConverterApp::SetVersionStrings() {
    version_ = {QString::fromUtf8(version::productName), QString::fromUtf8(version::productVersion),
                QString::fromUtf8(version::privateBuild), QString::fromUtf8(version::fileDescription),
                QString::fromUtf8(version::legalCopyright)};
}

// The main window, created while the loading window shows how far the
// database has been read. False when the database did not load.
bool ConverterApp::CreateMainWindow() {
    // The files are read while the window's menus, toolbar and loading
    // window are made; CreateSheet takes them over.
    StartReadingDatabase();
    QApplication::setWindowIcon(ProgramIcon());
    mainWindow_ = new frame_c(*this);
    auto loading = std::make_unique<LoadingDialog>();
    loading_ = loading.get();
    loading->show();
    loading->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool created = mainWindow_->Create();
    loading_ = nullptr;
    loading.reset();
    if (!created) {
        // The loader has shown its message. The program ends without a
        // window and writes nothing back.
        terminated_ = true;
        delete mainWindow_.data();
        return false;
    }
    return true;
}

// The commands whose dialogs the application object runs, and the rates'
// prompt in the menu.
void ConverterApp::ConnectCommands(frame_c& frame) {
    frame_c* window = &frame;
    window->SetCommandHandler(command::showAll, [this] { RunShowAllCommand(*this, messages_); });
    window->SetCommandHandler(command::find, [this] { RunFindCommand(*this); });
    window->SetCommandHandler(command::table, [this] { RunTableCommand(*this); });
    window->SetCommandHandler(command::history, [this] { RunHistoryCommand(*this); });
    window->SetCommandHandler(command::options, [this] { RunOptionsCommand(*this, messages_); });
    window->SetCommandHandler(command::conversionFactor, [this] { RunFactorCommand(*this); });
    window->SetCategoriesEditor([this, window] {
        RunCategoriesEditor(*window->Sheet(), messages_, settings.userAdditionsFile, window);
    });
    window->SetCommandHandler(command::updateRates, [this] { Rates().Start(true); });
    UpdateRatesPrompt(*window, environment_.files);
    window->SetUnitsEditor([this, window] {
        RunUnitsEditor(*window->Sheet(), *converter_, engine_, messages_, window);
    });
}

// Centred and shown, with the command states current and the note of the
// rates' loading in the status bar.
void ConverterApp::ShowMainWindow(frame_c& window) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.RestoreGeometry();
    window.show();
    window.repaint();
    window.UpdateCommandStates();
    if (!ratesNote_.empty()) window.statusBar()->showMessage(ToQString(ratesNote_), 15000);
    if (environment_.firstPageShown) environment_.firstPageShown();
}

// Old rates are updated in the background once the window is up.
void ConverterApp::ScheduleRatesUpdate() {
    if (StartUpUpdateDue(*this)) QTimer::singleShot(0, mainWindow_, [this] { Rates().Start(false); });
}

QStringList ConverterApp::UiTranslationDirectories() const {
    return !environment_.translationDirectories.isEmpty()
               ? environment_.translationDirectories
               : TranslationDirectories(ToQString(environment_.files.executableDirectory),
                                        ToQString(environment_.files.installedDataDirectory));
}

void ConverterApp::StartReadingDatabase() {
    preload_ = std::make_unique<DatabasePreload>(environment_.files, settings.userAdditionsFile, messages_, *profile_);
}

std::unique_ptr<CategorySheetWidget> ConverterApp::CreateSheet(QWidget* parent) {
    const auto showProgressText = [this](const std::string& text) {
        if (loading_ != nullptr) loading_->ShowProgressText(ToQString(text));
    };
    // A window created on its own (as some tests do) starts the reading here.
    if (preload_ == nullptr) StartReadingDatabase();
    DatabasePreload::Loaded loaded = preload_->Finish(showProgressText);
    metadata_ = std::move(loaded.metadata);
    unitNames_ = std::move(loaded.unitNames);
    // Before the sheet: its first page fills its lists as it loads.
    pageContext_->unitNames = &unitNames_;
    if (loaded.sheet == nullptr) return nullptr;
    std::unique_ptr<CategorySheet> data = std::move(loaded.sheet);
    unitDescriptions_ =
        LoadUnitDescriptions(loaded.mainDataFile, environment_.files, ToStdString(CurrentUiLanguage()));
    pageContext_->unitDescriptions = &unitDescriptions_;
    data->showProgressText = showProgressText;
    // Another program's save can hold the file for seconds: the window
    // keeps painting and says what it waits for.
    data->whileLockWaits = [this](const std::string& path) {
        if (mainWindow_ != nullptr) mainWindow_->WaitingForLock(ToQString(path));
    };
    data->lockWaitOver = [this] {
        if (mainWindow_ != nullptr) mainWindow_->LockWaitOver();
    };
    // The categories made in memory, here on the window's thread, where
    // loading would have added them: after both files were read.
    AddCurrencyFromRatesFile(*this, *data, false, [this](const std::string& note) {
        if (loading_ != nullptr) loading_->ShowProgressText(ToQString(note));
        ratesNote_ = note;
    });
    auto sheet = std::make_unique<CategorySheetWidget>(*pageContext_, std::move(data), parent);
    sheet->AddLoadedPages();
    pageContext_->pages = &sheet->Data().pages;
    pageContext_->metadata = metadata_ ? &*metadata_ : nullptr;
    pageContext_->region = Region();
    const std::string lastName = profile_->GetString("Previous", CategorySheet::lastCategoryNameKey, "");
    sheet->ActivatePage(sheet->Data().FirstPage(settings.lastCategory, lastName, firstStartCategory));
    return sheet;
}

void ConverterApp::ShowAboutBox(bool autoClose) {
    AboutDialog about(version_, autoClose, mainWindow_, environment_.splashMilliseconds);
    about.exec();
}

// The offers made on the first start after an installation.
void ConverterApp::FirstRunOffers() {
    const std::string installed = version::productVersion;
    if (profile_->GetString(installedVersionSection, installedVersionKey, "") == installed) return;
    // Recorded at once, so the offers are made once even if this run does
    // not end normally.
    profile_->WriteString(installedVersionSection, installedVersionKey, installed);
    profile_->Flush();
    if (messages_.ShowMessage(StringText(readMeQuestion), MessageButtons::YesNo,
                              MessageIcon::Question) == MessageAnswer::Yes) {
        ReadMeDialog readMe(ToQString(environment_.files.currentDirectory),
                            ToQString(environment_.files.installedDataDirectory), mainWindow_);
        readMe.exec();
    }
    // The program group is offered only once the program can install one.
    if (installProgramGroup &&
        messages_.ShowMessage(StringText(programGroupQuestion), MessageButtons::YesNo,
                              MessageIcon::Question) == MessageAnswer::Yes)
        installProgramGroup();
}

RatesUpdater& ConverterApp::Rates() {
    if (rates_ == nullptr) rates_ = std::make_unique<RatesUpdater>(*this);
    return *rates_;
}

frame_c* ConverterApp::MainWindow() const { return mainWindow_.data(); }

void ConverterApp::MainWindowDestroyed(frame_c* window) {
    if (mainWindow_ == window) mainWindow_ = nullptr;
}

void ConverterApp::ApplyFormatSettings() {
    ApplyDisplaySettings(settings, formatOptions_);
    // Typed quantities on the pages follow the national forms chosen.
    if (pageContext_) pageContext_->region = Region();
}

}  // namespace kestu
