// Fills the Table window from the engine's tables and charts, and copies, saves and prints it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_dialog.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "conversion/input_number.h"
#include "conversion/number_format.h"
#include "database/category_page.h"
#include "database/file_operations.h"
#include "database/file_replacement.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "page/category_texts.h"
#include "platform/message_capture.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"
#include "tables/conversion_table.h"
#include "tables/size_chart.h"

namespace kestu {

void TableCellsModel::SetCells(std::vector<std::vector<std::string>> cells, int markedRow) {
    beginResetModel();
    cells_ = std::move(cells);
    marked_ = markedRow;
    endResetModel();
}

int TableCellsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || cells_.empty() ? 0 : static_cast<int>(cells_.size() - 1);
}

int TableCellsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || cells_.empty() ? 0 : static_cast<int>(cells_.front().size());
}

QVariant TableCellsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto& row = cells_[static_cast<std::size_t>(index.row()) + 1];
    if (role == Qt::DisplayRole) {
        const std::size_t column = static_cast<std::size_t>(index.column());
        return column < row.size() ? ToQString(row[column]) : QString();
    }
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::FontRole && index.row() == marked_) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

QVariant TableCellsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || cells_.empty()) return {};
    if (orientation == Qt::Horizontal) {
        const auto& heading = cells_.front();
        return section >= 0 && static_cast<std::size_t>(section) < heading.size()
                   ? ToQString(heading[static_cast<std::size_t>(section)])
                   : QString();
    }
    // The marked row says so at its side.
    return section == marked_ ? QStringLiteral("\u25B6") : QString();
}

