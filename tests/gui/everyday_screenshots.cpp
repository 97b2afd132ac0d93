// Saves pictures of the main window as an everyday user sees it, for a person to look at.
//
// gui_everyday_screenshots OUTPUT-DIR [--dark] [--search=TEXT]...
// First size, a search list, a question's answer, an invalid value and the
// window maximised, on the shipped Tovix.tvd beside the program when there
// is one; each --search=TEXT adds the search list of TEXT ("Zoll",
// "6 pieds en m") as search-1.png, search-2.png and so on. --dark uses the Fusion style with a dark palette. Run it with
// QT_SCALE_FACTOR=2 for the pictures at twice the size.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/search_field.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "screenshot_home.h"
#include "screenshot_support.h"

namespace {

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 60));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    return dark;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: gui_everyday_screenshots OUTPUT-DIR [--dark] [--search=TEXT]...\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const bool dark = argc > 2 && QString::fromLatin1(argv[2]) == QLatin1String("--dark");
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    const QString prefix = dark ? QStringLiteral("dark-") : QString();
    kestu::test::ScreenshotHome home;
    if (!home.Prepare()) return 1;
    kestu::test::PrintedMessages messages;
    kestu::ConverterApp app(home.Environment(), messages);
    if (!app.InitInstance()) return 1;
    kestu::frame_c& frame = *app.MainWindow();
    kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("first-size"));

    QLineEdit* search = frame.Search()->Edit();
    frame.Search()->Focus();
    QTest::keyClicks(search, QStringLiteral("mph"));
    kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("search-mph"));
    search->clear();
    QTest::keyClicks(search, QStringLiteral("60 mph to km/h"));
    kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("search-question"));
    QTest::keyClick(search, Qt::Key_Return);
    kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("question-answered"));
    // The Answers box with its fraction line, for a unit read in fractions.
    search->clear();
    QTest::keyClicks(search, QStringLiteral("59 cm to in"));
    QTest::keyClick(search, Qt::Key_Return);
    kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("fraction-line"));
    QTest::keyClicks(search, QStringLiteral("qwzx"));
    kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("search-nothing"));
    int searches = 0;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromUtf8(argv[i]);
        if (!argument.startsWith(QLatin1String("--search="))) continue;
        search->clear();
        frame.Search()->Focus();
        QTest::keyClicks(search, argument.mid(9));
        kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("search-%1").arg(++searches));
    }
    QTest::keyClick(search, Qt::Key_Escape);

    kestu::CategoryPageWidget* page = frame.Sheet()->ActivePage();
    page->ValueBox()->setFocus();
    QTest::keyClicks(page->ValueBox(), QStringLiteral("e"));
    QTest::qWait(kestu::CategoryPageWidget::invalidMarkDelay + 100);
    kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("invalid-value"));

    frame.showMaximized();
    QTest::qWait(50);
    kestu::test::SaveScreenshot(frame, output, prefix + QStringLiteral("maximised"));
    return 0;
}
