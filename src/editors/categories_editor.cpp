// The Categories dialog: loading and saving a category's fields, New, Delete and Change Icon.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/categories_editor.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "database/category_sheet.h"
#include "database/file_locations.h"
#include "database/text_operations.h"
#include "database/windows1252.h"
#include "editors/icon_dialog.h"
#include "editors/name_dialog.h"
#include "page/category_sheet_widget.h"
#include "page/category_texts.h"
#include "platform/message_display.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int categoryNameTaken = 497;

constexpr int cannotDeleteEveryCategory = 315;
constexpr int descriptionMissing = 316;
constexpr int confirmDeleteCategory = 317;

}  // namespace

CategoriesEditor::CategoriesEditor(CategorySheetWidget& sheet, MessageDisplay& messages,
                                   std::string userAdditionsFile, QWidget* parent)
    : QDialog(parent), sheet_(sheet), messages_(messages),
      userAdditionsFile_(std::move(userAdditionsFile)) {
    setWindowTitle(tr("Categories"));
    setObjectName(QStringLiteral("categoriesEditor"));

    categoryList_ = new QComboBox(this);
    categoryList_->setObjectName(QStringLiteral("categoryList"));
    categoryList_->setMaxVisibleItems(20);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("description"));
    description_->setMinimumWidth(320);
    systemsRelated_ = new QCheckBox(tr("&Systems Related"), this);
    systemsRelated_->setObjectName(QStringLiteral("systemsRelated"));

    done_ = new QPushButton(tr("Done"), this);
    done_->setDefault(true);
    new_ = new QPushButton(tr("New..."), this);
    delete_ = new QPushButton(tr("Delete"), this);
    changeIcon_ = new QPushButton(tr("Change &Icon..."), this);
    help_ = new QPushButton(HelpButtonText(), this);
    // Greyed until the program's help connects it to the editor's topic.
    help_->setEnabled(false);

    auto* fields = new QGridLayout;
    auto addRow = [&](int row, const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
    };
    addRow(0, tr("&Category:"), categoryList_);
    addRow(1, tr("&Name:"), name_);
    addRow(2, tr("&Description:"), description_);
    fields->addWidget(systemsRelated_, 3, 1);
    fields->setRowStretch(4, 1);
    fields->setColumnStretch(1, 1);
    LayOutBesideButtons(*this, fields, {done_, new_, delete_, changeIcon_, help_}, 8);

    connect(categoryList_, &QComboBox::currentIndexChanged, this, &CategoriesEditor::SelectCategory);
    connect(done_, &QPushButton::clicked, this, &CategoriesEditor::accept);
    connect(new_, &QPushButton::clicked, this, &CategoriesEditor::New);
    connect(delete_, &QPushButton::clicked, this, &CategoriesEditor::Delete);
    connect(changeIcon_, &QPushButton::clicked, this, &CategoriesEditor::ChangeIcon);

    // Open: the first category is the current one.
    FillCategoryList();
    SelectEntry(0);
    current_ = EntryObject<CategoryPage>(categoryList_, categoryList_->currentIndex());
    Load();
}

bool CategoriesEditor::IsEditable(const CategoryPage& category) const {
    return category.isUserCategory != 0 || IsMainDataFileName(userAdditionsFile_);
}

void CategoriesEditor::EnableFields(bool enabled) {
    for (QWidget* field : std::initializer_list<QWidget*>{name_, description_, changeIcon_, delete_,
                                                          systemsRelated_})
        field->setEnabled(enabled);
}

void CategoriesEditor::SelectEntry(int index) {
    const QSignalBlocker blocker(categoryList_);
    categoryList_->setCurrentIndex(index < categoryList_->count() ? index : -1);
}

void CategoriesEditor::Load() {
    if (current_ == nullptr) {
        EnableFields(false);
        return;
    }
    name_->setText(ToQString(current_->name));
    loadedName_ = {name_->text(), current_->name};
    description_->setText(ToQString(current_->description));
    loadedDescription_ = {description_->text(), current_->description};
    systemsRelated_->setChecked(current_->systemsRelated != 0);
    EnableFields(IsEditable(*current_));
}

