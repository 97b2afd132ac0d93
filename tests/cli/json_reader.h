// A strict reader of JSON text (RFC 8259) for the tests of tovix-cli's --json output.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestu::test {

// One parsed JSON value. Objects keep their members by name; a name given
// twice is refused by the reader.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;  // a string's contents, or a number as written
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    bool Has(const std::string& name) const { return members.count(name) != 0; }
    const JsonValue& operator[](const std::string& name) const {
        static const JsonValue missing;
        auto found = members.find(name);
        return found == members.end() ? missing : found->second;
    }
    bool IsNull() const { return type == Type::Null; }
    // The strings of an array of strings.
    std::vector<std::string> Strings() const {
        std::vector<std::string> out;
        for (const JsonValue& item : items) out.push_back(item.text);
        return out;
    }
};

// Reads exactly one JSON value from `text`, white space around it allowed;
// nothing (with `error` set) when the text is not valid JSON.
class JsonReader {
public:
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr) {
        JsonReader reader(text);
        JsonValue value;
        reader.SkipBlanks();
        if (!reader.ReadValue(value, 0)) return reader.Failed(error);
        reader.SkipBlanks();
        if (reader.at_ != text.size()) {
            reader.error_ = "text after the value";
            return reader.Failed(error);
        }
        return value;
    }

    // Every line of `text` (each ended by a line feed) as one value.
    static std::optional<std::vector<JsonValue>> ParseLines(std::string_view text, std::string* error = nullptr) {
        std::vector<JsonValue> values;
        while (!text.empty()) {
            const std::size_t newline = text.find('\n');
            if (newline == std::string_view::npos) {
                if (error != nullptr) *error = "last line not ended";
                return std::nullopt;
            }
            std::optional<JsonValue> value = Parse(text.substr(0, newline), error);
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
            text.remove_prefix(newline + 1);
        }
        return values;
    }

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Failed(std::string* error) const {
        if (error != nullptr) *error = error_ + " at offset " + std::to_string(at_);
        return std::nullopt;
    }

    bool Fail(const char* why) {
        error_ = why;
        return false;
    }

    void SkipBlanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    bool Literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return Fail("unknown literal");
        at_ += word.size();
        return true;
    }

    // value = object | array | string | number | "true" | "false" | "null"
    bool ReadValue(JsonValue& value, int depth) {
        if (depth > 64) return Fail("nested too deeply");
        if (at_ >= text_.size()) return Fail("value expected");
        switch (text_[at_]) {
            case '{': return ReadObject(value, depth);
            case '[': return ReadArray(value, depth);
            case '"': value.type = JsonValue::Type::String; return ReadString(value.text);
            case 't': value.type = JsonValue::Type::Bool; value.boolean = true; return Literal("true");
            case 'f': value.type = JsonValue::Type::Bool; return Literal("false");
            case 'n': value.type = JsonValue::Type::Null; return Literal("null");
            default: return ReadNumber(value);
        }
    }

    // object = "{" [ string ":" value { "," string ":" value } ] "}"
    bool ReadObject(JsonValue& value, int depth) {
        value.type = JsonValue::Type::Object;
        ++at_;
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            SkipBlanks();
            std::string name;
            if (at_ >= text_.size() || text_[at_] != '"') return Fail("member name expected");
            if (!ReadString(name)) return false;
            SkipBlanks();
            if (at_ >= text_.size() || text_[at_] != ':') return Fail("':' expected");
            ++at_;
            SkipBlanks();
            JsonValue member;
            if (!ReadValue(member, depth + 1)) return false;
            if (!value.members.emplace(name, std::move(member)).second) return Fail("member named twice");
            SkipBlanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') {
                ++at_;
                return true;
            }
            return Fail("',' or '}' expected");
        }
    }

    // array = "[" [ value { "," value } ] "]"
    bool ReadArray(JsonValue& value, int depth) {
        value.type = JsonValue::Type::Array;
        ++at_;
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            SkipBlanks();
            JsonValue item;
            if (!ReadValue(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
            SkipBlanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') {
                ++at_;
                return true;
            }
            return Fail("',' or ']' expected");
        }
    }

    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool ReadHex4(unsigned& code) {
        if (at_ + 4 > text_.size()) return Fail("short \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            code <<= 4;
            if (c >= '0' && c <= '9') code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') code |= static_cast<unsigned>(c - 'A' + 10);
            else return Fail("bad \\u escape");
        }
        return true;
    }

    // string = '"' { character | escape } '"', no raw control characters
    bool ReadString(std::string& out) {
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) return Fail("string not closed");
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return Fail("raw control character in a string");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (at_ >= text_.size()) return Fail("escape not finished");
            const char e = text_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    if (!ReadHex4(code)) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned low = 0;
                        if (text_.substr(at_, 2) != "\\u") return Fail("lone high surrogate");
                        at_ += 2;
                        if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail("bad low surrogate");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return Fail("lone low surrogate");
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default: return Fail("unknown escape");
            }
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // number = [ "-" ] ( "0" | digit1-9 { digit } ) [ "." digit { digit } ] [ ( "e" | "E" ) [ "+" | "-" ] digit { digit } ]
    bool ReadNumber(JsonValue& value) {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        if (at_ >= text_.size() || !IsDigit(text_[at_])) return Fail("value expected");
        if (text_[at_] == '0') {
            ++at_;
        } else {
            while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (at_ >= text_.size() || !IsDigit(text_[at_])) return Fail("digit expected after '.'");
            while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (at_ >= text_.size() || !IsDigit(text_[at_])) return Fail("digit expected in the exponent");
            while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        }
        value.type = JsonValue::Type::Number;
        value.text = std::string(text_.substr(start, at_ - start));
        value.number = std::strtod(value.text.c_str(), nullptr);
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string error_;
};

}  // namespace kestu::test
