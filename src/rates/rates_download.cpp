// Downloads a rate document with libcurl within fixed time and size limits.
#include "rates/rates_download.h"

#include <curl/curl.h>

#include <mutex>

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

void InitialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string CurlError(CURLcode code, const char* detail, long httpStatus) {
    if (code == CURLE_HTTP_RETURNED_ERROR)
        return "the server answered with HTTP status " + std::to_string(httpStatus);
    if (code == CURLE_OPERATION_TIMEDOUT) return "the server did not answer in time";
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return "the server redirected to an address that is not HTTPS";
    if (code == CURLE_TOO_MANY_REDIRECTS) return "the server redirected too many times";
    const std::string text = detail != nullptr && detail[0] != '\0' ? detail : curl_easy_strerror(code);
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
    InitialiseCurl();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        outcome.error = "the download could not be started";
        return outcome;
    }
    Transfer transfer{&limits, &progress, cancel, {}, false, false};
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.totalSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The proxy variables (https_proxy, no_proxy ...) are read by libcurl
    // itself. This machine's own server is always reached directly; setting
    // the option for any other address would override no_proxy.
    const std::size_t scheme = url.find("://");
    const std::string host = HostOf(url.substr(scheme + 3));
    if (host == "localhost" || host == "127.0.0.1") curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "KestuConvert");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = curl_easy_perform(curl);
    long httpStatus = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &httpStatus);
    curl_easy_cleanup(curl);

    if (transfer.cancelled) {
        outcome.cancelled = true;
        outcome.error = "the download was cancelled";
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = "the document is larger than " + std::to_string(limits.maxBytes / 1024) + " KiB";
    } else if (code != CURLE_OK) {
        outcome.error = CurlError(code, detail, httpStatus);
    } else {
        outcome.ok = true;
        outcome.bytes = std::move(transfer.bytes);
    }
    return outcome;
}

}  // namespace kestu
