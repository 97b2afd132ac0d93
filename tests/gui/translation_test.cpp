// The desktop program in another language: what is translated, what chooses
// the language, and what must stay English.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>

#include <cstdlib>
#include <map>
#include <optional>

#include "app/category_picker.h"
#include "app/command_ids.h"
#include "app/options_dialog.h"
#include "app/pairs_menu.h"
#include "app/factor_dialog.h"
#include "app/search_field.h"
#include "app/show_all_dialog.h"
#include "page/category_texts.h"
#include "editors/categories_editor.h"
#include "app_fixture.h"
#include "page/category_page_widget.h"
#include "platform/qt/ui_language.h"
#include "platform/string_table.h"
#include "rates/rate_table.h"

namespace kestu::test {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            Set(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) Set(name, value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

class TranslationTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        translationDirectories = {QStringLiteral(KESTU_TRANSLATIONS_DIR)};
        WriteDatabase();
    }
    void TearDown() override {
        AppTest::TearDown();
        // The next test of this process starts English again.
        InstallUiLanguage(QStringLiteral("en"), {});
    }

    // Writes `text` as DATA_FOLDER/de.tsv beside the database and starts the
    // program in German on the Length page, SI metre to Imperial inch.
    CategoryPageWidget* StartGermanLengthPage(const std::string& dataFolder, const char* text) {
        EXPECT_TRUE(QDir().mkpath(QString::fromStdString(files.currentDirectory + "/" + dataFolder)));
        QFile file(QString::fromStdString(files.currentDirectory + "/" + dataFolder + "/de.tsv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        WriteSettings("[Options]\nLanguage=de\n[Length Category]\nFrom System Name=SI\nFrom Unit Name=metre\n"
                      "To System Name=Imperial\nTo Unit Name=inch\n");
        if (!Start()) return nullptr;
        Sheet()->ActivatePage(0);
        return Sheet()->ActivePage();
    }

    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* menu : Frame()->menuBar()->actions()) titles << menu->text();
        return titles;
    }

    QString IdlePrompt() const { return Frame()->findChild<QLabel*>("idlePrompt")->text(); }

    std::string ReadSettingsFile() const {
        QFile file(QString::fromStdString(SettingsFile()));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }
};

