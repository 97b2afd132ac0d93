// The floor of a desktop start: a bare Qt main window of 60 tabs, timed as tovix_startup_probe times the program.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include "app/first_page_report.h"

namespace {

constexpr int tabCount = 60;

}  // namespace

// A main window with a menu bar, a tool bar, a status bar and a tab widget
// of 60 pages, each a label: what any program of this shape pays before its
// own work. Prints "first-page <realtime ns> <ms since main>" once the
// window is on the screen and ends at once, in the form of
// tovix_startup_probe, so that bench/startup_time.sh can run the two side by
// side.
int main(int argc, char* argv[]) {
    const auto mainStarted = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Copy"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* tabs = new QTabWidget(&window);
    for (int i = 0; i < tabCount; ++i)
        tabs->addTab(new QLabel(QStringLiteral("Page %1").arg(i + 1)), QStringLiteral("Tab %1").arg(i + 1));
    window.setCentralWidget(tabs);
    window.show();
    QTimer::singleShot(0, [mainStarted] {
        QApplication::processEvents();
        kestu::ReportFirstPage(mainStarted);
    });
    return QApplication::exec();
}
