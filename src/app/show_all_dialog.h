// The Show All dialog: every unit of every category, the jump to one, and "convert.txt".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QDialog>

class QListWidget;
class QPushButton;

namespace kestu {

class CategorySheetWidget;
class ConverterApp;
class MessageDisplay;
class Unit;

// Lists every unit of every category in tab order, each name of a unit on a
// line of its own, under the category's description and a rule. "Go To" and
// a double-click jump to the selected unit's page; Make "convert.txt" writes
// the list to that file in `directory`. The list is built once, when the
// dialog is made, and sets each listed unit's `categoryIndex`.
class ShowAllDialog : public QDialog {
    Q_OBJECT
public:
    ShowAllDialog(CategorySheetWidget& sheet, MessageDisplay& messages, std::string directory,
                  const std::string& noticeLine, QWidget* parent = nullptr);

    // Jumps to the selected line's unit and closes the dialog as OK; does
    // nothing when no line is selected or the line carries no unit.
    void GoTo();
    // Writes every line of the list to "convert.txt", each ended by a
    // carriage return and a line feed, and reports how that went. True when
    // the whole file was written.
    bool MakeConvertText();

    // The unit carried by line `row`, or nullptr for header, rule and blank
    // lines.
    Unit* LineUnit(int row) const;
    // The full path of the file MakeConvertText writes.
    std::string ConvertTextPath() const;

    QListWidget* List() const { return list_; }
    QPushButton* GoToButton() const { return goTo_; }
    QPushButton* MakeConvertTextButton() const { return makeConvertText_; }
    QPushButton* HelpButton() const { return help_; }
    QPushButton* DoneButton() const { return done_; }

    // The dialog's template number, which numbers its help topic.
    static constexpr int templateId = 400;

    // The file name and the messages of MakeConvertText.
    static constexpr const char* convertTextName = "convert.txt";
    static constexpr int createdMessage = 303;
    static constexpr int notCreatedMessage = 304;

private:
    void BuildList(const std::string& noticeLine);
    void SelectionChanged();

    CategorySheetWidget& sheet_;
    MessageDisplay& messages_;
    std::string directory_;
    QListWidget* list_ = nullptr;
    QPushButton* goTo_ = nullptr;
    QPushButton* makeConvertText_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* done_ = nullptr;
};

// The Show All command of the main window: the dialog over the program's
// sheet, run modally; "convert.txt" goes to the program's current directory.
void RunShowAllCommand(ConverterApp& app, MessageDisplay& messages);

}  // namespace kestu