TEST_F(TranslationTest, GermanSettingShowsGermanMenusPromptsTabsAndMessages) {
    // A French locale loses against the language chosen in Options.
    const ScopedEnvironment environment({{"LANGUAGE", std::nullopt},
                                         {"LC_ALL", std::nullopt},
                                         {"LC_MESSAGES", std::nullopt},
                                         {"LANG", "fr_FR.UTF-8"}});
    WriteSettings("[Options]\nLanguage=de\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(CurrentUiLanguage(), "de");
    EXPECT_EQ(MenuTitles(),
              QStringList({"&Umrechnen", "&Bearbeiten", "&Nachschlagen", "&Einrichten", "&Verlauf", "&Hilfe"}));
    EXPECT_EQ(Frame()->Action(command::convert)->text(), "&Umrechnen!");
    EXPECT_EQ(Frame()->Action(command::installGroup)->text(), "&Gruppe und Symbole einrichten");
    EXPECT_EQ(Frame()->Action(command::showAll)->toolTip(), "Alle anzeigen");
    EXPECT_EQ(Frame()->Action(command::showAll)->statusTip(), "Alle Umrechnungen anzeigen");
    EXPECT_EQ(IdlePrompt(), "Drücken Sie F1, um Hilfe zu erhalten");

    // Shipped category names come translated; one the database does not
    // ship ("Shirt Sizes") shows as it is stored. The tabs keep the order of
    // the database.
    QStringList tabs;
    for (int i = 0; i < Sheet()->count(); ++i) tabs << Sheet()->tabText(i);
    EXPECT_EQ(tabs.join('|'), "Länge|Shirt Sizes|Temperatur");

    // The category drop-down lists the translated names, in the tabs' order,
    // and the search finds a category by its translated name.
    QStringList picked;
    for (int i = 0; i < Frame()->Picker()->count(); ++i) picked << Frame()->Picker()->itemText(i);
    EXPECT_EQ(picked.join('|'), "Länge|Shirt Sizes|Temperatur");
    Frame()->Search()->Edit()->setText("Tempera");
    QStringList rows;
    for (int i = 0; i < Frame()->Search()->List()->count(); ++i) rows << Frame()->Search()->List()->item(i)->text();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], "Temperatur (Kategorie)");

    // The recent conversions show the category translated and keep it as stored.
    Sheet()->ActivatePage(0);
    Frame()->Action(command::convert)->trigger();
    Sheet()->setCurrentIndex(2);
    ASSERT_FALSE(Frame()->Pairs()->Recent().Pairs().empty());
    EXPECT_EQ(Frame()->Pairs()->Recent().Pairs()[0].category, "Length");
    emit Frame()->Pairs()->Menu()->aboutToShow();
    QStringList recent;
    for (QAction* action : Frame()->Pairs()->Menu()->actions()) recent << action->text();
    EXPECT_TRUE(recent.contains("metre \u2192 foot  (Länge)")) << recent.join(", ").toStdString();

    // A message of the string table, through the engine.
    Sheet()->ActivatePage(0);
    CategoryPageWidget* page = Sheet()->ActivePage();
    ASSERT_NE(page, nullptr);
    page->ValueBox()->setText("12abc");
    Sheet()->ConvertActivePage();
    EXPECT_EQ(messages.Take(), std::vector<std::string>({"Der eingegebene Wert ist ungültig."}));

    // The Categories editor lists the names shown and edits the stored one.
    {
        CategoriesEditor editor(*Sheet(), messages, "user.tvd");
        QStringList listed;
        for (int i = 0; i < editor.CategoryList()->count(); ++i) listed << editor.CategoryList()->itemText(i);
        EXPECT_EQ(listed.join('|'), "Länge|Shirt Sizes|Temperatur");
        editor.CategoryList()->setCurrentIndex(0);
        EXPECT_EQ(editor.NameField()->text(), "Length");
    }

    // Show All reads in German on screen; "convert.txt" stays English.
    {
        ShowAllDialog showAll(*Sheet(), messages, files.currentDirectory, "Copyright (C) 2026 the KestuConvert developers");
        ASSERT_GT(showAll.List()->count(), 4);
        EXPECT_EQ(showAll.List()->item(0)->text(), "KestuConvert: verfügbare Umrechnungen");
        EXPECT_EQ(showAll.List()->item(3)->text(), TranslatedDescription(*Sheet()->CategoryAt(0)));
        ASSERT_TRUE(showAll.MakeConvertText());
        messages.Take();
        QFile written(QString::fromStdString(files.currentDirectory + "/convert.txt"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const std::string text = written.readAll().toStdString();
        EXPECT_EQ(text.rfind("KestuConvert Available Conversions\r\nCopyright (C) 2026 the KestuConvert developers\r\n\r\n" +
                                 Sheet()->CategoryAt(0)->description + "\r\n",
                             0),
                  0u)
            << text.substr(0, 200);
    }

    // Nothing translated is stored: the remembered selections stay under the
    // English category name.
    ShutDown();
    const std::string written = ReadSettingsFile();
    EXPECT_NE(written.find("[Length Category]"), std::string::npos) << written;
    EXPECT_EQ(written.find("Länge"), std::string::npos) << written;
}

TEST_F(TranslationTest, TranslatedUnitNamesAreShownAndReadButTheStoredNamesAreKept) {
    const ScopedEnvironment environment({{"LANGUAGE", std::nullopt}, {"LC_ALL", std::nullopt},
                                         {"LC_MESSAGES", std::nullopt}, {"LANG", "C"}});
    CategoryPageWidget* page = StartGermanLengthPage(
        "unit-names", "Length\tmetre\tMeter\tMeter\t\nLength\tfoot\tFu\xC3\x9F\tFu\xC3\x9F\tFuss\n");
    ASSERT_NE(page, nullptr);

    // A translated unit is listed once, by its German name, with the stored
    // names in its tool tip; the others as they are stored.
    const auto listed = [](const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        return texts.join('|');
    };
    EXPECT_EQ(listed(page->FromUnitList()), "Meter");
    EXPECT_EQ(listed(page->ToUnitList()), "Fu\xC3\x9F|inch");
    const int meter = page->FromUnitList()->findText("Meter");
    ASSERT_GE(meter, 0);
    EXPECT_EQ(page->FromUnitList()->itemData(meter, Qt::ToolTipRole).toString(), "metre, meter");

    // The remembered English names still pick the units.
    EXPECT_EQ(page->FromUnitList()->currentText(), "Meter");
    EXPECT_EQ(page->ToUnitList()->currentText(), "inch");

    // The Value box and the search read the German names, and a search row
    // shows the name in German.
    page->ValueBox()->setText("2 Fuss");
    Sheet()->ConvertActivePage();
    EXPECT_TRUE(page->AnswersBox()->toPlainText().startsWith("24 in")) << page->AnswersBox()->toPlainText().toStdString();
    // The user stays with the answer: the Recent menu records it.
    page->Settle();
    Frame()->Search()->Edit()->setText("Fu\xC3\x9F");
    ASSERT_GT(Frame()->Search()->List()->count(), 0);
    EXPECT_EQ(Frame()->Search()->List()->item(0)->text(), "Fu\xC3\x9F  ft  \u2014 L\u00E4nge");
    EXPECT_EQ(Frame()->Search()->List()->item(0)->toolTip(), "foot");
    Frame()->Search()->Edit()->clear();

    // The settings keep the stored names.
    page->ToUnitList()->setCurrentIndex(page->ToUnitList()->findText("Fu\xC3\x9F"));
    Sheet()->ConvertActivePage();
    page->Settle();
    // The Conversion Factor line names the units as the lists do.
    EXPECT_EQ(PageFactorText(*page, app->Converter(), &app->UnitNames()),
              std::optional<std::string>("Meter * 3.280 839 895 = Fu\xC3\x9F"));
    emit Frame()->Pairs()->Menu()->aboutToShow();
    QStringList recent;
    for (QAction* action : Frame()->Pairs()->Menu()->actions()) recent << action->text();
    EXPECT_TRUE(recent.contains("Meter \u2192 inch  (L\u00E4nge)")) << recent.join(", ").toStdString();
    ShutDown();
    const std::string written = ReadSettingsFile();
    EXPECT_NE(written.find("To Unit Name=foot"), std::string::npos) << written;
    EXPECT_NE(written.find("=Length|metre|foot"), std::string::npos) << written;
    EXPECT_EQ(written.find("Fu\xC3\x9F"), std::string::npos) << written;
}

// A German page shows the German description of a unit that has one, the
// stored one of any other or of one the user edited, and the stored ones
// again once English is in use.
TEST_F(TranslationTest, AGermanPageShowsTheGermanDescriptionsOfTheUnits) {
    const ScopedEnvironment environment({{"LANGUAGE", std::nullopt}, {"LC_ALL", std::nullopt},
                                         {"LC_MESSAGES", std::nullopt}, {"LANG", "C"}});
    CategoryPageWidget* page = StartGermanLengthPage(
        "unit-descriptions", "# German\nLength\tmetre\tDas Meter.\nLength\tfoot\tDer Fu\xC3\x9F, genau 0,3048 Meter.\n");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->FromDescription()->toPlainText(), "Das Meter.");
    EXPECT_EQ(page->ToDescription()->toPlainText(), "The inch.");  // no German row
    page->ToUnitList()->setCurrentIndex(page->ToUnitList()->findText("foot"));
    EXPECT_EQ(page->ToDescription()->toPlainText(), QString::fromUtf8("Der Fu\xC3\x9F, genau 0,3048 Meter."));
    // A shipped unit the user has edited shows the user's description.
    Unit* foot = Sheet()->CategoryAt(0)->FindUnit("foot", false);
    ASSERT_NE(foot, nullptr);
    foot->description = "My own foot.";
    foot->editState = Overwrite;
    page->ToUnitList()->setCurrentIndex(page->ToUnitList()->findText("inch"));
    page->ToUnitList()->setCurrentIndex(page->ToUnitList()->findText("foot"));
    EXPECT_EQ(page->ToDescription()->toPlainText(), "My own foot.");
    foot->editState = MainFile;

    InstallUiLanguage(QStringLiteral("en"), translationDirectories);
    page->ToUnitList()->setCurrentIndex(page->ToUnitList()->findText("inch"));
    page->ToUnitList()->setCurrentIndex(page->ToUnitList()->findText("foot"));
    EXPECT_EQ(page->ToDescription()->toPlainText(), "My own foot.");
}

