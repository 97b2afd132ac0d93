// The read-me viewer: "tovix.txt" in a read-only text box.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace kestu {

// Where the read-me is looked for, in order: "tovix.txt" in
// `currentDirectory` (the process's own when empty), then in `dataDirectory`.
QStringList ReadMeCandidates(const QString& currentDirectory, const QString& dataDirectory);

// The text of the first of `candidates` that can be opened, read up to its
// end or its first NUL character; empty when none can be opened.
QString ReadReadMeText(const QStringList& candidates);

// Caption "KestuConvert Read Me Information", the text and a "Done" button.
class ReadMeDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the text at construction from the first of ReadMeCandidates.
    ReadMeDialog(const QString& currentDirectory, const QString& dataDirectory, QWidget* parent);

    QString Text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* text_;
};

}  // namespace kestu
