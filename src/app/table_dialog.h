// The Table window: the current conversion over a range of values, or the size chart of named values.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTableView;

namespace kestu {

class CategoryPage;
class ConverterApp;
class Unit;

// Rows of text cells for a table view; the first row of the cells is the
// heading. One row may be marked (the page's own size in a chart).
class TableCellsModel : public QAbstractTableModel {
public:
    explicit TableCellsModel(QObject* parent) : QAbstractTableModel(parent) {}

    void SetCells(std::vector<std::vector<std::string>> cells, int markedRow);
    const std::vector<std::vector<std::string>>& Cells() const { return cells_; }
    int MarkedRow() const { return marked_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::vector<std::string>> cells_;
    int marked_ = -1;
};

// Opened from Convert, Table... (Ctrl+T) on the page in view. For two
// numeric units: start, end and step (or count) fields read as the Value
// box reads numbers, in the page's From unit, and a table that follows
// them as they change, up to 10,000 rows, the numbers formatted as the
// Answers box formats them. For named values: the category's size chart,
// the From size's row marked. Either copies as tab-separated text (Ctrl+C
// in the table), saves as CSV and prints (or saves as PDF) with the
// category, the units and the date in its heading.
class TableDialog : public QDialog {
    Q_OBJECT
public:
    TableDialog(ConverterApp& app, const CategoryPage& category, const Unit& from, const Unit& to, QWidget* parent);

    bool IsChart() const { return chart_; }
    QLineEdit* StartField() const { return start_; }
    QLineEdit* EndField() const { return end_; }
    QLineEdit* StepField() const { return step_; }
    QLineEdit* CountField() const { return count_; }
    QTableView* View() const { return view_; }
    const TableCellsModel& Model() const { return *model_; }
    // Why the fields make no table; empty when they do.
    QString Problem() const;

    // Fills the table from the fields again.
    void Recompute();
    // The selected rows (all rows when none is selected) with the heading,
    // tab-separated, the numbers without grouping, as Ctrl+C puts them on
    // the clipboard.
    QString CopyText() const;
    void Copy() const;
    // The table as CSV: RFC 4180, UTF-8, "." decimals, the heading first.
    std::string CsvText() const;
    // Writes CsvText to `path` through the safe replacement; false after
    // a message.
    bool SaveCsv(const QString& path);
    // The table as the page to print: its heading (category, units, date)
    // and the rows.
    QString PrintedHtml() const;
    void PrintTo(QPrinter& printer) const;
    // Saves the printed form as a PDF file; false when it cannot be written.
    bool SaveAsPdf(const QString& path) const;

private:
    void SaveCsvCommand();
    void PrintCommand();
    QString Heading() const;

    ConverterApp& app_;
    const CategoryPage& category_;
    const Unit& from_;
    const Unit& to_;
    bool chart_ = false;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLineEdit* step_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLabel* problem_ = nullptr;
    QTableView* view_ = nullptr;
    TableCellsModel* model_ = nullptr;
    // The CSV form's cells: "." decimals and no grouping.
    std::vector<std::vector<std::string>> plainCells_;
    // The copied form's cells: the locale's decimal point, no grouping.
    std::vector<std::vector<std::string>> copyCells_;
};

// The Table... command: the window for the page in view, when it has both
// units chosen.
void RunTableCommand(ConverterApp& app);

}  // namespace kestu
