// Saves pictures of the Show All, Find, Options and Conversion Factor dialogs, for a person to look at.
//
// dialog_screenshots OUTPUT-DIR
// Uses the shipped Tovix.tvd beside the program when there is one, else the
// tests' small database. Also prints how long the Show All and Find lists
// took to build.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include "app/converter_app.h"
#include "app/factor_dialog.h"
#include "app/find_dialog.h"
#include "app/frame_c.h"
#include "app/help_topics.h"
#include "app/options_dialog.h"
#include "app/show_all_dialog.h"
#include "database/category_page.h"
#include "kestu_version.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "screenshot_home.h"
#include "screenshot_support.h"

namespace {

void Save(QWidget& widget, const QString& output, const char* name) {
    kestu::test::SaveScreenshot(widget, output, QString::fromUtf8(name));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: dialog_screenshots OUTPUT-DIR\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    kestu::test::ScreenshotHome home;
    if (!home.Prepare()) return 1;
    const QString current = home.CurrentFolder();

    kestu::test::PrintedMessages messages;
    kestu::ConverterApp app(home.Environment(), messages);
    if (!app.InitInstance()) return 1;
    kestu::frame_c* frame = app.MainWindow();
    kestu::CategorySheetWidget* sheet = frame->Sheet();

    QElapsedTimer timer;
    timer.start();
    kestu::ShowAllDialog showAll(*sheet, messages, current.toStdString(), kestu::version::legalCopyright,
                                 frame);
    showAll.show();
    QApplication::processEvents();
    std::cerr << "Show All: " << showAll.List()->count() << " lines shown in " << timer.elapsed() << " ms\n";
    showAll.List()->setCurrentRow(5);
    app.Help().ConnectHelpButton(showAll.HelpButton(), kestu::helpContexts::DialogContext(kestu::ShowAllDialog::templateId));
    Save(showAll, output, "show_all");

    timer.restart();
    kestu::FindDialog find(*sheet, frame);
    std::cerr << "Find: " << find.UnitList()->count() << " entries in " << timer.elapsed() << " ms\n";
    find.UnitList()->setCurrentIndex(find.UnitList()->count() / 3);
    app.Help().ConnectHelpButton(find.HelpButton(), kestu::helpContexts::DialogContext(kestu::FindDialog::templateId));
    Save(find, output, "find");
    find.UnitList()->showPopup();
    QApplication::processEvents();
    find.UnitList()->view()->window()->grab().save(QDir(output).filePath("find_list.png"));
    find.UnitList()->hidePopup();

    kestu::OptionsDialog options(messages, frame);
    options.SetValues(app.settings);
    app.Help().ConnectHelpButton(options.HelpButton(), kestu::helpContexts::DialogContext(kestu::OptionsDialog::templateId));
    Save(options, output, "options");

    // The factor between two units of the first category that has a second
    // unit, so the text is not a unit against itself.
    for (int tab = 0; tab < sheet->count(); ++tab) {
        if (sheet->CategoryAt(tab)->units.size() > 3) {
            sheet->ActivatePage(tab);
            break;
        }
    }
    kestu::CategoryPageWidget* page = sheet->ActivePage();
    page->ToUnitList()->setCurrentIndex(page->ToUnitList()->count() - 1);
    page->ToUnitChanged();
    const std::optional<std::string> text = kestu::PageFactorText(*page, app.Converter(), &app.UnitNames());
    kestu::FactorDialog factor(text.value_or("(no units selected)"), frame);
    app.Help().ConnectHelpButton(factor.HelpButton(), kestu::helpContexts::DialogContext(kestu::FactorDialog::templateId));
    Save(factor, output, "factor");
    return 0;
}
