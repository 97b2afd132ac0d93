// libFuzzer target: the CSV reader and the history line reader on any text, each checked against its writer.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "history/history_file.h"
#include "tables/conversion_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Whatever CSV reads, written again, reads the same.
    if (const auto cells = kestu::ReadCsv(text)) {
        const auto again = kestu::ReadCsv(kestu::WriteCsv(*cells));
        if (!again || *again != *cells) std::abort();
    }
    // A history line read is written back as that line.
    if (const auto entry = kestu::ReadHistoryLine(text)) {
        const std::string line = kestu::HistoryLine(*entry);
        if (line.substr(0, line.size() - 1) != text) std::abort();
    }
    return 0;
}
