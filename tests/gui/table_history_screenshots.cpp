// Saves pictures of the Table window, a size chart and the History window, for a person to look at.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// gui_table_history_screenshots OUTPUT-DIR
// On the shipped Tovix.tvd beside the program; run it with QT_SCALE_FACTOR=2
// for the pictures at twice the size.
#include <iostream>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/history_window.h"
#include "app/search_field.h"
#include "app/table_dialog.h"
#include "database/category_page.h"
#include "database/category_sheet.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "screenshot_home.h"
#include "screenshot_support.h"

namespace {

using namespace kestu;

const CategoryPage* Category(CategorySheetWidget& sheet, const std::string& name) {
    for (const auto& page : sheet.Data().pages)
        if (page->name == name) return page.get();
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: gui_table_history_screenshots OUTPUT-DIR\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    test::ScreenshotHome home;
    if (!home.Prepare()) return 1;
    test::PrintedMessages messages;
    ConverterApp app(home.Environment(), messages);
    if (!app.InitInstance()) return 1;
    frame_c& frame = *app.MainWindow();
    CategorySheetWidget& sheet = *frame.Sheet();

    const CategoryPage* temperature = Category(sheet, "Temperature");
    const CategoryPage* shoes = Category(sheet, "Shoe sizes (men)");
    if (temperature == nullptr || shoes == nullptr) return 1;
    {
        TableDialog table(app, *temperature, *temperature->FindUnit("degree Celsius", false),
                          *temperature->FindUnit("degree Fahrenheit", false), &frame);
        table.show();
        table.StartField()->setText(QStringLiteral("-40"));
        table.EndField()->setText(QStringLiteral("100"));
        table.StepField()->setText(QStringLiteral("10"));
        test::SaveScreenshot(table, output, QStringLiteral("table"));
    }
    {
        TableDialog chart(app, *shoes, *shoes->FindUnit("UK 9 [men]", false), *shoes->FindUnit("UK 9 [men]", false), &frame);
        chart.show();
        test::SaveScreenshot(chart, output, QStringLiteral("size-chart"));
    }
    // A few conversions as a user makes them, then the history.
    const char* questions[] = {"60 mph to km/h", "350 degF to degC", "1 US gallon to litres", "5 ft to cm", "2 lb to kg"};
    for (const char* question : questions) {
        QLineEdit* search = frame.Search()->Edit();
        frame.Search()->Focus();
        search->clear();
        QTest::keyClicks(search, QString::fromUtf8(question));
        QTest::keyClick(search, Qt::Key_Return);
    }
    {
        HistoryWindow history(app, *frame.History(), &frame);
        history.show();
        test::SaveScreenshot(history, output, QStringLiteral("history"));
        QTest::keyClicks(history.Filter(), QStringLiteral("km"));
        test::SaveScreenshot(history, output, QStringLiteral("history-filtered"));
    }
    frame.Sheet()->setCurrentIndex(frame.Sheet()->TabOf(*shoes));
    test::SaveScreenshot(frame, output, QStringLiteral("shoe-page"));
    return 0;
}
