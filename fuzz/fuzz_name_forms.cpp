// Fuzzes the reader of the name forms file: any body, wrapped in a head whose stamp and hash match it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "database/category_page.h"
#include "database/database_stamp.h"
#include "quantity/name_forms.h"
#include "quantity/name_forms_file.h"

// The input is the body of a file; the head is made to match it, so that
// the fuzzer reaches the records instead of stopping at the hashes. A file
// that is accepted holds, for the first record of every category it names,
// the forms this build's rules give.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const kestu::DatabaseStamp database{size, 0x5eed};
    const std::string bodyHash = kestu::StampLine({0, kestu::StampOf(std::span(data, size)).hash});
    const std::string text = "KestuConvert name forms 1\n" + kestu::StampLine(database) + "\nbody-hash " +
                             bodyHash.substr(bodyHash.size() - 16) + "\n" + std::string(body);
    const std::shared_ptr<const kestu::NameFormsFile> forms = kestu::NameFormsFile::Read(text, database);
    // The same text under another stamp is never accepted.
    if (kestu::NameFormsFile::Read(text, {size + 1, 0x5eed}) != nullptr) std::abort();
    if (forms == nullptr) return 0;
    // The first record of the file is always one the reader worked out again.
    const std::size_t end = body.find('\0');
    const std::span<const kestu::NameFormsFile::Record> records = forms->RecordsOf(body.substr(0, end));
    if (!records.empty() && kestu::NormaliseName(records.front().text) != records.front().normalised) std::abort();
    return 0;
}
