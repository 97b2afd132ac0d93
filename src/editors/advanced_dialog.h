// The Advanced dialog: a unit's four flags and its two expressions.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kestu {

class ExpressionEngine;
class MessageDisplay;
class Unit;

// The six values the dialog edits, copied out of a unit and back.
struct AdvancedSettings {
    std::int32_t isBase = 0;
    std::int32_t numeric = 1;
    std::int32_t useExpressions = 0;
    std::int32_t infrequentPrefix = 0;
    std::string toExpression;
    std::string fromExpression;

    static AdvancedSettings Of(const Unit& unit);
    void CopyTo(Unit& unit) const;
};

// Works on its own copy of the values; the caller reads Settings() back after
// OK. OK checks the expressions when "Use &Expressions" is checked: both
// filled in, then the To text, then the From text evaluated through the
// engine, stopping at the first failure (the engine shows its error).
class AdvancedDialog : public QDialog {
    Q_OBJECT
public:
    AdvancedDialog(const AdvancedSettings& settings, ExpressionEngine& engine,
                   MessageDisplay& messages, QWidget* parent = nullptr);

    const AdvancedSettings& Settings() const { return settings_; }

    QCheckBox* BaseUnitBox() const { return baseUnit_; }
    QCheckBox* NumericBox() const { return numeric_; }
    QCheckBox* InfrequentPrefixBox() const { return infrequentPrefix_; }
    QCheckBox* UseExpressionsBox() const { return useExpressions_; }
    QLineEdit* ToField() const { return to_; }
    QLineEdit* FromField() const { return from_; }
    QPushButton* HelpButton() const { return help_; }

    void accept() override;

private:
    void TakeFields();

    AdvancedSettings settings_;
    AdvancedSettings loaded_;
    ExpressionEngine& engine_;
    MessageDisplay& messages_;
    QCheckBox* baseUnit_ = nullptr;
    QCheckBox* numeric_ = nullptr;
    QCheckBox* infrequentPrefix_ = nullptr;
    QCheckBox* useExpressions_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* from_ = nullptr;
    QPushButton* help_ = nullptr;
    QString shownTo_;
    QString shownFrom_;
};

}  // namespace kestu
