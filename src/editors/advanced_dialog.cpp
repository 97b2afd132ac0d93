// The Advanced dialog and the check of a unit's expressions.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/advanced_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/unit.h"
#include "editors/editor_fields.h"
#include "expression/expression_engine.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

constexpr int bothExpressionsMissing = 310;

QCheckBox* FlagBox(const QString& label, std::int32_t value, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(label, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(value != 0);
    return box;
}

}  // namespace

AdvancedSettings AdvancedSettings::Of(const Unit& unit) {
    return {unit.isBase, unit.numeric, unit.useExpressions, unit.infrequentPrefix,
            unit.toExpression, unit.fromExpression};
}

void AdvancedSettings::CopyTo(Unit& unit) const {
    unit.isBase = isBase;
    unit.numeric = numeric;
    unit.useExpressions = useExpressions;
    unit.infrequentPrefix = infrequentPrefix;
    unit.toExpression = toExpression;
    unit.fromExpression = fromExpression;
}

AdvancedDialog::AdvancedDialog(const AdvancedSettings& settings, ExpressionEngine& engine,
                               MessageDisplay& messages, QWidget* parent)
    : QDialog(parent), settings_(settings), loaded_(settings), engine_(engine), messages_(messages) {
    setWindowTitle(tr("Advanced"));
    setObjectName(QStringLiteral("advancedDialog"));
    baseUnit_ = FlagBox(tr("&Base Unit"), settings.isBase, "baseUnit", this);
    numeric_ = FlagBox(tr("&Numeric"), settings.numeric, "numeric", this);
    infrequentPrefix_ = FlagBox(tr("Infrequently Used &Prefix"),
                                settings.infrequentPrefix, "infrequentPrefix", this);
    useExpressions_ = FlagBox(tr("Use &Expressions"), settings.useExpressions,
                              "useExpressions", this);

    // The expression fields stay editable whether or not expressions are
    // used, so a user can prepare them before checking the box.
    auto* group = new QGroupBox(tr("Expressions:"), this);
    to_ = new QLineEdit(ToQString(settings.toExpression), group);
    to_->setObjectName(QStringLiteral("toExpression"));
    from_ = new QLineEdit(ToQString(settings.fromExpression), group);
    from_->setObjectName(QStringLiteral("fromExpression"));
    to_->setMinimumWidth(300);
    shownTo_ = to_->text();
    shownFrom_ = from_->text();
    auto* expressions = new QFormLayout(group);
    expressions->addRow(tr("&To:"), to_);
    expressions->addRow(tr("&From:"), from_);

    const DialogButtons dialogButtons = MakeDialogButtons(*this);
    QPushButton* ok = dialogButtons.ok;
    QPushButton* cancel = dialogButtons.cancel;
    help_ = dialogButtons.help;
    connect(ok, &QPushButton::clicked, this, &AdvancedDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &AdvancedDialog::reject);

    auto* flags = new QVBoxLayout;
    flags->addWidget(baseUnit_);
    flags->addWidget(numeric_);
    flags->addWidget(infrequentPrefix_);
    flags->addWidget(useExpressions_);
    flags->addWidget(group);
    flags->addStretch(1);
    LayOutBesideButtons(*this, flags, {ok, cancel, help_});
}

void AdvancedDialog::TakeFields() {
    settings_.isBase = baseUnit_->isChecked() ? 1 : 0;
    settings_.numeric = numeric_->isChecked() ? 1 : 0;
    settings_.useExpressions = useExpressions_->isChecked() ? 1 : 0;
    settings_.infrequentPrefix = infrequentPrefix_->isChecked() ? 1 : 0;
    settings_.toExpression = LoadedText{shownTo_, loaded_.toExpression}.Take(to_->text());
    settings_.fromExpression = LoadedText{shownFrom_, loaded_.fromExpression}.Take(from_->text());
}

void AdvancedDialog::accept() {
    TakeFields();
    // Without expressions the texts are kept as typed, checked or not.
    if (settings_.useExpressions == 0) {
        QDialog::accept();
        return;
    }
    if (settings_.toExpression.empty() || settings_.fromExpression.empty()) {
        RefuseField(bothExpressionsMissing, messages_,
                    settings_.toExpression.empty() ? to_ : from_);
        return;
    }
    // The results are not needed: the evaluations only prove the texts.
    double result = 0.0;
    if (!engine_.Evaluate(settings_.toExpression, "To Expression", &result)) {
        to_->setFocus();
        return;
    }
    if (!engine_.Evaluate(settings_.fromExpression, "From Expression", &result)) {
        from_->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace kestu
