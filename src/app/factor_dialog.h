// The Conversion Factor dialog: how a value of the From unit becomes one of the To unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include <QDialog>

class QLabel;
class QPushButton;

namespace kestu {

class CategoryPageWidget;
class ConverterApp;
class UnitConverter;
class UnitNameTranslations;

// Shows one text, wrapped over about three lines, and "Done".
class FactorDialog : public QDialog {
    Q_OBJECT
public:
    explicit FactorDialog(const std::string& factorText, QWidget* parent = nullptr);

    // The dialog's template number, which numbers its help topic.
    static constexpr int templateId = 700;

    QLabel* FactorLabel() const { return text_; }
    QPushButton* HelpButton() const { return help_; }
    QPushButton* DoneButton() const { return done_; }

private:
    QLabel* text_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* done_ = nullptr;
};

// FactorText of the page's From and To units, or nothing when either unit
// list has no selected entry or the entry carries no unit.
std::optional<std::string> PageFactorText(const CategoryPageWidget& page, UnitConverter& converter,
                                          const UnitNameTranslations* unitNames = nullptr);

// The Conversion Factor command of the main window: the dialog for the
// current page, run modally, or nothing at all without both units.
void RunFactorCommand(ConverterApp& app);

}  // namespace kestu
