// Benchmarks of the desktop program on the offscreen platform: a keystroke to the repainted answer or search list.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/search_field.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "started_program.h"

namespace {

using namespace kestu;

// A digit typed at the end of the Value box and taken away again: two
// keystrokes, each converted as typed and its Answers box painted.
void BM_KeystrokeToAnswer(benchmark::State& state) {
    ConverterApp* app = bench::StartedProgram(state);
    if (app == nullptr) return;
    CategoryPageWidget* page = app->MainWindow()->Sheet()->ActivePage();
    QLineEdit* value = page->ValueBox();
    value->setText(QStringLiteral("1234.5"));
    value->end(false);
    for (auto _ : state) {
        QTest::keyClick(value, Qt::Key_7);
        page->AnswersBox()->repaint();
        QTest::keyClick(value, Qt::Key_Backspace);
        page->AnswersBox()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel(page->AnswersText().substr(0, 20));
}
BENCHMARK(BM_KeystrokeToAnswer)->Unit(benchmark::kMicrosecond);

// A letter typed into the search field and taken away: the list for each
// text filled over the whole database and painted.
void BM_SearchKeystrokeToPaint(benchmark::State& state) {
    ConverterApp* app = bench::StartedProgram(state);
    if (app == nullptr) return;
    SearchField* search = app->MainWindow()->Search();
    search->Focus();
    search->Edit()->setText(QStringLiteral("mil"));
    for (auto _ : state) {
        QTest::keyClick(search->Edit(), Qt::Key_E);
        search->List()->repaint();
        QTest::keyClick(search->Edit(), Qt::Key_Backspace);
        search->List()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel(std::to_string(search->List()->count()) + " rows");
}
BENCHMARK(BM_SearchKeystrokeToPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return kestu::bench::RunDesktopBenchmarks(argc, argv); }
