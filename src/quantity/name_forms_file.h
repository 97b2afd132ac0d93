// The normalised forms of a database's names, worked out by db build and read back by mapping.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/category_page.h"
#include "database/database_stamp.h"
#include "database/mapped_file.h"

namespace kestu {

// The file beside "X.tvd" that holds the forms of its names: "X.tvn".
std::string NameFormsPathFor(const std::string& databasePath);

// The text of a name forms file (see data/README.md): category by
// category, the normalised and unqualified forms of every name,
// abbreviation and alternative of `pages`, in the order of the resolver's
// index, after the stamp of the database they come from.
std::string WriteNameForms(const std::vector<std::unique_ptr<CategoryPage>>& pages, const DatabaseStamp& stamp);

// A name forms file, mapped. A form is a function of its text alone, so a
// record serves an index entry of the same category exactly when their
// texts are equal, whatever else the loaded sheet holds (user additions,
// generated categories): the entries the file does not hold are worked out
// as before.
class NameFormsFile {
public:
    struct Record {
        std::string_view text;
        std::string_view normalised;
        std::string_view unqualified;
    };

    // The file beside `databasePath`, or nothing when it is missing, not of
    // this version of the rules, damaged (its own hash, the form of every
    // record, a sample of records worked out again), or built for another
    // database (its stamp).
    // `database` is the stamp of the database file at `databasePath`.
    static std::shared_ptr<const NameFormsFile> Open(const std::string& databasePath, const DatabaseStamp& database);
    // The same checks on a text in memory, against the stamp the database has.
    static std::shared_ptr<const NameFormsFile> Read(std::string_view text, const DatabaseStamp& database);

    // The records of the category of that name, in index order; empty when
    // the file holds no such category.
    std::span<const Record> RecordsOf(std::string_view category) const;

private:
    NameFormsFile() = default;
    bool Parse(std::string_view text, const DatabaseStamp& database);

    std::unique_ptr<MappedFile> file_;
    std::string copy_;  // the text given to Read
    std::vector<Record> records_;
    std::unordered_map<std::string_view, std::pair<std::size_t, std::size_t>> categories_;
};

}  // namespace kestu