TEST_F(TranslationTest, WithoutASettingTheLocaleDecidesAndEnglishNeedsNoFile) {
    {
        const ScopedEnvironment environment({{"LANGUAGE", std::nullopt},
                                             {"LC_ALL", std::nullopt},
                                             {"LC_MESSAGES", "es_ES.UTF-8"},
                                             {"LANG", "fr_FR.UTF-8"}});
        WriteSettings();
        ASSERT_TRUE(Start());
        EXPECT_EQ(MenuTitles().first(), "&Convertir");
        EXPECT_EQ(Frame()->Action(command::convert)->text(), "¡&Convertir!");
        ShutDown();
    }
    {
        const ScopedEnvironment environment({{"LANGUAGE", "de:fr"},
                                             {"LC_ALL", std::nullopt},
                                             {"LC_MESSAGES", std::nullopt},
                                             {"LANG", "C"}});
        ASSERT_TRUE(Start());
        EXPECT_EQ(CurrentUiLanguage(), "en");
        EXPECT_EQ(MenuTitles().first(), "&Convert");
        EXPECT_EQ(StringText(300), "The input value is invalid.");
        ShutDown();
    }
}

TEST_F(TranslationTest, TheDaysOfTheRatesTakeThePluralFormOfTheirNumber) {
    const ScopedEnvironment environment({{"LANGUAGE", std::nullopt}, {"LC_ALL", std::nullopt},
                                         {"LC_MESSAGES", std::nullopt}, {"LANG", "C"}});
    const struct {
        const char* language;
        const char* one;
        const char* seven;
    } cases[] = {{"en", " day", " days"}, {"de", " Tag", " Tage"}, {"fr", " jour", " jours"},
                 {"es", " d\u00EDa", " d\u00EDas"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // English shows its source texts: the call says no language was installed.
        EXPECT_EQ(InstallUiLanguage(QString::fromLatin1(c.language), translationDirectories),
                  std::string(c.language) != "en");
        OptionsDialog dialog(messages, nullptr);
        auto* days = dialog.findChild<QSpinBox*>("currencyDays");
        ASSERT_NE(days, nullptr);
        days->setValue(1);
        EXPECT_EQ(days->suffix(), QString::fromUtf8(c.one));
        days->setValue(7);
        EXPECT_EQ(days->suffix(), QString::fromUtf8(c.seven));
    }
}

// The string table's texts with a count, as the desktop program shows them
// (the number of rates read, the age of the rates): one form for one, another
// for two, in every language; French counts nought as one.
TEST_F(TranslationTest, TheStringTableTextsWithACountTakeThePluralFormOfTheirNumber) {
    const struct {
        const char* language;
        const char* oneRate;
        const char* twoRates;
        const char* oneDay;
        const char* twoDays;
    } cases[] = {
        {"en", "1 currency rate of 2026-12-18 was read from here.", "2 currency rates of 2026-12-18 were read from here.",
         "rates of 2026-12-18, 1 day old", "rates of 2026-12-18, 2 days old"},
        {"de", "1 Wechselkurs vom 2026-12-18 wurde aus here gelesen.",
         "2 Wechselkurse vom 2026-12-18 wurden aus here gelesen.", "Kurse vom 2026-12-18, 1 Tag alt",
         "Kurse vom 2026-12-18, 2 Tage alt"},
        {"fr", "1 taux de change du 2026-12-18 a \u00E9t\u00E9 lu depuis here.",
         "2 taux de change du 2026-12-18 ont \u00E9t\u00E9 lus depuis here.", "taux du 2026-12-18, datant de 1 jour",
         "taux du 2026-12-18, datant de 2 jours"},
        {"es", "Se ley\u00F3 1 tipo de cambio del 2026-12-18 desde here.",
         "Se leyeron 2 tipos de cambio del 2026-12-18 desde here.",
         "tipos del 2026-12-18, con 1 d\u00EDa de antig\u00FCedad",
         "tipos del 2026-12-18, con 2 d\u00EDas de antig\u00FCedad"},
    };
    constexpr int ratesRead = 453, ratesAge = 456;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        InstallUiLanguage(QString::fromLatin1(c.language), translationDirectories);
        RateTable table{"2026-12-18", "here", {{"USD", 1.25}}};
        EXPECT_EQ(UpdatedRatesText(table), c.oneRate);
        table.rates.push_back({"JPY", 160.5});
        EXPECT_EQ(UpdatedRatesText(table), c.twoRates);
        EXPECT_EQ(FillArgument(CountedText(ratesAge, 1), table.date), c.oneDay);
        EXPECT_EQ(FillArgument(CountedText(ratesAge, 2), table.date), c.twoDays);
        // The age note, shown only for rates more than a week old.
        const DayNumber day = *ParseIsoDate(table.date);
        EXPECT_EQ(AgeNote(table, day + 12), FillArgument(CountedText(ratesAge, 12), table.date));
    }
    InstallUiLanguage(QStringLiteral("fr"), translationDirectories);
    EXPECT_EQ(FillArgument(CountedText(ratesAge, 0), "2026-12-18"), "taux du 2026-12-18, datant de 0 jour");
    EXPECT_EQ(CountedText(ratesRead, 0), "0 taux de change du %1 a \u00E9t\u00E9 lu depuis %2.");
}