bool CategoriesEditor::Save() {
    if (current_ == nullptr) {
        EnableFields(false);
        return true;
    }
    const std::string typedName = loadedName_.Take(name_->text());
    if (typedName != current_->name && NameTaken(typedName, current_)) {
        // A second category of one name would be merged into the first at
        // the next start; the category keeps the name it had.
        messages_.ShowMessage(FillArgument(StringText(categoryNameTaken), typedName), MessageButtons::Ok,
                              MessageIcon::None);
        name_->setText(ToQString(current_->name));
        loadedName_ = {name_->text(), current_->name};
        name_->setFocus();
        return false;
    }
    current_->name = typedName;
    if (!CheckFieldLength(current_->name, maxFieldCharacters, messages_, name_)) return false;
    current_->description = loadedDescription_.Take(description_->text());
    current_->systemsRelated = systemsRelated_->isChecked() ? 1 : 0;
    EnableFields(IsEditable(*current_));
    // The name may be emptied here; only a new category must be named.
    if (current_->description.empty()) {
        RefuseField(descriptionMissing, messages_, description_);
        return false;
    }
    return true;
}

bool CategoriesEditor::NameTaken(const std::string& name, const CategoryPage* besides) const {
    const std::string wanted = UpperCase(TrimText(name).value_or(std::string()));
    for (const auto& category : sheet_.Data().pages)
        if (category.get() != besides && UpperCase(TrimText(category->name).value_or(std::string())) == wanted)
            return true;
    return false;
}

void CategoriesEditor::FillCategoryList() {
    const QSignalBlocker blocker(categoryList_);
    categoryList_->clear();
    // The list shows the shipped categories in the language in use; the
    // Name field edits the stored name.
    for (const auto& category : sheet_.Data().pages)
        AddEntry(categoryList_, TranslatedCategoryName(*category), category.get());
}

void CategoriesEditor::SelectCategory(int index) {
    // A refusal shows its message but the change goes on; what was copied
    // stays in the category left behind.
    Save();
    current_ = EntryObject<CategoryPage>(categoryList_, index);
    // Filled again so that a changed name shows.
    FillCategoryList();
    SelectEntry(index);
    Load();
}

void CategoriesEditor::New() {
    std::unique_ptr<NameDialog> dialog(NameDialog::ForCategory(messages_, this));
    dialog->nameTaken = [this](const std::string& name) { return NameTaken(name, nullptr); };
    if (dialog->exec() != QDialog::Accepted) return;
    Save();
    std::unique_ptr<CategoryPage> category = sheet_.Data().NewCategory();
    category->isUserCategory = 1;
    category->name = dialog->Name();
    current_ = category.get();
    const int position = sheet_.Data().InsertCategory(std::move(category));
    FillCategoryList();
    SelectEntry(position);
    Load();
}

void CategoriesEditor::Delete() {
    if (messages_.ShowMessage(StringText(confirmDeleteCategory), MessageButtons::YesNo,
                              MessageIcon::Question) != MessageAnswer::Yes)
        return;
    const int index = categoryList_->currentIndex();
    if (index < 0) return;
    // What counts is the pages the main window shows: categories made in
    // this run of the dialog have no tab yet.
    if (sheet_.PageCount() <= 1) {
        messages_.ShowMessage(StringText(cannotDeleteEveryCategory), MessageButtons::Ok,
                              MessageIcon::None);
        return;
    }
    if (!sheet_.Data().DeleteCategory(index, [this](CategoryPage& category) { sheet_.RemovePage(category); }))
        return;
    FillCategoryList();
    SelectEntry(0);
    current_ = sheet_.Data().GetCategory(0);
    description_->clear();
    Load();
}

void CategoriesEditor::ChangeIcon() {
    if (current_ == nullptr) return;
    IconDialog dialog(current_->iconFile, current_->iconIndex, messages_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    current_->iconFile = dialog.FileName();
    // Without a selected item the dialog gives -1; the category then takes
    // the file's first icon rather than keeping an index that names none.
    current_->iconIndex = dialog.IconIndex() < 0 ? 0 : dialog.IconIndex();
}

void CategoriesEditor::accept() {
    if (!Save()) return;
    QDialog::accept();
}

}  // namespace kestu
