// The plain form of rate documents, the checks both forms share, and the choice between them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/rates_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace kestu {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

std::string LineError(std::size_t line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// The rate's text, shortest that reads back as the same double.
std::string RateText(double rate) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, rate);
    return std::string(text, result.ptr);
}

}  // namespace

std::optional<double> ParseRate(std::string_view text) {
    // Only decimal digits, one point and an exponent: from_chars also takes
    // "inf", "nan" and hexadecimal forms, which no rate document writes.
    if (text.empty() || text.size() > 64) return std::nullopt;
    for (char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
        if (!allowed) return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || !(value > 0.0)) return std::nullopt;
    return value;
}

bool CheckRateTable(RatesReading& reading, DayNumber today) {
    reading.ok = false;
    const std::optional<DayNumber> day = ParseIsoDate(reading.table.date);
    if (!day) {
        reading.error = reading.table.date.empty() ? "the document has no date"
                                                   : DateError(reading.table.date);
        return false;
    }
    if (*day > today + 1) {
        reading.error = "the rates are dated " + reading.table.date + ", after today's date";
        return false;
    }
    std::set<std::string> seen;
    std::vector<CurrencyRate> kept;
    for (const CurrencyRate& rate : reading.table.rates) {
        if (!IsCurrencyCode(rate.code)) {
            reading.error = "'" + rate.code + "' is not a currency code";
            return false;
        }
        if (!seen.insert(rate.code).second) {
            reading.error = rate.code + " is listed twice";
            return false;
        }
        // The euro is the base of every rate; a document may list it only at 1.
        if (rate.code == "EUR") {
            if (rate.perEuro != 1.0) {
                reading.error = "the rate of EUR must be 1";
                return false;
            }
            continue;
        }
        kept.push_back(rate);
    }
    if (kept.empty()) {
        reading.error = "the document has no rates";
        return false;
    }
    reading.table.rates = std::move(kept);
    reading.ok = true;
    return true;
}

RatesReading ReadPlainRates(std::span<const std::uint8_t> bytes, DayNumber today) {
    RatesReading reading;
    std::string_view text = WithoutByteOrderMark(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (text.find('\0') != std::string_view::npos) {
        reading.error = "the document is not text";
        return reading;
    }
    bool haveDate = false;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = TrimBlanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        if (!haveDate && line.substr(0, 7) == "source ") {
            reading.table.source = std::string(TrimBlanks(line.substr(7)));
            continue;
        }
        if (!haveDate) {
            if (!ParseIsoDate(line)) {
                reading.error = LineError(
                    lineNumber, TooOldDateError(line).value_or("a date YYYY-MM-DD is expected"));
                return reading;
            }
            reading.table.date = std::string(line);
            haveDate = true;
            continue;
        }
        const std::size_t blank = line.find_first_of(" \t");
        const std::string_view code = line.substr(0, blank);
        const std::string_view rate =
            blank == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(blank));
        if (!IsCurrencyCode(code)) {
            reading.error = LineError(lineNumber, "a currency code of three capital letters is expected");
            return reading;
        }
        const std::optional<double> value = ParseRate(rate);
        if (!value) {
            reading.error = LineError(lineNumber, "the rate of " + std::string(code) +
                                                      " is not a positive number");
            return reading;
        }
        reading.table.rates.push_back({std::string(code), *value});
    }
    CheckRateTable(reading, today);
    return reading;
}

RatesReading ReadRatesDocument(std::span<const std::uint8_t> bytes, DayNumber today) {
    std::string_view text = WithoutByteOrderMark(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        RatesReading empty;
        empty.error = "the document is empty";
        return empty;
    }
    return text[first] == '<' ? ReadXmlRates(bytes, today) : ReadPlainRates(bytes, today);
}

std::string FormatPlainRates(const RateTable& table) {
    std::string text = "# Currency rates: units of each currency for one euro.\n";
    // A line break in the source would end the line early; such a source
    // cannot come from a command line or a menu, but the file stays readable.
    std::string source = table.source;
    for (char& c : source)
        if (c == '\n' || c == '\r') c = ' ';
    text += "source " + source + "\n";
    text += table.date + "\n";
    for (const CurrencyRate& rate : table.rates) text += rate.code + " " + RateText(rate.perEuro) + "\n";
    return text;
}

}  // namespace kestu
