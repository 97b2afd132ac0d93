// Loads libcurl by its soname and looks up the functions a download needs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace kestu {
namespace {

// The soname of libcurl's ABI 4, which every libcurl since 7.16 keeps.
constexpr const char* curlSoname = "libcurl.so.4";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

}  // namespace

const CurlLibrary* LoadCurlLibrary(std::string& error) {
    static CurlLibrary curl{};
    static std::string loadError;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        // Never unloaded: libcurl's global state lives as long as the process.
        void* library = ::dlopen(curlSoname, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* reason = ::dlerror();
            loadError = std::string("libcurl could not be loaded (") + (reason != nullptr ? reason : curlSoname) + ")";
            return;
        }
        if (!Find(library, "curl_global_init", curl.globalInit) || !Find(library, "curl_easy_init", curl.easyInit) ||
            !Find(library, "curl_easy_setopt", curl.easySetopt) ||
            !Find(library, "curl_easy_perform", curl.easyPerform) ||
            !Find(library, "curl_easy_getinfo", curl.easyGetinfo) ||
            !Find(library, "curl_easy_cleanup", curl.easyCleanup) ||
            !Find(library, "curl_easy_strerror", curl.easyStrerror)) {
            loadError = "libcurl lacks a function a download needs";
            return;
        }
        if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            loadError = "libcurl could not be initialised";
            return;
        }
        loaded = true;
    });
    if (!loaded) {
        error = loadError;
        return nullptr;
    }
    return &curl;
}

}  // namespace kestu
