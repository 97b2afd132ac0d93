// Writing and reading the file of the normalised forms of a database's names.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/name_forms_file.h"

#include <span>

#include "quantity/name_forms.h"
#include "quantity/name_index.h"

namespace kestu {

namespace {

// The number is the version of the rules the forms were worked out by:
// raise it with every change to NormaliseName or WithoutQualifier, so that
// the files older builds left are ignored. A sample of each file's records
// is worked out again when it is read, which also catches a change that
// was not counted.
constexpr std::string_view firstLine = "KestuConvert name forms 1";
// One record in this many is worked out again when the file is read.
constexpr std::size_t sampleEvery = 64;
// The forms of a database's names take a few hundred kilobytes; anything
// far larger is not ours.
constexpr std::size_t maxFileSize = 64 * 1024 * 1024;

// The next field of a record, ended by a NUL byte.
std::optional<std::string_view> TakeField(std::string_view& body) {
    const std::size_t end = body.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view field = body.substr(0, end);
    body.remove_prefix(end + 1);
    return field;
}

}  // namespace

std::string NameFormsPathFor(const std::string& databasePath) {
    return PathBesideDatabase(databasePath, ".tvn");
}

std::string WriteNameForms(const std::vector<std::unique_ptr<CategoryPage>>& pages, const DatabaseStamp& stamp) {
    // The resolver's own index and rules give the forms.
    const std::shared_ptr<const UnitResolver::NameIndex> index = UnitResolver::NameIndex::Build(pages);
    index->FillForms();
    std::string body;
    auto field = [&body](std::string_view text) {
        body += text;
        body += '\0';
    };
    std::size_t entry = 0;
    for (const auto& page : pages) {
        std::size_t end = entry;
        while (end < index->entries.size() && index->entries[end].category == page.get()) ++end;
        // A text holding the separator cannot be written: the category is
        // left out, and its forms are worked out when the file is read.
        bool writable = page->name.find('\0') == std::string::npos;
        for (std::size_t i = entry; i < end; ++i)
            writable = writable && index->entries[i].text.find('\0') == std::string_view::npos;
        if (writable) {
            field(page->name);
            field(std::to_string(end - entry));
            for (std::size_t i = entry; i < end; ++i) {
                const auto& written = index->entries[i];
                field(written.text);
                field(written.normalised);
                field(UnitResolver::NameIndex::UnqualifiedForm(written.text));
            }
        }
        entry = end;
    }
    return StampedFile(firstLine, stamp, body);
}

std::shared_ptr<const NameFormsFile> NameFormsFile::Open(const std::string& databasePath,
                                                         const DatabaseStamp& database) {
    auto file = std::make_unique<MappedFile>(NameFormsPathFor(databasePath));
    if (!file->Mapped() || file->Bytes().size() > maxFileSize) return nullptr;
    std::shared_ptr<NameFormsFile> forms(new NameFormsFile());
    const std::span<const std::uint8_t> bytes = file->Bytes();
    forms->file_ = std::move(file);
    if (!forms->Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), database))
        return nullptr;
    return forms;
}

std::shared_ptr<const NameFormsFile> NameFormsFile::Read(std::string_view text, const DatabaseStamp& database) {
    std::shared_ptr<NameFormsFile> forms(new NameFormsFile());
    forms->copy_ = std::string(text);
    if (!forms->Parse(forms->copy_, database)) return nullptr;
    return forms;
}

bool NameFormsFile::Parse(std::string_view text, const DatabaseStamp& database) {
    const std::optional<std::string_view> body = StampedBody(text, firstLine, database);
    if (!body) return false;
    text = *body;
    auto fail = [this] {
        records_.clear();
        categories_.clear();
        return false;
    };
    while (!text.empty()) {
        const std::optional<std::string_view> category = TakeField(text);
        const std::optional<std::string_view> countText = TakeField(text);
        std::size_t count = 0;
        if (!countText || countText->empty() || countText->size() > 9) return fail();
        for (char c : *countText) {
            if (c < '0' || c > '9') return fail();
            count = count * 10 + static_cast<std::size_t>(c - '0');
        }
        // Every record takes at least three bytes.
        if (count > text.size() / 3) return fail();
        const std::size_t first = records_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::optional<std::string_view> name = TakeField(text);
            const std::optional<std::string_view> normalised = TakeField(text);
            const std::optional<std::string_view> unqualified = TakeField(text);
            if (!unqualified) return fail();
            records_.push_back({*name, *normalised, *unqualified});
        }
        if (!categories_.emplace(*category, std::pair{first, records_.size()}).second) return fail();
    }
    // The rules of this build against those the file was made by.
    for (std::size_t i = 0; i < records_.size(); i += sampleEvery) {
        const Record& record = records_[i];
        if (NormaliseName(record.text) != record.normalised ||
            UnitResolver::NameIndex::UnqualifiedForm(record.text) != record.unqualified)
            return fail();
    }
    return true;
}

std::span<const NameFormsFile::Record> NameFormsFile::RecordsOf(std::string_view category) const {
    const auto found = categories_.find(category);
    if (found == categories_.end()) return {};
    return std::span(records_).subspan(found->second.first, found->second.second - found->second.first);
}

}  // namespace kestu
