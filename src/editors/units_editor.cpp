// The Units dialog: loading and saving a unit's fields, the enabling rules, New, Delete, Overwrite and Advanced.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/units_editor.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "database/text_operations.h"
#include "database/unit.h"
#include "editors/advanced_dialog.h"
#include "editors/name_dialog.h"
#include "page/category_page_widget.h"
#include "platform/message_display.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int notOneBaseUnit = 306;
constexpr int systemMissing = 307;
constexpr int confirmDeleteUnit = 308;
constexpr int keepUnevaluableFactor = 496;

// A combo box with an edit field that keeps what is typed: no entry is
// added on Enter and nothing is completed behind the user's back.
QComboBox* EditableList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setMaxVisibleItems(20);
    return list;
}

QLineEdit* Edit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// The text of a unit in the Unit, Subunits and Superunits lists: its first
// name whole, qualifier included.
QString EntryText(const Unit& unit) { return ToQString(unit.GetName(0, false)); }

// Shows `text` in a list's edit field; the entry equal to it is selected so
// the drop-down opens there.
void ShowListText(QComboBox* list, const QString& text) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    list->setEditText(text);
}

}  // namespace

UnitsEditor::UnitsEditor(CategoryPage& category, CategoryPageWidget* page, UnitConverter& converter,
                         ExpressionEngine& engine, MessageDisplay& messages, QWidget* parent)
    : QDialog(parent), category_(category), page_(page), converter_(converter), engine_(engine),
      messages_(messages) {
    setWindowTitle(tr("Units"));
    setObjectName(QStringLiteral("unitsEditor"));

    unitList_ = new QComboBox(this);
    unitList_->setObjectName(QStringLiteral("unitList"));
    unitList_->setMaxVisibleItems(20);
    name_ = Edit("names", this);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("description"));
    description_->setTabChangesFocus(true);
    description_->setFixedHeight(description_->fontMetrics().lineSpacing() * 4 + 12);
    systems_ = EditableList("systems", this);
    abbreviations_ = Edit("abbreviations", this);
    subunits_ = EditableList("subunits", this);
    superunits_ = EditableList("superunits", this);
    factor_ = Edit("factor", this);
    overwrite_ = new QCheckBox(tr("&Overwrite"), this);
    overwrite_->setObjectName(QStringLiteral("overwrite"));
    // The box comes and goes with the unit shown; the dialog keeps its shape.
    QSizePolicy keepPlace = overwrite_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    overwrite_->setSizePolicy(keepPlace);

    done_ = new QPushButton(tr("Done"), this);
    done_->setDefault(true);
    new_ = new QPushButton(tr("New..."), this);
    delete_ = new QPushButton(tr("Delete"), this);
    advanced_ = new QPushButton(tr("&Advanced..."), this);
    help_ = new QPushButton(HelpButtonText(), this);
    // Greyed until the program's help connects it to the editor's topic.
    help_->setEnabled(false);

    auto* fields = new QGridLayout;
    int row = 0;
    auto addRow = [&](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0, field == description_ ? Qt::AlignTop : Qt::Alignment());
        fields->addWidget(field, row, 1);
        ++row;
    };
    addRow(tr("&Unit:"), unitList_);
    addRow(tr("&Name:"), name_);
    addRow(tr("&Description:"), description_);
    addRow(tr("&Systems:"), systems_);
    addRow(tr("&Abbreviations:"), abbreviations_);
    addRow(tr("Su&bunits:"), subunits_);
    addRow(tr("Su&perunits:"), superunits_);
    addRow(tr("&Factor:"), factor_);
    fields->addWidget(overwrite_, row, 1);
    fields->setColumnStretch(1, 1);
    fields->setColumnMinimumWidth(1, 380);
    LayOutBesideButtons(*this, fields, {done_, new_, delete_, advanced_, help_}, 8);

    connect(unitList_, &QComboBox::currentIndexChanged, this, &UnitsEditor::SelectUnit);
    connect(overwrite_, &QCheckBox::clicked, this, &UnitsEditor::OverwriteClicked);
    connect(done_, &QPushButton::clicked, this, &UnitsEditor::accept);
    connect(new_, &QPushButton::clicked, this, &UnitsEditor::New);
    connect(delete_, &QPushButton::clicked, this, &UnitsEditor::Delete);
    connect(advanced_, &QPushButton::clicked, this, &UnitsEditor::Advanced);

    // Open: the lists in sorted order, the first unit current.
    {
        const QSignalBlocker blocker(unitList_);
        for (const auto& unit : category_.units) {
            const QString text = EntryText(*unit);
            InsertEntry(unitList_, SortedPlace(unitList_, text), text, unit.get());
            AddSortedText(subunits_, text);
            AddSortedText(superunits_, text);
        }
    }
    SelectEntry(0);
    RebuildSystemsList();
    current_ = EntryUnit(unitList_->currentIndex());
    Load();
}

