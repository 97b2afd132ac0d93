// Runs rate updates off the window's thread and brings the Currency page up to date.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rates_updater.h"

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QStatusBar>

#include "app/command_ids.h"
#include "app/converter_app.h"
#include "app/frame_c.h"
#include "database/category_sheet.h"
#include "page/category_sheet_widget.h"
#include "platform/message_display.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"
#include "rates/currency_category.h"
#include "rates/currency_table.h"
#include "rates/rates_file.h"

namespace kestu {
namespace {

constexpr int downloadingString = 452;
constexpr int notUpdatedString = 457;
constexpr int titleString = 459;

}  // namespace

bool StartUpUpdateDue(ConverterApp& app) {
    if (app.settings.currencyUpdateAtStart == 0) return false;
    LocalFileOperations files;
    const RatesFileReading reading = ReadRatesFile(files, RatesFilePath(app.Environment().files));
    if (!reading.table) return true;
    const std::optional<DayNumber> day = ParseIsoDate(reading.table->date);
    return !day || TodayUtc() - *day > app.settings.currencyUpdateDays;
}

void AddCurrencyFromRatesFile(ConverterApp& app, CategorySheet& sheet, bool pending,
                              const std::function<void(const std::string&)>& note) {
    LocalFileOperations files;
    const FileEnvironment& environment = app.Environment().files;
    const RatesFileReading reading = ReadRatesFile(files, RatesFilePath(environment));
    if (!reading.error.empty() && note) note(reading.error);
    if (!reading.table) return;
    const CurrencyTable currencies = LoadCurrencyTable(environment, files);
    auto category = MakeCurrencyCategory(*reading.table, currencies, TodayUtc());
    category->pendingPage = pending ? 1 : 0;
    // The page opens with the selections it had when the program last ended.
    category->ReadRememberedSelection(app.Profile());
    if (PlaceCurrencyCategory(sheet, std::move(category)) == CurrencyPlacement::UserCategoryWins && note)
        note(UserCurrencyCategoryNote());
}

void RefreshCurrencyPage(ConverterApp& app) {
    frame_c* frame = app.MainWindow();
    if (frame == nullptr || frame->Sheet() == nullptr) return;
    CategorySheetWidget& sheet = *frame->Sheet();
    if (CategoryPage* old = GeneratedCurrencyCategory(sheet.Data())) sheet.RemovePage(*old);
    AddCurrencyFromRatesFile(app, sheet.Data(), true, {});
    sheet.ShowPendingPages();
    // The command's prompt no longer needs to say what it brings.
    if (QAction* action = frame->Action(command::updateRates))
        action->setStatusTip(CommandStatusText(command::updateRates));
    frame->UpdateCommandStates();
}

RatesUpdater::RatesUpdater(ConverterApp& app, QObject* parent) : QObject(parent), app_(app) {
    request.ratesPath = RatesFilePath(app.Environment().files);
}

RatesUpdater::~RatesUpdater() {
    if (cancel_) cancel_->store(true);
    if (worker_.joinable()) worker_.join();
}

void RatesUpdater::Start(bool interactive) {
    if (worker_.joinable()) return;
    interactive_ = interactive;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    if (interactive) {
        auto* dialog = new QProgressDialog(ToQString(FillFirst(StringText(downloadingString), "%1", request.source)),
                                           tr("Cancel"), 0, 0, app_.MainWindow());
        dialog->setObjectName(QStringLiteral("ratesProgress"));
        dialog->setWindowTitle(ToQString(StringText(titleString)));
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(0);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        std::shared_ptr<std::atomic<bool>> cancel = cancel_;
        connect(dialog, &QProgressDialog::canceled, this, [cancel] { cancel->store(true); });
        dialog->show();
        progress_ = dialog;
    }
    UpdateRequest job = request;
    job.today = TodayUtc();
    QPointer<RatesUpdater> self(this);
    std::shared_ptr<std::atomic<bool>> cancel = cancel_;
    worker_ = std::thread([job, self, cancel] {
        LocalFileOperations files;
        const DownloadProgress progress = [self](std::size_t received, std::size_t total) {
            QMetaObject::invokeMethod(qApp, [self, received, total] {
                if (self) self->Progress(static_cast<qint64>(received), static_cast<qint64>(total));
            }, Qt::QueuedConnection);
        };
        UpdateOutcome outcome = UpdateRates(job, files, progress, cancel.get());
        QMetaObject::invokeMethod(qApp, [self, outcome] {
            if (self) self->Done(outcome);
        }, Qt::QueuedConnection);
    });
}

void RatesUpdater::Progress(qint64 received, qint64 total) {
    if (progress_ == nullptr || total <= 0) return;
    // Kilobytes keep the counts within the dialog's int range.
    progress_->setMaximum(static_cast<int>(total / 1024 + 1));
    progress_->setValue(static_cast<int>(received / 1024));
}

void RatesUpdater::Done(const UpdateOutcome& outcome) {
    if (worker_.joinable()) worker_.join();
    if (progress_ != nullptr) progress_->deleteLater();
    progress_ = nullptr;
    if (outcome.status == UpdateStatus::Updated) RefreshCurrencyPage(app_);
    frame_c* frame = app_.MainWindow();
    if (outcome.status == UpdateStatus::Updated) {
        const std::string text = UpdatedRatesText(outcome.table);
        if (interactive_)
            app_.Messages().ShowMessage(text, MessageButtons::Ok, MessageIcon::Information);
        else if (frame != nullptr)
            frame->statusBar()->showMessage(ToQString(text), 10000);
    } else if (outcome.status != UpdateStatus::Cancelled) {
        const std::string text = FillFirst(StringText(notUpdatedString), "%1", outcome.message);
        if (interactive_)
            app_.Messages().ShowMessage(text, MessageButtons::Ok, MessageIcon::Exclamation);
        else if (frame != nullptr)
            frame->statusBar()->showMessage(ToQString(text), 10000);
    }
    emit Finished(static_cast<int>(outcome.status));
}

}  // namespace kestu
