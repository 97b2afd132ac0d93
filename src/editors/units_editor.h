// The Units dialog: adds, changes, overwrites and deletes the units of one category.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

#include "editors/editor_fields.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kestu {

class CategoryPage;
class CategoryPageWidget;
class ExpressionEngine;
class MessageDisplay;
class Unit;
class UnitConverter;

// Edits the live units of one category: every change is made at once and
// stays, whether the dialog ends with Done or Escape. A unit of the main
// data file is shown read-only until its Overwrite box is checked; after
// New, Delete and Done the category's units follow the Unit list's order
// and its page is refreshed.
class UnitsEditor : public QDialog {
    Q_OBJECT
public:
    // `page` is the category's page in the main window, refreshed when the
    // unit order is rebuilt; it may be null.
    UnitsEditor(CategoryPage& category, CategoryPageWidget* page, UnitConverter& converter,
                ExpressionEngine& engine, MessageDisplay& messages, QWidget* parent = nullptr);

    Unit* Current() const { return current_; }
    // The unit carried by entry `index` of the Unit list, or nullptr.
    Unit* EntryUnit(int index) const;

    // Shows the current unit's fields and applies the enabling rules.
    void Load();
    // Copies the fields into the current unit in order and checks the
    // category's base unit, the systems and the factor; false after a
    // refusal (what was copied before it stays).
    // Stores the fields in the current unit. `leaving` is Done: only then is
    // the category's base unit checked and a factor that cannot be evaluated
    // questioned, so that moving between units and opening Advanced (where
    // the base unit is set) never refuses.
    bool Save(bool leaving = false);
    // Offers every system named by the units of the Unit list.
    void RebuildSystemsList();
    // Puts the category's units into the Unit list's order and refreshes the
    // page.
    void RebuildUnitOrder();
    // The user chose entry `index` of the Unit list.
    void SelectUnit(int index);
    // The Overwrite box was clicked and is now `checked`.
    void OverwriteClicked(bool checked);
    // New...: asks for a name and adds a unit right after the selected one.
    void New();
    // Delete: asks, then destroys the selected unit.
    void Delete();
    // Advanced...: the flags and expressions of the current unit.
    void Advanced();

    // Done: rebuilds the unit order and closes unless Save refuses.
    void accept() override;

    QComboBox* UnitList() const { return unitList_; }
    QLineEdit* NameField() const { return name_; }
    QPlainTextEdit* DescriptionField() const { return description_; }
    QComboBox* SystemsField() const { return systems_; }
    QLineEdit* AbbreviationsField() const { return abbreviations_; }
    QComboBox* SubunitsField() const { return subunits_; }
    QComboBox* SuperunitsField() const { return superunits_; }
    QLineEdit* FactorField() const { return factor_; }
    QCheckBox* OverwriteBox() const { return overwrite_; }
    QPushButton* AdvancedButton() const { return advanced_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* HelpButton() const { return help_; }

private:
    void ApplyEnablingRules();
    void SelectEntry(int index);

    CategoryPage& category_;
    QPointer<CategoryPageWidget> page_;
    UnitConverter& converter_;
    ExpressionEngine& engine_;
    MessageDisplay& messages_;
    Unit* current_ = nullptr;

    LoadedText loadedNames_;
    LoadedText loadedDescription_;
    LoadedText loadedSystems_;
    LoadedText loadedAbbreviations_;
    LoadedText loadedSubunits_;
    LoadedText loadedSuperunits_;
    LoadedText loadedFactor_;

    QComboBox* unitList_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox* systems_ = nullptr;
    QLineEdit* abbreviations_ = nullptr;
    QComboBox* subunits_ = nullptr;
    QComboBox* superunits_ = nullptr;
    QLineEdit* factor_ = nullptr;
    QCheckBox* overwrite_ = nullptr;
    QPushButton* advanced_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kestu
