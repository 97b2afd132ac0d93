// Lays out the About box and runs its self-closing timer.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/icon_library.h"

namespace kestu {
namespace {

// The two sentences among the version strings (cmake/kestu_version.h.in),
// for lupdate; they are shown translated.
[[maybe_unused]] const char* const versionSentences[] = {
    QT_TRANSLATE_NOOP("kestu::AboutDialog", "Converter between units of measure"),
    QT_TRANSLATE_NOOP("kestu::AboutDialog", "Copyright (C) 2026 the KestuConvert developers"),
};

}  // namespace

AboutDialog::AboutDialog(const VersionStrings& version, bool autoClose, QWidget* parent,
                         int autoCloseAfter)
    : QDialog(parent), autoClose_(autoClose), autoCloseAfter_(autoCloseAfter) {
    setWindowTitle(tr("About KestuConvert"));
    setObjectName(QStringLiteral("AboutDialog"));

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto makeField = [this](const QString& text, const char* name) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    auto* fields = new QGridLayout;
    QLabel* product = makeField(version.productName, "productName");
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    fields->addWidget(product, 0, 0, 1, 2);
    fields->addWidget(new QLabel(tr("Version:"), this), 1, 0);
    fields->addWidget(makeField(version.productVersion, "productVersion"), 1, 1);
    fields->addWidget(new QLabel(tr("Build:"), this), 2, 0);
    fields->addWidget(makeField(version.privateBuild, "privateBuild"), 2, 1);
    fields->addWidget(makeField(tr(version.fileDescription.toUtf8().constData()), "fileDescription"), 3, 0, 1, 2);
    fields->addWidget(makeField(tr(version.legalCopyright.toUtf8().constData()), "legalCopyright"), 4, 0, 1, 2);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(8);
    top->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the owner window, or on the screen when there is none.
    const QRect area = parentWidget() != nullptr && parentWidget()->isVisible()
                           ? parentWidget()->frameGeometry()
                           : screen()->availableGeometry();
    move(area.center() - rect().center());
    if (autoClose_ && !timerStarted_) {
        timerStarted_ = true;
        QTimer::singleShot(autoCloseAfter_, this, &QDialog::accept);
    }
}

}  // namespace kestu
