// Benchmarks of the Table and History windows on the offscreen platform: 10,000 rows filled, a filter keystroke.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/history_window.h"
#include "app/table_dialog.h"
#include "database/category_page.h"
#include "database/category_sheet.h"
#include "database/file_locations.h"
#include "history/history_file.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "started_program.h"

namespace {

using namespace kestu;

constexpr int historySize = 10000;

// A full history file in the program's home, for all the benchmarks.
void WriteHistory(const FileEnvironment& files) {
    const std::string data = UserDataDirectory(files);
    QDir().mkpath(QString::fromStdString(data));
    std::ofstream file(data + "/" + historyFileName, std::ios::binary);
    const char* units[][3] = {{"Length", "mile", "kilometre"}, {"Temperature", "degree Fahrenheit", "degree Celsius"},
                              {"Mass", "pound", "kilogram"}, {"Volume", "gallon [US]", "litre"}};
    for (int i = 0; i < historySize; ++i) {
        const auto& pair = units[i % 4];
        file << HistoryLine({HistoryTime(1790000000LL + i * 60LL), pair[0], std::to_string(i), pair[1], pair[2],
                             std::to_string(i * 1.609344)});
    }
}

// The program with its history; null, the benchmark skipped, when it did
// not start with all of it.
ConverterApp* ProgramWithHistory(benchmark::State& state) {
    ConverterApp* app = bench::StartedProgram(state, WriteHistory);
    if (app != nullptr && app->MainWindow()->History()->Entries().size() != historySize) {
        state.SkipWithError("the program did not start with its history");
        return nullptr;
    }
    return app;
}

// The Table window's 10,000 rows of degrees Celsius in degrees Fahrenheit
// (expression units, the slower kind) computed, formatted and painted.
void BM_TableOfTenThousandRows(benchmark::State& state) {
    ConverterApp* app = bench::StartedProgram(state, WriteHistory);
    if (app == nullptr) return;
    CategorySheetWidget& sheet = *app->MainWindow()->Sheet();
    const CategoryPage* temperature = nullptr;
    for (const auto& page : sheet.Data().pages)
        if (page->name == "Temperature") temperature = page.get();
    const Unit* celsius = temperature->FindUnit("degree Celsius", false);
    const Unit* fahrenheit = temperature->FindUnit("degree Fahrenheit", false);
    TableDialog dialog(*app, *temperature, *celsius, *fahrenheit, nullptr);
    dialog.show();
    dialog.StartField()->setText(QStringLiteral("0"));
    dialog.StepField()->setText(QStringLiteral("1"));
    int end = 9999;
    for (auto _ : state) {
        // Between 9999 and 9998 so that every iteration fills the table anew.
        dialog.EndField()->setText(QString::number(end));
        dialog.View()->repaint();
        end = end == 9999 ? 9998 : 9999;
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.SetLabel(std::to_string(dialog.Model().rowCount()) + " rows");
}
BENCHMARK(BM_TableOfTenThousandRows)->Unit(benchmark::kMillisecond);

// The History window over 10,000 entries opened and shown.
void BM_HistoryWindowOpens(benchmark::State& state) {
    ConverterApp* app = ProgramWithHistory(state);
    if (app == nullptr) return;
    for (auto _ : state) {
        HistoryWindow window(*app, *app->MainWindow()->History(), nullptr);
        window.show();
        window.View()->repaint();
    }
}
BENCHMARK(BM_HistoryWindowOpens)->Unit(benchmark::kMillisecond);

// A letter typed into the filter and taken away: 10,000 entries searched
// and the list painted, twice.
void BM_HistoryFilterKeystroke(benchmark::State& state) {
    ConverterApp* app = ProgramWithHistory(state);
    if (app == nullptr) return;
    HistoryWindow window(*app, *app->MainWindow()->History(), nullptr);
    window.show();
    window.Filter()->setText(QStringLiteral("fahr"));
    for (auto _ : state) {
        QTest::keyClick(window.Filter(), Qt::Key_E);
        window.View()->repaint();
        QTest::keyClick(window.Filter(), Qt::Key_Backspace);
        window.View()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel(std::to_string(window.Model().rowCount()) + " rows shown");
}
BENCHMARK(BM_HistoryFilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return kestu::bench::RunDesktopBenchmarks(argc, argv); }
