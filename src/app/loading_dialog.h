// The window shown while the units database loads.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;

namespace kestu {

// Modeless: the program icon at the left, the upper line "Please wait, ..."
// and a two-line progress line that the loader rewrites as it reads.
class LoadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget* parent = nullptr);

    // Replaces the progress line and repaints it at once: the loader runs
    // before the event loop, so a later paint event would come too late.
    // Texts that follow within a short time of a repaint are not drawn.
    void ShowProgressText(const QString& text);

    // The last text given, drawn or not.
    QString ProgressText() const;

private:
    QLabel* upperLine_;
    QLabel* progressLine_;
    QElapsedTimer shown_;
    QString progressText_;
};

}  // namespace kestu
