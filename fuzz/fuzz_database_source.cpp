// Fuzzes the readable database source reader: any text either fails with a
// SourceError or reads into categories whose written source reads back the same.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/database_source.h"
#include "database/database_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kestu::CategoryList pages;
    try {
        kestu::ReadDatabaseSource(text, "fuzz.tvs", pages);
    } catch (const kestu::SourceError&) {
        return 0;
    }

    // What the reader accepted must survive being written and read again.
    const std::string written = kestu::WriteDatabaseSource(pages);
    kestu::CategoryList again;
    try {
        kestu::ReadDatabaseSource(written, "written.tvs", again);
    } catch (const kestu::SourceError&) {
        std::abort();
    }
    if (kestu::WriteDatabaseSource(again) != written) std::abort();
    return 0;
}
