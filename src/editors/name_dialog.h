// The small dialog that asks for the name of a new category or a new unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kestu {

class MessageDisplay;

// One "&Name:" field with OK, Cancel and a greyed "&Help". OK refuses an
// empty name with the message the caller names: the Category Name dialog
// and the Unit Name dialog differ only in their title and that message.
class NameDialog : public QDialog {
    Q_OBJECT
public:
    NameDialog(const QString& title, int emptyNameMessage, MessageDisplay& messages,
               QWidget* parent = nullptr);

    // "Category Name", refusing an empty name with string 318.
    static NameDialog* ForCategory(MessageDisplay& messages, QWidget* parent);
    // "Unit Name", refusing an empty name with string 309.
    static NameDialog* ForUnit(MessageDisplay& messages, QWidget* parent);

    // The name typed, as UTF-8.
    std::string Name() const;
    QLineEdit* NameField() const { return name_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* HelpButton() const { return help_; }

    void accept() override;

    // When set, a name for which it answers true is refused with message
    // "A category named ... already exists" and the dialog stays open.
    std::function<bool(const std::string&)> nameTaken;

private:
    MessageDisplay& messages_;
    int emptyNameMessage_;
    QLineEdit* name_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kestu
