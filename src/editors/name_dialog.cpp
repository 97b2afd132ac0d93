// The Category Name and Unit Name dialogs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/name_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/text_operations.h"
#include "editors/editor_fields.h"
#include "platform/message_display.h"
#include "platform/string_table.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

constexpr int categoryNameMissing = 318;
constexpr int unitNameMissing = 309;
constexpr int categoryNameTaken = 497;

}  // namespace

NameDialog::NameDialog(const QString& title, int emptyNameMessage, MessageDisplay& messages,
                       QWidget* parent)
    : QDialog(parent), messages_(messages), emptyNameMessage_(emptyNameMessage) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("nameDialog"));
    auto* label = new QLabel(tr("&Name:"), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setMinimumWidth(260);
    label->setBuddy(name_);

    const DialogButtons dialogButtons = MakeDialogButtons(*this);
    ok_ = dialogButtons.ok;
    QPushButton* cancel = dialogButtons.cancel;
    help_ = dialogButtons.help;
    connect(ok_, &QPushButton::clicked, this, &NameDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &NameDialog::reject);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(name_, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(field);
    left->addStretch(1);
    LayOutBesideButtons(*this, left, {ok_, cancel, help_});
}

NameDialog* NameDialog::ForCategory(MessageDisplay& messages, QWidget* parent) {
    return new NameDialog(tr("Category Name"), categoryNameMissing, messages, parent);
}

NameDialog* NameDialog::ForUnit(MessageDisplay& messages, QWidget* parent) {
    return new NameDialog(tr("Unit Name"), unitNameMissing, messages, parent);
}

std::string NameDialog::Name() const { return ToStdString(name_->text()); }

void NameDialog::accept() {
    // Blanks alone name nothing either.
    if (!TrimText(Name())) {
        RefuseField(emptyNameMessage_, messages_, name_);
        return;
    }
    if (nameTaken && nameTaken(Name())) {
        messages_.ShowMessage(FillArgument(StringText(categoryNameTaken), Name()), MessageButtons::Ok,
                              MessageIcon::None);
        name_->setFocus();
        name_->selectAll();
        return;
    }
    QDialog::accept();
}

}  // namespace kestu