// The mnemonic letters of `texts`, lower-cased, "&&" skipped.
QStringList MnemonicLetters(const QStringList& texts) {
    QStringList letters;
    for (QString text : texts) {
        text.remove(QStringLiteral("&&"));
        const qsizetype at = text.indexOf('&');
        if (at >= 0 && at + 1 < text.size()) letters << text.mid(at + 1, 1).toLower();
    }
    return letters;
}

// Duplicates among `letters`, as "x" once per letter taken twice.
QStringList Duplicates(QStringList letters) {
    letters.sort();
    QStringList twice;
    for (qsizetype i = 1; i < letters.size(); ++i)
        if (letters[i] == letters[i - 1] && !twice.contains(letters[i])) twice << letters[i];
    return twice;
}

TEST_F(TranslationTest, MnemonicsAreUniqueInEveryMenuAndInOptionsInEachLanguage) {
    const ScopedEnvironment environment({{"LANGUAGE", std::nullopt}, {"LC_ALL", std::nullopt},
                                         {"LC_MESSAGES", std::nullopt}, {"LANG", std::nullopt}});
    // The English texts are the sources; these are the translations' own.
    for (const char* language : {"de", "es", "fr"}) {
        SCOPED_TRACE(language);
        WriteSettings(std::string("[Options]\nLanguage=") + language + "\n");
        ASSERT_TRUE(Start());
        EXPECT_EQ(CurrentUiLanguage(), language);
        QStringList titles;
        for (QAction* menu : Frame()->menuBar()->actions()) {
            titles << menu->text();
            // Every command has a mnemonic; a greyed placeholder such as an
            // empty list's "(none)" needs none.
            QStringList items, commands;
            for (QAction* action : menu->menu()->actions()) {
                if (action->isSeparator()) continue;
                items << action->text();
                if (action->isEnabled() || action->data().isValid()) commands << action->text();
            }
            EXPECT_EQ(MnemonicLetters(commands).size(), commands.size()) << commands.join(", ").toStdString();
            EXPECT_EQ(Duplicates(MnemonicLetters(items)), QStringList()) << items.join(", ").toStdString();
        }
        EXPECT_EQ(Duplicates(MnemonicLetters(titles)), QStringList()) << titles.join(", ").toStdString();

        {
            // Gone before its parent, the main window.
            OptionsDialog dialog(messages, Frame());
            QStringList controls;
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) controls << button->text();
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (label->buddy() != nullptr) controls << label->text();
            EXPECT_EQ(Duplicates(MnemonicLetters(controls)), QStringList()) << controls.join(", ").toStdString();
            EXPECT_GE(MnemonicLetters(controls).size(), 9);
        }
        ShutDown();
    }
}

