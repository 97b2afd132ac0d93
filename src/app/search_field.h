// The main window's search field: units, categories and whole questions as the user types.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "platform/message_capture.h"
#include "quantity/unit_resolver.h"
#include "search/unit_search.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace kestu {

class CategorySheetWidget;
class ConverterApp;

// A line edit above the tabs and, while it holds text, a list under it of
// the matching units and categories (UnitSearch), a question's answer as
// the first row, or one row saying nothing matches followed by the closest
// names. Up and Down move in the list; Enter or a click goes to the row's
// unit as the From unit, Alt+Enter as the To unit; Escape leaves the field.
class SearchField : public QWidget {
    Q_OBJECT
public:
    SearchField(ConverterApp& app, CategorySheetWidget& sheet, QWidget* parent);
    ~SearchField() override;

    QLineEdit* Edit() const { return edit_; }
    QListWidget* List() const { return list_; }
    // Moves the focus into the field, its text selected.
    void Focus();
    // Goes to the list's row `row`; `asTo` makes a unit the To unit.
    void Activate(int row, bool asTo);
    // Reads `question` as if typed here and goes to its answer's row: the
    // page of its category with its units and quantity. With `copy`, the
    // page's first answer is then copied as its Copy button does. A
    // question no row shows (a mixed answer) goes to its page with the
    // quantity in the first answer unit, the whole answer copied. False,
    // the field keeping the text and its list, when nothing answers it.
    bool OpenQuestion(const QString& question, bool copy);
    // The field holding `text`, its list shown, the focus in it.
    void OpenSearch(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        SearchHit hit;
        std::optional<SearchQuestion> question;
    };

    void Update();
    void AddRow(const QString& text, Row row);
    // A question ("60 mph to km/h", "5 ft 3 in in cm"), read by the one
    // reader of quantities and questions as tovix-cli reads it: the row's
    // text, and the question to go to; nothing when the text asks no
    // question whose units a page can show.
    std::optional<std::pair<QString, SearchQuestion>> QuantityQuestion(const std::string& text);
    // The row of a question whose quantity is arithmetic on quantities,
    // read while `quiet` keeps its messages from the screen.
    std::optional<std::pair<QString, SearchQuestion>> ArithmeticQuestion(const std::string& text,
                                                                         const MessageCapture::Quiet& quiet);
    // The row of a question whose quantity is a named value ("US 10 men
    // to EU"), read by the same reader.
    std::optional<std::pair<QString, SearchQuestion>> NamedValueQuestion(const std::string& text);
    bool OpenAnswer(const std::string& question, bool copy);
    const UnitResolver& Resolver();
    void PlaceList();
    void Leave();
    const UnitSearch& Search();

    ConverterApp& app_;
    CategorySheetWidget& sheet_;
    QLineEdit* edit_ = nullptr;
    QListWidget* list_ = nullptr;
    std::unique_ptr<UnitSearch> search_;
    std::unique_ptr<UnitResolver> resolver_;
    std::vector<Row> rows_;
};

}  // namespace kestu