Unit* UnitsEditor::EntryUnit(int index) const { return EntryObject<Unit>(unitList_, index); }

void UnitsEditor::SelectEntry(int index) {
    const QSignalBlocker blocker(unitList_);
    unitList_->setCurrentIndex(index < unitList_->count() ? index : -1);
}

void UnitsEditor::ApplyEnablingRules() {
    const bool editable = current_ != nullptr && current_->editState != MainFile;
    for (QWidget* field : std::initializer_list<QWidget*>{name_, description_, systems_, abbreviations_,
                                                          subunits_, superunits_, delete_, advanced_})
        field->setEnabled(editable);
    factor_->setEnabled(editable && current_->useExpressions == 0);
    overwrite_->setVisible(current_ == nullptr || current_->editState != UserAdded);
}

void UnitsEditor::Load() {
    if (current_ == nullptr) {
        for (QWidget* field : std::initializer_list<QWidget*>{name_, description_, systems_,
                                                              abbreviations_, subunits_, superunits_,
                                                              factor_, delete_, advanced_})
            field->setEnabled(false);
        return;
    }
    const Unit& unit = *current_;
    name_->setText(ToQString(unit.names));
    loadedNames_ = {name_->text(), unit.names};
    description_->setPlainText(ToQString(unit.description));
    loadedDescription_ = {description_->toPlainText(), unit.description};
    // The stored text is shown as it stands, never replaced by a longer
    // entry that merely begins with it: saving an unchanged unit must give
    // back the same systems.
    ShowListText(systems_, ToQString(unit.systems));
    loadedSystems_ = {systems_->currentText(), unit.systems};
    abbreviations_->setText(ToQString(unit.abbreviations));
    loadedAbbreviations_ = {abbreviations_->text(), unit.abbreviations};
    ShowListText(subunits_, ToQString(unit.subunits));
    loadedSubunits_ = {subunits_->currentText(), unit.subunits};
    ShowListText(superunits_, ToQString(unit.superunits));
    loadedSuperunits_ = {superunits_->currentText(), unit.superunits};
    factor_->setText(ToQString(unit.factor));
    loadedFactor_ = {factor_->text(), unit.factor};
    overwrite_->setChecked(unit.editState == Overwrite);
    ApplyEnablingRules();
}

bool UnitsEditor::Save(bool leaving) {
    if (current_ == nullptr) return true;
    Unit& unit = *current_;
    unit.names = loadedNames_.Take(name_->text());
    if (!CheckFieldLength(unit.names, maxFieldCharacters, messages_, name_)) return false;
    unit.description = loadedDescription_.Take(description_->toPlainText());
    unit.systems = loadedSystems_.Take(systems_->currentText());
    unit.abbreviations = loadedAbbreviations_.Take(abbreviations_->text());
    if (!CheckFieldLength(unit.abbreviations, maxFieldCharacters, messages_, abbreviations_))
        return false;
    unit.subunits = loadedSubunits_.Take(subunits_->currentText());
    if (!CheckFieldLength(unit.subunits, maxFieldCharacters, messages_, subunits_)) return false;
    unit.superunits = loadedSuperunits_.Take(superunits_->currentText());
    if (!CheckFieldLength(unit.superunits, maxFieldCharacters, messages_, superunits_)) return false;
    unit.factor = loadedFactor_.Take(factor_->text());

    int baseUnits = 0;
    for (int i = 0; i < unitList_->count(); ++i) {
        const Unit* listed = EntryUnit(i);
        if (listed != nullptr && listed->isBase != 0) ++baseUnits;
    }
    if (baseUnits != 1 && leaving) {
        RefuseField(notOneBaseUnit, messages_, nullptr);
        return false;
    }
    if (unit.systems.empty()) {
        RefuseField(systemMissing, messages_, systems_);
        return false;
    }
    // Evaluated so that an error in the factor shows now, once. Leaving the
    // editor with such a unit needs the user's word: every conversion
    // through it would report the error again.
    if (unit.numeric != 0 && unit.useExpressions == 0 && !converter_.TryFactorValue(unit) && leaving &&
        messages_.ShowMessage(StringText(keepUnevaluableFactor), MessageButtons::YesNo,
                              MessageIcon::Question) != MessageAnswer::Yes) {
        factor_->setFocus();
        factor_->selectAll();
        return false;
    }
    ApplyEnablingRules();
    return true;
}

