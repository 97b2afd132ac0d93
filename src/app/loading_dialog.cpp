// Builds the loading window and repaints its progress line.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/loading_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qt/icon_library.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

// Milliseconds between two repaints of the progress line.
constexpr qint64 repaintInterval = 40;

}  // namespace

LoadingDialog::LoadingDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LoadingDialog"));
    setWindowTitle(StringQ(345));
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    upperLine_ = new QLabel(StringQ(344), this);
    upperLine_->setObjectName(QStringLiteral("upperLine"));
    progressLine_ = new QLabel(this);
    progressLine_->setObjectName(QStringLiteral("progressLine"));
    progressLine_->setTextFormat(Qt::PlainText);
    // Two lines high from the start, so the window does not jump when the
    // first progress text arrives.
    progressLine_->setMinimumHeight(2 * progressLine_->fontMetrics().lineSpacing());
    progressLine_->setMinimumWidth(progressLine_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 44);
    progressLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    lines->addWidget(upperLine_);
    lines->addWidget(progressLine_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon);
    layout->addSpacing(8);
    layout->addLayout(lines, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setModal(false);
}

void LoadingDialog::ShowProgressText(const QString& text) {
    progressText_ = text;
    // A file of many small categories sends a text for each: drawing every
    // one took longer than reading the file. A few a second are enough to
    // watch.
    if (shown_.isValid() && shown_.elapsed() < repaintInterval) return;
    progressLine_->setText(progressText_);
    progressLine_->repaint();
    shown_.start();
}

QString LoadingDialog::ProgressText() const { return progressText_; }

}  // namespace kestu
