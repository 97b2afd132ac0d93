// Reads the read-me file and shows it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/read_me_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestu {

QStringList ReadMeCandidates(const QString& currentDirectory, const QString& dataDirectory) {
    const QDir current = currentDirectory.isEmpty() ? QDir::current() : QDir(currentDirectory);
    return {current.filePath(QStringLiteral("tovix.txt")), QDir(dataDirectory).filePath(QStringLiteral("tovix.txt"))};
}

QString ReadReadMeText(const QStringList& candidates) {
    for (const QString& path : candidates) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QByteArray bytes = file.readAll();
        QApplication::restoreOverrideCursor();
        const qsizetype nul = bytes.indexOf('\0');
        if (nul >= 0) bytes.truncate(nul);
        // The text box breaks lines at a line feed by itself; a carriage
        // return before it would only show as an extra character.
        bytes.replace("\r\n", "\n");
        return QString::fromUtf8(bytes);
    }
    return {};
}

ReadMeDialog::ReadMeDialog(const QString& currentDirectory, const QString& dataDirectory,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ReadMeDialog"));
    setWindowTitle(tr("KestuConvert Read Me Information"));
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setPlainText(ReadReadMeText(ReadMeCandidates(currentDirectory, dataDirectory)));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(560, 420);
}

QString ReadMeDialog::Text() const { return text_->toPlainText(); }

void ReadMeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget() != nullptr && parentWidget()->isVisible())
        move(parentWidget()->frameGeometry().center() - rect().center());
}

}  // namespace kestu
