// Lays out the Conversion Factor dialog and finds the text it shows.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/factor_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/help_topics.h"
#include "conversion/unit_converter.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "page/unit_texts.h"
#include "quantity/unit_name_translations.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/qt_text.h"

namespace kestu {

FactorDialog::FactorDialog(const std::string& factorText, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FactorDialog"));
    setWindowTitle(tr("Conversion Factor"));

    text_ = new QLabel(ToQString(factorText), this);
    text_->setObjectName(QStringLiteral("text701"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for about three lines of a fixed width, so the box keeps its size
    // whatever the text.
    const int lineHeight = text_->fontMetrics().lineSpacing();
    text_->setFixedWidth(text_->fontMetrics().averageCharWidth() * 52);
    text_->setMinimumHeight(lineHeight * 3 + 4);

    done_ = new QPushButton(tr("Done"), this);
    done_->setObjectName(QStringLiteral("doneButton"));
    done_->setDefault(true);
    help_ = new QPushButton(HelpButtonText(), this);
    help_->setObjectName(QStringLiteral("helpButton"));
    // Greyed until the command that opens the dialog connects it to the
    // program's help.
    help_->setEnabled(false);

    LayOutBesideButtons(*this, text_, {done_, help_}, 8);

    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<std::string> PageFactorText(const CategoryPageWidget& page, UnitConverter& converter,
                                          const UnitNameTranslations* unitNames) {
    if (!page.IsCreated()) return std::nullopt;
    const QComboBox* fromList = page.FromUnitList();
    const QComboBox* toList = page.ToUnitList();
    const Unit* from = CategoryPageWidget::EntryUnit(fromList, fromList->currentIndex());
    const Unit* to = CategoryPageWidget::EntryUnit(toList, toList->currentIndex());
    if (from == nullptr || to == nullptr) return std::nullopt;
    // The units by the names the lists show them with.
    const auto shown = [unitNames](const Unit& unit) {
        const UnitNameTranslation* translated = ShownTranslation(unitNames, unit);
        return translated != nullptr ? translated->name : unit.GetName(0, false);
    };
    return converter.FactorText(*from, *to, shown(*from), shown(*to));
}

void RunFactorCommand(ConverterApp& app) {
    frame_c* frame = app.MainWindow();
    if (frame == nullptr || frame->Sheet() == nullptr) return;
    CategoryPageWidget* page = frame->Sheet()->ActivePage();
    if (page == nullptr) return;
    const std::optional<std::string> text = PageFactorText(*page, app.Converter(), &app.UnitNames());
    if (!text) return;
    FactorDialog dialog(*text, frame);
    app.Help().ConnectHelpButton(dialog.HelpButton(), helpContexts::DialogContext(FactorDialog::templateId));
    dialog.exec();
}

}  // namespace kestu
