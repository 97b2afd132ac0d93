// Fetching, checking and storing a new set of rates, shared by both front ends.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/rates_update.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "rates/rates_file.h"
#include "rates/rates_reader.h"

namespace kestu {
namespace {

// Reads a file source within the download's size limit, checked before the
// bytes are read.
bool ReadSourceFile(const std::string& path, const DownloadLimits& limits, FileOperations& files,
                    std::vector<std::uint8_t>& bytes, std::string& error) {
    const std::string tooLarge = "the document is larger than " + std::to_string(limits.maxBytes / 1024) + " KiB";
    if (path == standardInputName) {
        bool overLimit = false;
        if (ReadDescriptor(STDIN_FILENO, bytes, limits.maxBytes, &overLimit) == ReadResult::Ok) return true;
        error = overLimit ? tooLarge : "could not read the standard input";
        return false;
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        error = "cannot open " + path;
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = path + " is not a file";
        return false;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limits.maxBytes) {
        error = tooLarge;
        return false;
    }
    if (files.ReadFile(path, bytes) != ReadResult::Ok) {
        error = "could not read " + path;
        return false;
    }
    if (bytes.size() > limits.maxBytes) {
        error = tooLarge;
        return false;
    }
    return true;
}

}  // namespace

UpdateOutcome UpdateRates(const UpdateRequest& request, FileOperations& files,
                          const DownloadProgress& progress, const std::atomic<bool>* cancel) {
    UpdateOutcome outcome;
    std::string reason;
    const SourceKind kind = ClassifySource(request.source, &reason);
    if (kind == SourceKind::Refused) {
        outcome.status = UpdateStatus::Refused;
        outcome.message = reason;
        return outcome;
    }
    std::vector<std::uint8_t> bytes;
    std::string source = request.source;
    if (kind == SourceKind::Url) {
        DownloadOutcome download = DownloadDocument(request.source, request.limits, progress, cancel);
        if (!download.ok) {
            outcome.status = download.cancelled ? UpdateStatus::Cancelled : UpdateStatus::Failed;
            outcome.message = download.error;
            return outcome;
        }
        bytes = std::move(download.bytes);
    } else {
        if (!ReadSourceFile(request.source, request.limits, files, bytes, outcome.message)) return outcome;
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(request.source, error);
        if (request.source == standardInputName)
            source = "standard input";
        else if (!error)
            source = absolute.lexically_normal().string();
    }
    RatesReading reading = ReadRatesDocument(bytes, request.today);
    if (!reading.ok) {
        outcome.message = reading.error;
        return outcome;
    }
    reading.table.source = source;
    if (std::string failure = WriteRatesFile(files, request.ratesPath, reading.table); !failure.empty()) {
        outcome.message = failure;
        outcome.writeFailed = true;
        return outcome;
    }
    outcome.status = UpdateStatus::Updated;
    outcome.table = std::move(reading.table);
    return outcome;
}

}  // namespace kestu
