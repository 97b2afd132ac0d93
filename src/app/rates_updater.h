// The desktop program's update of the currency rates: a download in a worker thread.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <memory>
#include <thread>

#include <QObject>
#include <QPointer>

#include "rates/rates_update.h"

class QProgressDialog;

namespace kestu {

class CategorySheet;
class ConverterApp;

// Runs one update at a time in a thread of its own, so the window never
// waits for the network. Interactive updates show a progress dialog whose
// Cancel stops the download and end with a message box; background updates
// (at start-up) show their result in the status bar only. Either way a
// successful update puts the new Currency page into the sheet at once.
class RatesUpdater : public QObject {
    Q_OBJECT
public:
    explicit RatesUpdater(ConverterApp& app, QObject* parent = nullptr);
    // Cancels a download still running and waits for its thread.
    ~RatesUpdater() override;

    void Start(bool interactive);
    bool Running() const { return worker_.joinable(); }

    // The request each update makes; tests point it at their own server.
    UpdateRequest request;

signals:
    // Emitted on the window's thread once an update has ended.
    void Finished(int status);

private:
    void Progress(qint64 received, qint64 total);
    void Done(const UpdateOutcome& outcome);

    ConverterApp& app_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QPointer<QProgressDialog> progress_;
    bool interactive_ = false;
};

// Adds (or replaces) the Currency category made from the rates file to the
// sheet's data, waiting for its tab when `pending`; reports through `note`
// a refused rates file and a user category that keeps it out.
void AddCurrencyFromRatesFile(ConverterApp& app, CategorySheet& sheet, bool pending,
                              const std::function<void(const std::string&)>& note);

// True when the update at start-up is switched on and the rates are missing
// or older than the days the settings give.
bool StartUpUpdateDue(ConverterApp& app);

// Puts the Currency page of the current rates file into the main window's
// sheet, replacing the page shown before.
void RefreshCurrencyPage(ConverterApp& app);

}  // namespace kestu
