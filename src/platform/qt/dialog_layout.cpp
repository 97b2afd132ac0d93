// The dialogs' shared buttons and their layout of fields beside a column of buttons.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/dialog_layout.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace kestu {
namespace {

// The row around the content, which the caller has already put in it: the
// spacing, the buttons and the fixed size.
void FinishRow(QHBoxLayout* row, std::initializer_list<QPushButton*> buttons, int spacing) {
    if (spacing > 0) row->addSpacing(spacing);
    row->addLayout(ButtonsColumn(buttons));
    row->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace

QString HelpButtonText() { return QCoreApplication::translate("kestu::DialogLayout", "&Help"); }

DialogButtons MakeDialogButtons(QWidget& dialog) {
    DialogButtons buttons{new QPushButton(QCoreApplication::translate("kestu::DialogLayout", "OK"), &dialog),
                          new QPushButton(QCoreApplication::translate("kestu::DialogLayout", "Cancel"), &dialog),
                          new QPushButton(HelpButtonText(), &dialog)};
    buttons.ok->setObjectName(QStringLiteral("okButton"));
    buttons.ok->setDefault(true);
    buttons.cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons.help->setObjectName(QStringLiteral("helpButton"));
    buttons.help->setEnabled(false);
    return buttons;
}

QVBoxLayout* ButtonsColumn(std::initializer_list<QPushButton*> buttons) {
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) column->addWidget(button);
    column->addStretch(1);
    return column;
}

void LayOutBesideButtons(QWidget& dialog, QLayout* content,
                         std::initializer_list<QPushButton*> buttons, int spacing) {
    auto* row = new QHBoxLayout(&dialog);
    row->addLayout(content, 1);
    FinishRow(row, buttons, spacing);
}

void LayOutBesideButtons(QWidget& dialog, QWidget* content,
                         std::initializer_list<QPushButton*> buttons, int spacing) {
    auto* row = new QHBoxLayout(&dialog);
    row->addWidget(content, 1);
    FinishRow(row, buttons, spacing);
}

}  // namespace kestu
