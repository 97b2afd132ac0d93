// Fetching a rate document over HTTPS (or plain HTTP on this machine) with libcurl.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestu {

// The limits every download keeps; tests shorten the times to break them.
struct DownloadLimits {
    long connectSeconds = 10;
    long totalSeconds = 30;
    std::size_t maxBytes = 1024 * 1024;
    long maxRedirects = 5;
};

enum class SourceKind {
    Url,      // https://..., or http:// to localhost or 127.0.0.1
    File,     // anything without a scheme: a file name
    Refused,  // another scheme, or plain HTTP to another host
};

// What kind of source the text names. `reason` says why a source is refused.
SourceKind ClassifySource(const std::string& source, std::string* reason = nullptr);

struct DownloadOutcome {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;  // one line, when not ok
    bool cancelled = false;
};

// Called during the download with the bytes received so far and the total
// the server announced (0 when unknown).
using DownloadProgress = std::function<void(std::size_t received, std::size_t total)>;

// Downloads `url`, which ClassifySource must call a Url. Certificates and
// host names are checked; redirects are followed only to HTTPS; the proxy
// variables of the environment (https_proxy, no_proxy...) are honoured,
// except that localhost is always reached directly. The download stops
// with an error when a limit is passed or when `cancel` becomes true.
DownloadOutcome DownloadDocument(const std::string& url, const DownloadLimits& limits,
                                 const DownloadProgress& progress = {},
                                 const std::atomic<bool>* cancel = nullptr);

}  // namespace kestu
