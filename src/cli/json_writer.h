// A small writer of JSON text for tovix-cli's --json answers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestu {

// Builds one JSON value into a string. Commas between members and elements
// are put in by the writer; the caller opens and closes objects and arrays
// in order and names every member of an object with Key first. Strings are
// taken as UTF-8 and written with the escapes JSON requires; a byte that is
// not part of valid UTF-8 becomes U+FFFD, so the text is always valid.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);
    JsonWriter& String(std::string_view text);
    // The shortest decimal text that reads back as the same double; null for
    // an infinity or a NaN, which JSON cannot hold.
    JsonWriter& Number(double value);
    JsonWriter& Integer(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    // An array of the strings.
    JsonWriter& Strings(const std::vector<std::string>& texts);

    const std::string& Text() const { return text_; }

private:
    void BeforeValue();

    std::string text_;
    // For each open object or array: whether it has a member yet.
    std::vector<bool> open_;
    bool afterKey_ = false;
};

// `text` as a quoted JSON string.
std::string JsonString(std::string_view text);

}  // namespace kestu
