// The Categories dialog: adds, renames, describes, re-iconises and deletes categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QDialog>

#include "editors/editor_fields.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestu {

class CategoryPage;
class CategorySheetWidget;
class MessageDisplay;

// Works on the live categories of the sheet: every change is made at once
// and stays, whether the dialog ends with Done or Escape. New categories go
// into `pages` in name order and wait for their tab until the dialog closes
// (the Categories command then shows the pending pages).
//
// A category may be changed when the user made it (`isUserCategory`) or when
// the user additions file is the main data file itself.
class CategoriesEditor : public QDialog {
    Q_OBJECT
public:
    // `userAdditionsFile` is the "User Additions" setting as it stands.
    CategoriesEditor(CategorySheetWidget& sheet, MessageDisplay& messages,
                     std::string userAdditionsFile, QWidget* parent = nullptr);

    CategoryPage* Current() const { return current_; }
    bool IsEditable(const CategoryPage& category) const;

    // Shows the current category's fields and enables them when it may be
    // changed.
    void Load();
    // Copies the fields into the current category in order; false after a
    // refusal (what was copied before it stays).
    bool Save();
    // Empties the Category list and lists every category of `pages` in order.
    void FillCategoryList();
    // The user chose entry `index` of the Category list.
    void SelectCategory(int index);
    // New...: asks for a name and adds a category at its name-ordered place.
    void New();
    // Delete: asks, then deletes the selected category unless it is the
    // only page the main window shows.
    void Delete();
    // Change Icon...: runs the Icon dialog on the current category.
    void ChangeIcon();

    // Done: closes only when Save accepts the fields.
    void accept() override;

    QComboBox* CategoryList() const { return categoryList_; }
    QLineEdit* NameField() const { return name_; }
    QLineEdit* DescriptionField() const { return description_; }
    QCheckBox* SystemsRelatedBox() const { return systemsRelated_; }
    QPushButton* ChangeIconButton() const { return changeIcon_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* HelpButton() const { return help_; }

private:
    // True when a category other than `besides` has this name, letter case
    // and surrounding blanks aside.
    bool NameTaken(const std::string& name, const CategoryPage* besides) const;
    void EnableFields(bool enabled);
    void SelectEntry(int index);

    CategorySheetWidget& sheet_;
    MessageDisplay& messages_;
    std::string userAdditionsFile_;
    CategoryPage* current_ = nullptr;
    LoadedText loadedName_;
    LoadedText loadedDescription_;

    QComboBox* categoryList_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* description_ = nullptr;
    QCheckBox* systemsRelated_ = nullptr;
    QPushButton* changeIcon_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kestu
