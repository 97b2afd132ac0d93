// libFuzzer target: the database reader on arbitrary bytes, and the writer on whatever it accepts.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "database/archive.h"
#include "database/database_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    kestu::CategoryList pages;
    try {
        pages = kestu::ReadDatabaseBytes(bytes);
    } catch (const kestu::ArchiveError&) {
        return 0;
    }
    // What was read must come back unchanged through the writer and reader:
    // the second image equals the first byte for byte.
    std::vector<std::uint8_t> first = kestu::WriteDatabaseBytes(pages, false);
    std::vector<std::uint8_t> second =
        kestu::WriteDatabaseBytes(kestu::ReadDatabaseBytes(first), false);
    if (first != second) std::abort();
    return 0;
}
