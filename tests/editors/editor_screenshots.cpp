// Saves pictures of the Categories, Units, Advanced, Icon and name dialogs, for a person to look at.
//
// editor_screenshots OUTPUT-DIR
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/app_settings.h"
#include "database/category_sheet.h"
#include "database/profile_store.h"
#include "editors/advanced_dialog.h"
#include "editors/categories_editor.h"
#include "editors/icon_dialog.h"
#include "editors/name_dialog.h"
#include "editors/units_editor.h"
#include "expression/expression_engine.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "page/page_context.h"
#include "platform/qt/ui_language.h"
#include "screenshot_support.h"
#include "test_database.h"

namespace {

// A picture of the editor as it stands; hidden again so the next picture of
// the same editor shows it afresh.
bool Save(QWidget& widget, const QString& folder, const char* name) {
    const bool saved = kestu::test::SaveScreenshot(widget, folder, QString::fromLatin1(name));
    widget.hide();
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // In the language the locale names, from the translations beside the program.
    kestu::InstallUiLanguage(kestu::ChooseLanguage({}, [](const char* name) { return qEnvironmentVariable(name); }),
                             {QDir(QCoreApplication::applicationDirPath()).filePath("translations")});
    if (argc < 2) {
        std::cerr << "usage: editor_screenshots OUTPUT-DIR\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    QTemporaryDir folder;
    const std::string mainFile = QDir(folder.path()).filePath("Tovix.tvd").toStdString();
    if (!kestu::test::WriteTestDatabase(mainFile, kestu::test::TestCategories())) return 1;

    kestu::test::PrintedMessages messages;
    kestu::ExpressionEngine engine(messages);
    const kestu::InterpreterGlobals globals = kestu::DefineInterpreterGlobals(engine);
    kestu::FormatOptions options;
    kestu::UnitConverter converter(engine, messages, options, globals);
    kestu::AppSettings settings;
    kestu::PageContext context{converter, messages, settings};
    kestu::ProfileStore profile(QDir(folder.path()).filePath("tovix.ini").toStdString());
    kestu::DatabaseLocations locations;
    locations.mainDataFile = mainFile;
    kestu::CategorySheetWidget sheet(context, std::make_unique<kestu::CategorySheet>(messages, profile, locations));
    if (!sheet.LoadDatabase()) return 1;
    sheet.ActivatePage(0);

    bool ok = true;
    {
        kestu::CategoriesEditor categories(sheet, messages, "Tovix.tvd");
        ok &= Save(categories, output, "categories");
    }
    {
        kestu::CategoriesEditor readOnly(sheet, messages, "user.tvd");
        ok &= Save(readOnly, output, "categories_read_only");
    }
    {
        kestu::CategoryPageWidget* page = sheet.PageAt(0);
        kestu::UnitsEditor units(page->Category(), page, converter, engine, messages);
        ok &= Save(units, output, "units_main_file");
        units.OverwriteBox()->click();
        ok &= Save(units, output, "units_overwrite");
        auto* foot = page->Category().FindUnit("foot", false);
        foot->editState = kestu::UserAdded;
        units.Load();
        ok &= Save(units, output, "units_user_added");
    }
    {
        kestu::Unit fahrenheit(nullptr);
        fahrenheit.useExpressions = 1;
        fahrenheit.toExpression = "base*9/5+32";
        fahrenheit.fromExpression = "(input-32)*5/9";
        kestu::AdvancedDialog advanced(kestu::AdvancedSettings::Of(fahrenheit), engine, messages);
        ok &= Save(advanced, output, "advanced");
    }
    {
        kestu::IconDialog icons("tovix.exe", 3, messages);
        ok &= Save(icons, output, "icon");
    }
    {
        std::unique_ptr<kestu::NameDialog> name(kestu::NameDialog::ForCategory(messages, nullptr));
        ok &= Save(*name, output, "category_name");
        std::unique_ptr<kestu::NameDialog> unit(kestu::NameDialog::ForUnit(messages, nullptr));
        ok &= Save(*unit, output, "unit_name");
    }
    return ok ? 0 : 1;
}
