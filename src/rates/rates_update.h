// One update of the rates: fetch the source, read it, and replace the rates file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <string>

#include "database/file_operations.h"
#include "rates/rate_table.h"
#include "rates/rates_download.h"

namespace kestu {

enum class UpdateStatus {
    Updated,    // the rates file holds the new rates
    Refused,    // the source is not accepted; nothing was fetched
    Failed,     // fetching, reading or writing failed; the rates file is untouched
    Cancelled,  // the user stopped the download; the rates file is untouched
};

struct UpdateOutcome {
    UpdateStatus status = UpdateStatus::Failed;
    RateTable table;      // the rates written, when Updated
    std::string message;  // one line saying what went wrong, otherwise
    // The rates were good but the rates file could not be written: `message`
    // is then the whole message about the file.
    bool writeFailed = false;
};

struct UpdateRequest {
    std::string source = ecbRatesUrl;  // a URL or a file name
    std::string ratesPath;              // the rates file to replace
    DownloadLimits limits;
    DayNumber today = 0;
};

// Fetches the document (a file is read within the same size limit), reads
// it, and writes it as the rates file only when all of it is good.
UpdateOutcome UpdateRates(const UpdateRequest& request, FileOperations& files,
                          const DownloadProgress& progress = {},
                          const std::atomic<bool>* cancel = nullptr);

}  // namespace kestu