TableDialog::TableDialog(ConverterApp& app, const CategoryPage& category, const Unit& from, const Unit& to,
                         QWidget* parent)
    : QDialog(parent), app_(app), category_(category), from_(from), to_(to) {
    setObjectName(QStringLiteral("TableDialog"));
    chart_ = from.numeric == 0;
    setWindowTitle(chart_ ? tr("Size Chart") : tr("Table"));
    auto* column = new QVBoxLayout(this);
    auto* heading = new QLabel(Heading(), this);
    heading->setObjectName(QStringLiteral("tableHeading"));
    QFont bigger = heading->font();
    bigger.setBold(true);
    heading->setFont(bigger);
    column->addWidget(heading);
    if (!chart_) {
        auto* fields = new QHBoxLayout;
        const auto field = [&](const QString& label, const char* name, const QString& text) {
            auto* edit = new QLineEdit(text, this);
            edit->setObjectName(QLatin1String(name));
            auto* caption = new QLabel(label, this);
            caption->setBuddy(edit);
            fields->addWidget(caption);
            fields->addWidget(edit, 1);
            connect(edit, &QLineEdit::textChanged, this, &TableDialog::Recompute);
            return edit;
        };
        start_ = field(tr("&Start:"), "tableStart", QStringLiteral("1"));
        end_ = field(tr("&End:"), "tableEnd", QStringLiteral("10"));
        step_ = field(tr("Ste&p:"), "tableStep", QStringLiteral("1"));
        count_ = field(tr("or C&ount:"), "tableCount", QString());
        count_->setPlaceholderText(tr("rows"));
        column->addLayout(fields);
        problem_ = new QLabel(this);
        problem_->setObjectName(QStringLiteral("tableProblem"));
        column->addWidget(problem_);
    }
    model_ = new TableCellsModel(this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("tableView"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    auto* copy = new QAction(view_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &TableDialog::Copy);
    view_->addAction(copy);
    column->addWidget(view_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copyButton = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    QPushButton* saveButton = buttons->addButton(tr("Save as CS&V..."), QDialogButtonBox::ActionRole);
    QPushButton* printButton = buttons->addButton(tr("P&rint..."), QDialogButtonBox::ActionRole);
    connect(copyButton, &QPushButton::clicked, this, &TableDialog::Copy);
    connect(saveButton, &QPushButton::clicked, this, &TableDialog::SaveCsvCommand);
    connect(printButton, &QPushButton::clicked, this, &TableDialog::PrintCommand);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    resize(chart_ ? 720 : 560, 480);
    Recompute();
}

QString TableDialog::Heading() const {
    const QString category = TranslatedCategoryName(category_);
    if (chart_) return category;
    return tr("%1: %2 \u2192 %3")
        .arg(category, ToQString(UnitHeading(from_)), ToQString(UnitHeading(to_)));
}

void TableDialog::Recompute() {
    if (chart_) {
        const SizeChart chart = BuildSizeChart(category_);
        std::vector<std::vector<std::string>> cells = ChartCells(chart, ToStdString(tr("Group")));
        plainCells_ = cells;
        copyCells_ = cells;
        model_->SetCells(std::move(cells), ChartRowOf(chart, from_));
        if (model_->MarkedRow() >= 0) view_->scrollTo(model_->index(model_->MarkedRow(), 0), QAbstractItemView::PositionAtCenter);
        return;
    }
    const FormatOptions& options = app_.Format();
    const TableRangeReading reading =
        ReadTableRange(ToStdString(start_->text()), ToStdString(end_->text()), ToStdString(step_->text()),
                       ToStdString(count_->text()), options);
    ConversionTable table;
    table.problem = reading.problem;
    if (table.problem == TableProblem::None) {
        // The pages share BASE: the table leaves it as it found it, and
        // says nothing while the user types.
        UnitConverter& converter = app_.Converter();
        const double base = converter.BaseValue();
        {
            MessageCapture::Quiet quiet(app_.Capture());
            table = ComputeTable(converter, from_, to_, reading.range);
        }
        converter.SetBaseValue(base);
    }
    const auto problemText = [&]() -> QString {
        switch (table.problem) {
            case TableProblem::None: return {};
            case TableProblem::BadNumber: return tr("Type a number in each field.");
            case TableProblem::NoStep: return tr("Give a step or a count other than zero.");
            case TableProblem::WrongWay: return tr("The step leads away from the end.");
            case TableProblem::TooManyRows: return tr("A table holds at most %1 rows.").arg(maxTableRows);
            case TableProblem::NotNumeric: return tr("Named values have a size chart instead.");
        }
        return {};
    };
    problem_->setText(problemText());
    if (table.problem != TableProblem::None) {
        plainCells_.clear();
        copyCells_.clear();
        model_->SetCells({}, -1);
        return;
    }
    plainCells_ = TableCells(table, PlainNumberOptions(options));
    // Copied as the Answers box copies: the locale's decimal point, no
    // grouping, so a spreadsheet reads numbers.
    FormatOptions ungrouped = options;
    ungrouped.useThousandsSeparators = 0;
    ungrouped.useDecimalSeparators = 0;
    copyCells_ = TableCells(table, ungrouped);
    model_->SetCells(TableCells(table, options), -1);
}

QString TableDialog::Problem() const { return problem_ != nullptr ? problem_->text() : QString(); }

QString TableDialog::CopyText() const {
    const auto& cells = copyCells_;
    if (cells.empty()) return {};
    std::vector<std::vector<std::string>> copied{cells.front()};
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        copied = cells;
    } else {
        std::vector<int> chosen;
        for (const QModelIndex& index : rows) chosen.push_back(index.row());
        std::sort(chosen.begin(), chosen.end());
        for (int row : chosen) copied.push_back(cells[static_cast<std::size_t>(row) + 1]);
    }
    return ToQString(WriteTabSeparated(copied));
}

void TableDialog::Copy() const {
    const QString text = CopyText();
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

std::string TableDialog::CsvText() const { return plainCells_.empty() ? std::string() : WriteCsv(plainCells_); }

bool TableDialog::SaveCsv(const QString& path) {
    const std::string text = CsvText();
    LocalFileOperations files;
    const ReplaceOutcome outcome = ReplaceFileSafely(
        files, ToStdString(path), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (outcome.result == WriteResult::Ok) return true;
    app_.Messages().ShowMessage(FillArgument(StringText(WriteFailureMessage(outcome.result)), outcome.failedFile),
                                MessageButtons::Ok, MessageIcon::Exclamation);
    return false;
}

void TableDialog::SaveCsvCommand() {
    if (plainCells_.empty()) return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as CSV"), QString(), tr("CSV files (*.csv)"));
    if (!path.isEmpty()) SaveCsv(path);
}

QString TableDialog::PrintedHtml() const {
    QString html = QStringLiteral("<h2>%1</h2>").arg(Heading().toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat).toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    const auto& cells = model_->Cells();
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const bool marked = r > 0 && static_cast<int>(r) - 1 == model_->MarkedRow();
        html += QStringLiteral("<tr>");
        for (const std::string& cell : cells[r]) {
            const QString text = ToQString(cell).toHtmlEscaped();
            html += r == 0 ? QStringLiteral("<th>%1</th>").arg(text)
                           : QStringLiteral("<td align=\"right\">%1%2%3</td>")
                                 .arg(marked ? QStringLiteral("<b>") : QString(), text,
                                      marked ? QStringLiteral("</b>") : QString());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

void TableDialog::PrintTo(QPrinter& printer) const {
    QTextDocument document;
    document.setHtml(PrintedHtml());
    document.print(&printer);
}

bool TableDialog::SaveAsPdf(const QString& path) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintTo(printer);
    return printer.printerState() != QPrinter::Error;
}

void TableDialog::PrintCommand() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Table"));
    if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void RunTableCommand(ConverterApp& app) {
    frame_c* frame = app.MainWindow();
    if (frame == nullptr || frame->Sheet() == nullptr) return;
    CategoryPageWidget* page = frame->Sheet()->ActivePage();
    if (page == nullptr || !page->IsCreated()) return;
    const Unit* from = CategoryPageWidget::EntryUnit(page->FromUnitList(), page->FromUnitList()->currentIndex());
    const Unit* to = CategoryPageWidget::EntryUnit(page->ToUnitList(), page->ToUnitList()->currentIndex());
    // A chart needs only the From size, which it marks.
    if (from == nullptr || (to == nullptr && from->numeric != 0)) return;
    TableDialog dialog(app, page->Category(), *from, to != nullptr ? *to : *from, frame);
    // A plain number in the Value box starts the table, ten rows of 1 from it.
    if (!dialog.IsChart()) {
        const InputNumber value = ReadInputNumber(page->ValueText(), app.Format());
        if (value.complete && std::isfinite(value.value) && !page->ValueText().empty()) {
            dialog.StartField()->setText(ToQString(page->ValueText()));
            FormatOptions ungrouped = app.Format();
            ungrouped.useThousandsSeparators = 0;
            ungrouped.useDecimalSeparators = 0;
            dialog.EndField()->setText(ToQString(FormatNumber(value.value + 9.0, 15, ungrouped)));
        }
    }
    dialog.exec();
}

}  // namespace kestu
