// Saves pictures of the main window on chosen categories, for a person to look at.
//
// gui_screenshots OUTPUT-DIR [CATEGORY[=VALUE]]...
// Uses the shipped Tovix.tvd beside the program when there is one, else the
// tests' small database. With a VALUE the page converts it before the picture.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>

#include "app/about_dialog.h"
#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/loading_dialog.h"
#include "database/category_page.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "screenshot_home.h"
#include "screenshot_support.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: gui_screenshots OUTPUT-DIR [CATEGORY[=VALUE]]...\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    kestu::test::ScreenshotHome home;
    if (!home.Prepare()) return 1;

    kestu::test::PrintedMessages messages;
    kestu::ConverterApp app(home.Environment(), messages);
    if (!app.InitInstance()) return 1;
    kestu::CategorySheetWidget* sheet = app.MainWindow()->Sheet();
    for (int i = 2; i < argc; ++i) {
        const QString request = QString::fromUtf8(argv[i]);
        const QString name = request.section('=', 0, 0);
        int tab = -1;
        for (int t = 0; t < sheet->count(); ++t) {
            if (sheet->CategoryAt(t)->name == name.toStdString()) tab = t;
        }
        if (tab < 0) {
            std::cerr << "no category " << name.toStdString() << '\n';
            continue;
        }
        sheet->setCurrentIndex(tab);
        if (request.contains('=')) {
            sheet->ActivePage()->ValueBox()->setText(request.section('=', 1));
            sheet->ConvertActivePage();
        }
        QString file = name.toLower();
        file.replace(QRegularExpression("[^a-z0-9]+"), "-");
        kestu::test::SaveScreenshot(*app.MainWindow(), output, file);
    }
    // The About box and the loading window as they look on their own.
    kestu::AboutDialog about(app.Version(), false, app.MainWindow());
    about.show();
    QApplication::processEvents();
    about.grab().save(QDir(output).filePath("about.png"));
    kestu::LoadingDialog loading;
    loading.show();
    loading.ShowProgressText(QStringLiteral("Loading unit metre.\n1250 total units."));
    QApplication::processEvents();
    loading.grab().save(QDir(output).filePath("loading.png"));
    return 0;
}
