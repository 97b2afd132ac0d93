// The Find dialog: one sorted drop-down of every name of every unit, and the jump to the chosen one.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace kestu {

class CategorySheetWidget;
class ConverterApp;
class Unit;

// Lists "name  abbreviations" for every name of every unit of every
// category in tab order, sorted as the unit lists of the pages are, the
// abbreviations as a reader sees them ("foot  ft, feet"). Typing in the list
// offers the entries holding the text anywhere, case ignored. OK jumps to the
// chosen unit's page and closes; with nothing chosen it just closes. Making
// the dialog sets each listed unit's `categoryIndex`.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(CategorySheetWidget& sheet, QWidget* parent = nullptr);

    // OK: the jump, when an entry is chosen, then the dialog closes.
    void accept() override;

    // The unit carried by entry `index` of the list, or nullptr.
    Unit* EntryUnit(int index) const;

    // The dialog's template number, which numbers its help topic.
    static constexpr int templateId = 500;

    QComboBox* UnitList() const { return list_; }
    QPushButton* HelpButton() const { return help_; }
    QPushButton* OkButton() const { return ok_; }

private:
    void FillList();
    // The entry OK goes to: the one picked, else the one whose text was
    // typed (case ignored), else the first holding the typed text; -1 for
    // none.
    int ChosenEntry() const;

    CategorySheetWidget& sheet_;
    QComboBox* list_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The Find command of the main window: the dialog over the program's sheet,
// run modally.
void RunFindCommand(ConverterApp& app);

}  // namespace kestu