struct ChoiceCase {
    const char* setting;
    std::map<std::string, std::string> environment;
    const char* expected;
};

TEST(ChooseLanguageTest, SettingThenLanguageListThenTheFirstSetLocaleVariable) {
    const ChoiceCase cases[] = {
        {"", {}, "en"},
        {"", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"", {{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
        {"", {{"LANG", "es"}}, "es"},
        // LC_ALL over LC_MESSAGES over LANG; the first set one decides, even
        // when it names a language without a translation.
        {"", {{"LC_ALL", "es_MX.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "es"},
        {"", {{"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "de"},
        {"", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE"}}, "en"},
        // LANGUAGE: the first entry we have, over the locale variables.
        {"", {{"LANGUAGE", "pt_BR:fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"", {{"LANGUAGE", "pt:ja"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        // ...but not in the "C" locale, as gettext.
        {"", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "en"},
        {"", {{"LANGUAGE", "de"}}, "en"},
        {"", {{"LANG", "POSIX"}}, "en"},
        // The Options setting wins; one we do not know is ignored.
        {"fr", {{"LANGUAGE", "de"}, {"LANG", "de_DE"}}, "fr"},
        {"en", {{"LANG", "de_DE"}}, "en"},
        {"xx", {{"LANG", "es_ES"}}, "es"},
    };
    for (const ChoiceCase& c : cases) {
        const auto environment = [&c](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QString() : QString::fromStdString(found->second);
        };
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.setting), environment), c.expected)
            << c.setting << " " << ::testing::PrintToString(c.environment);
    }
}

TEST(InstallUiLanguageTest, QtsOwnButtonsComeTranslatedWithOurs) {
    const QString qtFile = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_de.qm");
    if (!QFile::exists(qtFile)) GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    ASSERT_TRUE(InstallUiLanguage(QStringLiteral("de"), {QStringLiteral(KESTU_TRANSLATIONS_DIR)}));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    InstallUiLanguage(QStringLiteral("en"), {});
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

TEST(InstallUiLanguageTest, AMissingTranslationLeavesEverythingEnglish) {
    EXPECT_FALSE(InstallUiLanguage(QStringLiteral("de"), {QStringLiteral("/nonexistent")}));
    EXPECT_EQ(CurrentUiLanguage(), "en");
    EXPECT_EQ(StringText(305), "No conversion available.");
    ASSERT_TRUE(InstallUiLanguage(QStringLiteral("fr"), {QStringLiteral("/nonexistent"),
                                                       QStringLiteral(KESTU_TRANSLATIONS_DIR)}));
    EXPECT_EQ(StringText(305), "Aucune conversion possible.");
    // Switching replaces the first language entirely.
    ASSERT_TRUE(InstallUiLanguage(QStringLiteral("es"), {QStringLiteral(KESTU_TRANSLATIONS_DIR)}));
    EXPECT_EQ(StringText(305), "No hay conversión posible.");
    EXPECT_EQ(QCoreApplication::translate("kestu::frame_c", "E&xit"), "&Salir");
    InstallUiLanguage(QStringLiteral("en"), {});
    EXPECT_EQ(StringText(305), "No conversion available.");
    EXPECT_EQ(QCoreApplication::translate("kestu::frame_c", "E&xit"), "E&xit");
}

}  // namespace
}  // namespace kestu::test
