// What the program's dialogs share: their OK, Cancel and Help buttons, and fields on the left beside a column of buttons.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace kestu {

// The buttons most dialogs end with, children of the dialog.
struct DialogButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
};

// The text of every dialog's Help button, "&Help" in the language shown; the
// program finds the editors' Help buttons by it.
QString HelpButtonText();

// Makes "OK" (the default button), "Cancel" and "&Help", named "okButton",
// "cancelButton" and "helpButton". Help is greyed until the program's help
// connects it to the dialog's topic. Nothing is connected to OK or Cancel.
DialogButtons MakeDialogButtons(QWidget& dialog);

// The buttons one under the other, topmost first, with the spare height
// below them so they stay together at the top.
QVBoxLayout* ButtonsColumn(std::initializer_list<QPushButton*> buttons);

// Gives `dialog` its layout: `content` on the left, taking the spare width,
// then `spacing` extra pixels (none when 0) and the column of `buttons`. The
// dialog keeps the natural size of what it holds, so the user cannot resize
// it.
void LayOutBesideButtons(QWidget& dialog, QLayout* content,
                         std::initializer_list<QPushButton*> buttons, int spacing = 0);
void LayOutBesideButtons(QWidget& dialog, QWidget* content,
                         std::initializer_list<QPushButton*> buttons, int spacing = 0);

}  // namespace kestu
