// The Table window: a conversion over a range and a size chart, copied, saved as CSV and printed to PDF.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "app/command_ids.h"
#include "app/table_dialog.h"
#include "app_fixture.h"
#include "conversion/unit_converter.h"
#include "page/category_page_widget.h"
#include "platform/message_capture.h"
#include "platform/qt/qt_text.h"
#include "tables/conversion_table.h"
#include "tables/size_chart.h"

namespace kestu::test {
namespace {

class TableWindowTest : public StartedAppTest {
protected:
    // The window for the page on tab `tab` with its From and To entries.
    std::unique_ptr<TableDialog> Open(int tab, const QString& from, const QString& to) {
        Sheet()->setCurrentIndex(tab);
        CategoryPageWidget* page = Sheet()->ActivePage();
        for (int i = 0; i < page->FromSystemList()->count(); ++i) {
            page->FromSystemList()->setCurrentIndex(i);
            if (page->FromUnitList()->findText(from) >= 0) break;
        }
        EXPECT_TRUE(Choose(page->FromUnitList(), from));
        if (!to.isEmpty()) {
            EXPECT_TRUE(Choose(page->ToUnitList(), to));
        }
        const Unit* fromUnit = CategoryPageWidget::EntryUnit(page->FromUnitList(), page->FromUnitList()->currentIndex());
        const Unit* toUnit = CategoryPageWidget::EntryUnit(page->ToUnitList(), page->ToUnitList()->currentIndex());
        return std::make_unique<TableDialog>(*app, page->Category(), *fromUnit, toUnit != nullptr ? *toUnit : *fromUnit, Frame());
    }

