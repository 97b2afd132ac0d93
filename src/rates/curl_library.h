// libcurl's functions, loaded when the first download starts rather than linked into the programs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <curl/curl.h>

#include <string>

namespace kestu {

// The libcurl calls a download makes. Linking libcurl brings some thirty
// shared libraries (TLS, compression, name lookup ...) into every start of
// tovix-cli, whose relocation costs a single conversion more than the
// conversion itself; loading the library on first use keeps that cost to
// the runs that download.
struct CurlLibrary {
    CURLcode (*globalInit)(long flags);
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easyPerform)(CURL* handle);
    CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
    void (*easyCleanup)(CURL* handle);
    const char* (*easyStrerror)(CURLcode code);
};

// The library, loaded and initialised once (thread-safe); null with `error`
// saying why when libcurl cannot be loaded.
const CurlLibrary* LoadCurlLibrary(std::string& error);

}  // namespace kestu