void UnitsEditor::RebuildSystemsList() {
    const QString typed = systems_->currentText();
    const QSignalBlocker blocker(systems_);
    systems_->clear();
    for (int i = 0; i < unitList_->count(); ++i) {
        const Unit* unit = EntryUnit(i);
        if (unit == nullptr) continue;
        for (const std::string& piece : SplitList(unit->systems)) {
            // An empty piece names no system.
            if (piece.empty()) continue;
            const QString system = ToQString(piece);
            if (systems_->findText(system, Qt::MatchFixedString) >= 0) continue;
            AddSortedText(systems_, system);
        }
    }
    systems_->setCurrentIndex(-1);
    systems_->setEditText(typed);
}

void UnitsEditor::RebuildUnitOrder() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<std::unique_ptr<Unit>> ordered;
    ordered.reserve(category_.units.size());
    for (int i = 0; i < unitList_->count(); ++i) {
        Unit* listed = EntryUnit(i);
        auto found = std::find_if(category_.units.begin(), category_.units.end(),
                                  [listed](const std::unique_ptr<Unit>& unit) { return unit.get() == listed; });
        if (found != category_.units.end() && *found != nullptr) ordered.push_back(std::move(*found));
    }
    // The list holds every unit of the category; should one ever be missing
    // from it, it is kept at the end rather than lost.
    for (auto& unit : category_.units)
        if (unit != nullptr) ordered.push_back(std::move(unit));
    category_.units = std::move(ordered);
    if (page_ != nullptr) page_->Refresh();
    QApplication::restoreOverrideCursor();
}

void UnitsEditor::SelectUnit(int index) {
    // A refusal shows its message but the change goes on.
    Save();
    current_ = EntryUnit(index);
    RebuildSystemsList();
    Load();
}

void UnitsEditor::OverwriteClicked(bool checked) {
    if (current_ == nullptr) return;
    Save();
    current_->editState = checked ? Overwrite : MainFile;
    Load();
}

void UnitsEditor::New() {
    std::unique_ptr<NameDialog> dialog(NameDialog::ForUnit(messages_, this));
    if (dialog->exec() != QDialog::Accepted) return;
    Save();
    const int selected = unitList_->currentIndex();
    Unit* unit = category_.AddUnit();
    unit->names = dialog->Name();
    unit->editState = UserAdded;
    current_ = unit;
    // Right after the selected entry, whole and unsorted, so the new unit
    // keeps its place in the category.
    {
        const QSignalBlocker blocker(unitList_);
        InsertEntry(unitList_, selected + 1, ToQString(unit->names), unit);
    }
    SelectEntry(selected + 1);
    RebuildSystemsList();
    Load();
    RebuildUnitOrder();
}

void UnitsEditor::Delete() {
    if (messages_.ShowMessage(StringText(confirmDeleteUnit), MessageButtons::YesNo,
                              MessageIcon::Question) != MessageAnswer::Yes)
        return;
    const int index = unitList_->currentIndex();
    if (index < 0) return;
    Unit* doomed = EntryUnit(index);
    {
        const QSignalBlocker blocker(unitList_);
        unitList_->removeItem(index);
    }
    // The page's lists point at the unit until the refresh below, so it is
    // destroyed when this function ends.
    std::unique_ptr<Unit> removed;
    const auto found = std::find_if(category_.units.begin(), category_.units.end(),
                                    [doomed](const std::unique_ptr<Unit>& unit) { return unit.get() == doomed; });
    if (found != category_.units.end()) {
        removed = std::move(*found);
        category_.units.erase(found);
    }
    SelectEntry(0);
    current_ = EntryUnit(unitList_->currentIndex());
    RebuildSystemsList();
    Load();
    RebuildUnitOrder();
}

void UnitsEditor::Advanced() {
    if (current_ == nullptr) return;
    Save();
    AdvancedDialog dialog(AdvancedSettings::Of(*current_), engine_, messages_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.Settings().CopyTo(*current_);
    Load();
}

void UnitsEditor::accept() {
    const bool saved = Save(true);
    RebuildUnitOrder();
    if (saved) QDialog::accept();
}

}  // namespace kestu
