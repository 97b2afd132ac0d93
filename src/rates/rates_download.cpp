// Downloads a rate document with libcurl within fixed time and size limits.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/rates_download.h"

#include "rates/curl_library.h"

namespace kestu {
namespace {

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The host of "scheme://host[:port][/...]", lower-cased; brackets of an IPv6
// address kept.
std::string HostOf(const std::string& afterScheme) {
    std::string authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority.front() == '[') return LowerCase(authority.substr(0, authority.find(']') + 1));
    return LowerCase(authority.substr(0, authority.find(':')));
}

struct Transfer {
    const DownloadLimits* limits = nullptr;
    const DownloadProgress* progress = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    std::vector<std::uint8_t> bytes;
    bool tooLarge = false;
    bool cancelled = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (transfer.bytes.size() + length > transfer.limits->maxBytes) {
        transfer.tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    transfer.bytes.insert(transfer.bytes.end(), data, data + length);
    return length;
}

int Progress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.cancel != nullptr && transfer.cancel->load()) {
        transfer.cancelled = true;
        return 1;
    }
    if (transfer.progress != nullptr && *transfer.progress)
        (*transfer.progress)(static_cast<std::size_t>(received), static_cast<std::size_t>(total));
    return 0;
}

std::string CurlError(const CurlLibrary& api, CURLcode code, const char* detail, long httpStatus) {
    if (code == CURLE_HTTP_RETURNED_ERROR)
        return "the server answered with HTTP status " + std::to_string(httpStatus);
    if (code == CURLE_OPERATION_TIMEDOUT) return "the server did not answer in time";
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return "the server redirected to an address that is not HTTPS";
    if (code == CURLE_TOO_MANY_REDIRECTS) return "the server redirected too many times";
    const std::string text = detail != nullptr && detail[0] != '\0' ? detail : api.easyStrerror(code);
    return "the download failed: " + text;
}

}  // namespace

SourceKind ClassifySource(const std::string& source, std::string* reason) {
    const std::size_t scheme = source.find("://");
    if (scheme == std::string::npos) return SourceKind::File;
    const std::string name = LowerCase(source.substr(0, scheme));
    const std::string host = HostOf(source.substr(scheme + 3));
    if (name == "https" && !host.empty()) return SourceKind::Url;
    if (name == "http" && (host == "localhost" || host == "127.0.0.1")) return SourceKind::Url;
    if (reason != nullptr) {
        *reason = name == "http" ? "plain HTTP is accepted only from localhost; use an https:// address"
                                 : "only https:// addresses and files are accepted as a rate source";
    }
    return SourceKind::Refused;
}

DownloadOutcome DownloadDocument(const std::string& url, const DownloadLimits& limits,
                                 const DownloadProgress& progress, const std::atomic<bool>* cancel) {
    DownloadOutcome outcome;
    if (ClassifySource(url) != SourceKind::Url) {
        outcome.error = "not an accepted address: " + url;
        return outcome;
    }
    const CurlLibrary* api = LoadCurlLibrary(outcome.error);
    if (api == nullptr) return outcome;
    CURL* curl = api->easyInit();
    if (curl == nullptr) {
        outcome.error = "the download could not be started";
        return outcome;
    }
    Transfer transfer{&limits, &progress, cancel, {}, false, false};
    char detail[CURL_ERROR_SIZE] = {};
    api->easySetopt(curl, CURLOPT_URL, url.c_str());
    api->easySetopt(curl, CURLOPT_ERRORBUFFER, detail);
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easySetopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    api->easySetopt(curl, CURLOPT_TIMEOUT, limits.totalSeconds);
    api->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    api->easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    api->easySetopt(curl, CURLOPT_FAILONERROR, 1L);
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The proxy variables (https_proxy, no_proxy ...) are read by libcurl
    // itself. This machine's own server is always reached directly; setting
    // the option for any other address would override no_proxy.
    const std::size_t scheme = url.find("://");
    const std::string host = HostOf(url.substr(scheme + 3));
    if (host == "localhost" || host == "127.0.0.1") api->easySetopt(curl, CURLOPT_NOPROXY, "*");
    api->easySetopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    api->easySetopt(curl, CURLOPT_USERAGENT, "KestuConvert");
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    api->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    api->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    api->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = api->easyPerform(curl);
    long httpStatus = 0;
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &httpStatus);
    api->easyCleanup(curl);

    if (transfer.cancelled) {
        outcome.cancelled = true;
        outcome.error = "the download was cancelled";
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = "the document is larger than " + std::to_string(limits.maxBytes / 1024) + " KiB";
    } else if (code != CURLE_OK) {
        outcome.error = CurlError(*api, code, detail, httpStatus);
    } else {
        outcome.ok = true;
        outcome.bytes = std::move(transfer.bytes);
    }
    return outcome;
}

}  // namespace kestu
