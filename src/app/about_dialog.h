// The About box, also shown for one second as the start-up splash.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace kestu {

// The five version strings the About box shows.
struct VersionStrings {
    QString productName;
    QString productVersion;
    QString privateBuild;
    QString fileDescription;
    QString legalCopyright;
};

// The program icon, the product name, "Version:", "Build:", the file
// description, the copyright and OK. With `autoClose` set the box closes
// itself, as OK does, `autoCloseAfter` milliseconds (one second) after it
// is shown.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const VersionStrings& version, bool autoClose, QWidget* parent,
                int autoCloseAfter = autoCloseMilliseconds);

    static constexpr int autoCloseMilliseconds = 1000;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool autoClose_;
    int autoCloseAfter_;
    bool timerStarted_ = false;
};

}  // namespace kestu