    static std::string Cell(const TableDialog& dialog, int row, int column) {
        return ToStdString(dialog.Model().data(dialog.Model().index(row, column), Qt::DisplayRole).toString());
    }
};

TEST_F(TableWindowTest, TheCommandIsOnTheConvertMenuTheToolbarAndCtrlT) {
    QAction* table = Frame()->Action(command::table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_TRUE(table->isEnabled());
    EXPECT_TRUE(Frame()->findChild<QToolBar*>("toolbar")->actions().contains(table));
}

TEST_F(TableWindowTest, TheCommandOpensTheTableFromThePagesValue) {
    CategoryPageWidget* page = Sheet()->ActivePage();
    page->SetValueText("2.5");
    QString start;
    QString end;
    int rows = -1;
    onModal = [&](QWidget* modal) {
        auto* table = qobject_cast<TableDialog*>(modal);
        if (table == nullptr) return AllowSplash(modal);
        start = table->StartField()->text();
        end = table->EndField()->text();
        rows = table->Model().rowCount();
        table->reject();
        return true;
    };
    Frame()->Action(command::table)->trigger();
    EXPECT_EQ(start, "2.5");
    EXPECT_EQ(end, "11.5");
    EXPECT_EQ(rows, 10);
}

TEST_F(TableWindowTest, RowsFollowTheFieldsWithTheAnswersOfThePage) {
    auto dialog = Open(2, "Celsius", "Fahrenheit");
    ASSERT_FALSE(dialog->IsChart());
    dialog->StartField()->setText("-40");
    dialog->EndField()->setText("100");
    dialog->StepField()->setText("10");
    ASSERT_EQ(dialog->Model().rowCount(), 15);
    EXPECT_TRUE(dialog->Problem().isEmpty());
    // Each row is what the page answers for its value.
    UnitConverter& pageConverter = app->Converter();
    CategoryPageWidget* page = Sheet()->ActivePage();
    const Unit* celsius = CategoryPageWidget::EntryUnit(page->FromUnitList(), page->FromUnitList()->currentIndex());
    const Unit* fahrenheit = CategoryPageWidget::EntryUnit(page->ToUnitList(), page->ToUnitList()->currentIndex());
    for (int row = 0; row < dialog->Model().rowCount(); ++row) {
        ASSERT_TRUE(pageConverter.SetInput(*celsius, Cell(*dialog, row, 0)));
        EXPECT_EQ(Cell(*dialog, row, 1), pageConverter.FormatQuantity(*fahrenheit, true, false)) << row;
    }
    EXPECT_EQ(Cell(*dialog, 0, 1), "-40");
    EXPECT_EQ(Cell(*dialog, 14, 1), "212");

    // A count instead of the step; fields that make no table say why.
    dialog->CountField()->setText("3");
    EXPECT_EQ(dialog->Model().rowCount(), 3);
    EXPECT_EQ(Cell(*dialog, 1, 0), "30");
    dialog->CountField()->clear();
    dialog->StepField()->setText("-10");
    EXPECT_EQ(dialog->Model().rowCount(), 0);
    EXPECT_EQ(dialog->Problem(), "The step leads away from the end.");
    dialog->StepField()->setText("0.001");
    EXPECT_EQ(dialog->Problem(), "A table holds at most 10000 rows.");
    dialog->StepField()->setText("ten");
    EXPECT_EQ(dialog->Problem(), "Type a number in each field.");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TableWindowTest, CopiesAsTabSeparatedTextSavesCsvAndPrintsToPdf) {
    auto dialog = Open(0, "metre", "foot");
    dialog->StartField()->setText("1000");
    dialog->EndField()->setText("3000");
    dialog->StepField()->setText("1000");
    ASSERT_EQ(dialog->Model().rowCount(), 3);
    // Grouped as the Answers box groups; the clipboard gets the rows chosen
    // without the grouping, as Copy gives an answer.
    EXPECT_EQ(Cell(*dialog, 0, 1), "3280.839 895");
    dialog->View()->selectRow(1);
    dialog->Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "metre (m)\tfoot (ft)\n2000\t6561.67979\n");

    const QString csvPath = QString::fromStdString(files.currentDirectory) + "/table.csv";
    ASSERT_TRUE(dialog->SaveCsv(csvPath));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const std::optional<std::vector<std::vector<std::string>>> cells = ReadCsv(csv.readAll().toStdString());
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 4u);
    EXPECT_EQ((*cells)[0], (std::vector<std::string>{"metre (m)", "foot (ft)"}));
    // 1 ft = 0.3048 m exactly (NIST SP 811).
    for (std::size_t i = 1; i < cells->size(); ++i)
        EXPECT_NEAR(std::stod((*cells)[i][1]), std::stod((*cells)[i][0]) / 0.3048, 1e-5) << (*cells)[i][1];

    const QString pdfPath = QString::fromStdString(files.currentDirectory) + "/table.pdf";
    ASSERT_TRUE(dialog->SaveAsPdf(pdfPath));
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 1000);
    const QString printed = dialog->PrintedHtml();
    EXPECT_TRUE(printed.contains("Length: metre (m) \u2192 foot (ft)"));
    EXPECT_TRUE(printed.contains(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TableWindowTest, NamedValuesShowTheSizeChartWithTheFromSizeMarked) {
    auto dialog = Open(1, "x-large", "");
    ASSERT_TRUE(dialog->IsChart());
    const SizeChart chart = BuildSizeChart(Sheet()->ActivePage()->Category());
    EXPECT_EQ(dialog->Model().Cells(), ChartCells(chart));
    const int marked = dialog->Model().MarkedRow();
    ASSERT_GE(marked, 0);
    bool holds = false;
    for (int column = 0; column < dialog->Model().columnCount(); ++column)
        holds = holds || Cell(*dialog, marked, column).find("x-large") != std::string::npos;
    EXPECT_TRUE(holds);
    EXPECT_EQ(dialog->Model().headerData(marked, Qt::Vertical, Qt::DisplayRole).toString(), "\u25B6");
    EXPECT_FALSE(dialog->CsvText().empty());
}

}  // namespace
}  // namespace kestu::test
