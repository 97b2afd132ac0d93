// Reading and writing the readable source form of a units database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/database_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>

#include "database/windows1252.h"
#include "quantity/dimension.h"

namespace kestu {

namespace {

// The largest number of units one category record can count.
constexpr std::size_t maxUnitsPerCategory = 0xFFFF;

// One key of a record and the field it fills: a text, or an integer that the
// file format stores in a byte or a 16-bit word.
template <typename Record>
struct SourceField {
    const char* key;
    std::string Record::*text;
    std::int32_t Record::*number;
    std::int32_t maximum;
};

// The keys in the order of the file format, which is also the order in which
// the writer puts them. They must stay in step with the tables of
// data/README.md.
constexpr std::array<SourceField<CategoryPage>, 5> categoryFields{{
    {"name", &CategoryPage::name, nullptr, 0},
    {"description", &CategoryPage::description, nullptr, 0},
    {"icon-file", &CategoryPage::iconFile, nullptr, 0},
    {"icon-index", nullptr, &CategoryPage::iconIndex, 0xFFFF},
    {"systems-related", nullptr, &CategoryPage::systemsRelated, 0xFF},
}};

// Written after the fields above when the category has them.
constexpr std::array<std::string_view, 4> metadataKeys = {"dimension", "si-size", "common-unit", "named-only"};

constexpr std::array<SourceField<Unit>, 13> unitFields{{
    {"names", &Unit::names, nullptr, 0},
    {"description", &Unit::description, nullptr, 0},
    {"systems", &Unit::systems, nullptr, 0},
    {"abbreviations", &Unit::abbreviations, nullptr, 0},
    {"subunits", &Unit::subunits, nullptr, 0},
    {"superunits", &Unit::superunits, nullptr, 0},
    {"factor", &Unit::factor, nullptr, 0},
    {"base", nullptr, &Unit::isBase, 0xFF},
    {"use-expressions", nullptr, &Unit::useExpressions, 0xFF},
    {"to-expression", &Unit::toExpression, nullptr, 0},
    {"from-expression", &Unit::fromExpression, nullptr, 0},
    {"numeric", nullptr, &Unit::numeric, 0xFF},
    {"infrequent-prefix", nullptr, &Unit::infrequentPrefix, 0xFF},
}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// True when the UTF-8 text is well formed: the conversion to UTF-16 turns
// every broken sequence into U+FFFD, so only a valid text comes back as it was.
bool IsValidUtf8(std::string_view text) {
    bool ascii = true;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    return ascii || Utf16ToUtf8(Utf8ToUtf16(text)) == text;
}

// The UTF-8 form of a character below U+0100.
void AppendLatin1(std::string& out, unsigned value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one source text record by record; the fields of the record being
// read are checked off as they come so that a repeated key is found.
class SourceReader {
public:
    SourceReader(std::string_view text, const std::string& fileName, CategoryList& out,
                 CategoryMetadataTable* metadata)
        : text_(text), fileName_(fileName), out_(out), metadata_(metadata) {}

    void Read() {
        // A byte-order mark some editors put first is no part of the text.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
        std::size_t start = 0;
        while (start <= text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view line = text_.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber_;
            ReadLine(line);
            start = end + 1;
        }
        FinishRecord();
    }

private:
    enum class RecordKind { None, Category, Unit };

    [[noreturn]] void Fail(const std::string& message) const {
        throw SourceError(fileName_, lineNumber_, message);
    }

    void ReadLine(std::string_view line) {
        if (!IsValidUtf8(line)) Fail("the line is not valid UTF-8");
        std::string_view content = TrimBlanks(line);
        if (content.empty() || content.front() == '#') return;
        if (content.front() == '[') {
            StartRecord(content);
            return;
        }
        std::size_t equals = content.find('=');
        if (equals == std::string_view::npos)
            Fail("expected \"key = value\", a [category] or [unit] header, or a comment");
        std::string_view key = TrimBlanks(content.substr(0, equals));
        // The value keeps its own trailing blanks until ReadValue decides
        // whether it is quoted.
        std::string_view rest = line.substr(line.find('=') + 1);
        while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
        SetField(key, ReadValue(rest));
    }

    void StartRecord(std::string_view header) {
        FinishRecord();
        recordLine_ = lineNumber_;
        if (header == "[category]") {
            out_.push_back(std::make_unique<CategoryPage>());
            category_ = out_.back().get();
            kind_ = RecordKind::Category;
            seen_.fill(false);
            entry_ = CategoryMetadata{};
            metadataSeen_.fill(false);
        } else if (header == "[unit]") {
            if (category_ == nullptr) Fail("a [unit] record before any [category] record");
            if (category_->units.size() >= maxUnitsPerCategory)
                Fail("more than 65535 units in category '" + category_->name + "'");
            unit_ = category_->AddUnit();
            unit_->editState = MainFile;
            kind_ = RecordKind::Unit;
            seen_.fill(false);
        } else {
            Fail("unknown header " + std::string(header) + "; expected [category] or [unit]");
        }
    }

    void FinishRecord() {
        if (kind_ == RecordKind::Category && !seen_[0])
            throw SourceError(fileName_, recordLine_, "a [category] record without a name");
        if (kind_ == RecordKind::Category && metadata_ != nullptr &&
            (entry_.dimension || !entry_.siSize.empty() || !entry_.commonUnit.empty() || entry_.namedOnly)) {
            if (entry_.dimension.has_value() != !entry_.siSize.empty())
                throw SourceError(fileName_, recordLine_, "'dimension' and 'si-size' go together");
            // The metadata file separates its fields by tabs and its lines
            // by line feeds.
            if (category_->name.find_first_of("\t\n") != std::string::npos)
                throw SourceError(fileName_, recordLine_, "a category with dimension keys cannot have a tab or line break in its name");
            entry_.category = category_->name;
            if (!metadata_->Add(std::move(entry_)))
                throw SourceError(fileName_, recordLine_,
                                  "a second category named '" + category_->name + "' with dimension keys");
        }
        kind_ = RecordKind::None;
    }

    // The value after "key =" and its blanks: a quoted value with its escapes
    // resolved, or the bare text without trailing blanks.
    std::string ReadValue(std::string_view rest) const {
        if (rest.empty() || rest.front() != '"') return std::string(TrimBlanks(rest));
        std::string value;
        std::size_t i = 1;
        for (;;) {
            if (i >= rest.size()) Fail("the quoted value has no closing quote");
            char c = rest[i++];
            if (c == '"') break;
            if (c != '\\') {
                value += c;
                continue;
            }
            if (i >= rest.size()) Fail("the quoted value has no closing quote");
            char escape = rest[i++];
            switch (escape) {
                case '"': value += '"'; break;
                case '\\': value += '\\'; break;
                case 'n': value += '\n'; break;
                case 'r': value += '\r'; break;
                case 't': value += '\t'; break;
                case 'x': {
                    int high = i < rest.size() ? HexDigit(rest[i]) : -1;
                    int low = i + 1 < rest.size() ? HexDigit(rest[i + 1]) : -1;
                    if (high < 0 || low < 0) Fail("\\x must be followed by two hexadecimal digits");
                    AppendLatin1(value, static_cast<unsigned>(high * 16 + low));
                    i += 2;
                    break;
                }
                default:
                    Fail(std::string("unknown escape \\") + escape +
                         " in a quoted value (known: \\\" \\\\ \\n \\r \\t \\xHH)");
            }
        }
        if (!TrimBlanks(rest.substr(i)).empty()) Fail("text after the closing quote");
        return value;
    }

    void SetField(std::string_view key, std::string value) {
        if (kind_ == RecordKind::Category && SetMetadataField(key, value)) {
            return;
        } else if (kind_ == RecordKind::Category) {
            SetFieldOf(*category_, categoryFields, key, std::move(value), "[category]");
        } else if (kind_ == RecordKind::Unit) {
            SetFieldOf(*unit_, unitFields, key, std::move(value), "[unit]");
        } else {
            Fail("\"" + std::string(key) + " =\" outside a record; start one with [category] or [unit]");
        }
    }

    // The keys kept in the metadata file rather than the database file.
    bool SetMetadataField(std::string_view key, const std::string& value) {
        std::size_t which = 0;
        while (which < metadataKeys.size() && metadataKeys[which] != key) ++which;
        if (which == metadataKeys.size() || metadata_ == nullptr) return false;
        if (metadataSeen_[which]) Fail("repeated key '" + std::string(key) + "'");
        metadataSeen_[which] = true;
        if (which == 0) {
            entry_.dimension = ParseDimension(value);
            if (!entry_.dimension)
                Fail("'dimension' must read like \"L T^-1\" (symbols L M T I K N J A B) or be 1, not '" + value + "'");
        } else if (which == 1) {
            if (value.empty()) Fail("'si-size' must not be empty");
            entry_.siSize = value;
        } else if (which == 2) {
            entry_.commonUnit = value;
        } else {
            if (value != "0" && value != "1") Fail("'named-only' must be 0 or 1, not '" + value + "'");
            entry_.namedOnly = value == "1";
        }
        return true;
    }

    template <typename Record, std::size_t count>
    void SetFieldOf(Record& record, const std::array<SourceField<Record>, count>& fields,
                    std::string_view key, std::string value, const char* header) {
        for (std::size_t i = 0; i < count; ++i) {
            const SourceField<Record>& field = fields[i];
            if (key != field.key) continue;
            if (seen_[i]) Fail("repeated key '" + std::string(key) + "'");
            seen_[i] = true;
            if (field.text != nullptr) {
                record.*field.text = std::move(value);
            } else {
                record.*field.number = ReadNumber(value, field);
            }
            return;
        }
        Fail("unknown key '" + std::string(key) + "' in a " + header + " record");
    }

    template <typename Record>
    std::int32_t ReadNumber(const std::string& value, const SourceField<Record>& field) const {
        std::int32_t number = 0;
        const char* first = value.data();
        const char* last = value.data() + value.size();
        auto [end, error] = std::from_chars(first, last, number);
        bool digitsOnly = !value.empty() && value.front() != '-' && value.front() != '+';
        if (!digitsOnly || error != std::errc() || end != last || number > field.maximum)
            Fail("'" + std::string(field.key) + "' must be a whole number from 0 to " +
                 std::to_string(field.maximum) + ", not '" + value + "'");
        return number;
    }

    std::string_view text_;
    const std::string& fileName_;
    CategoryList& out_;
    int lineNumber_ = 0;
    int recordLine_ = 0;
    RecordKind kind_ = RecordKind::None;
    CategoryPage* category_ = nullptr;
    Unit* unit_ = nullptr;
    std::array<bool, unitFields.size()> seen_{};
    CategoryMetadataTable* metadata_;
    CategoryMetadata entry_;
    std::array<bool, metadataKeys.size()> metadataSeen_{};
};

// True for the characters a bare value must not hold: controls, among them
// the line breaks, and the C1 controls U+0080 to U+009F.
bool NeedsEscape(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    return c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

template <typename Record, std::size_t count>
void WriteFields(std::string& out, const Record& record,
                 const std::array<SourceField<Record>, count>& fields) {
    for (const SourceField<Record>& field : fields) {
        out += field.key;
        if (field.text != nullptr) {
            const std::string& value = record.*field.text;
            out += value.empty() ? " =" : " = ";
            out += SourceValue(value);
        } else {
            out += " = ";
            out += std::to_string(record.*field.number);
        }
        out += '\n';
    }
}

}  // namespace

SourceError::SourceError(std::string fileName, int lineNumber, const std::string& text)
    : std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": " + text),
      file(std::move(fileName)),
      line(lineNumber),
      message(text) {}

void ReadDatabaseSource(std::string_view text, const std::string& fileName, CategoryList& out,
                        CategoryMetadataTable* metadata) {
    SourceReader(text, fileName, out, metadata).Read();
}

std::string SourceValue(std::string_view text) {
    // "key =" with nothing after it reads as the empty text.
    if (text.empty()) return {};
    bool bare = !text.empty() && !IsBlank(text.front()) && text.front() != '"' && !IsBlank(text.back());
    for (std::size_t i = 0; bare && i < text.size(); ++i) bare = !NeedsEscape(text, i);
    if (bare) return std::string(text);

    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            default: break;
        }
        if (!NeedsEscape(text, i)) {
            out += c;
            continue;
        }
        // A C1 control arrives as two UTF-8 bytes; \xHH names the character.
        unsigned value = static_cast<unsigned char>(c);
        if (value == 0xC2) value = static_cast<unsigned char>(text[++i]);
        out += "\\x";
        out += hex[value >> 4];
        out += hex[value & 0xF];
    }
    out += '"';
    return out;
}

std::string WriteDatabaseSource(const CategoryList& pages, const CategoryMetadataTable* metadata) {
    std::string out;
    bool first = true;
    std::vector<std::string> written;
    for (const auto& page : pages) {
        if (!first) out += '\n';
        first = false;
        out += "[category]\n";
        WriteFields(out, *page, categoryFields);
        const CategoryMetadata* entry = metadata == nullptr ? nullptr : metadata->Find(page->name);
        // Only the first category of a name has the keys, as the build
        // took them.
        if (entry != nullptr && std::find(written.begin(), written.end(), page->name) == written.end()) {
            written.push_back(page->name);
            if (entry->dimension) {
                out += "dimension = " + FormatDimension(*entry->dimension) + "\n";
                out += "si-size = " + SourceValue(entry->siSize) + "\n";
            }
            if (!entry->commonUnit.empty()) out += "common-unit = " + SourceValue(entry->commonUnit) + "\n";
            if (entry->namedOnly) out += "named-only = 1\n";
        }
        for (const auto& unit : page->units) {
            out += "\n[unit]\n";
            WriteFields(out, *unit, unitFields);
        }
    }
    return out;
}

}  // namespace kestu
