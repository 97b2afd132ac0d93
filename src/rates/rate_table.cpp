// Calendar dates of rate tables and the lines that describe them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/rate_table.h"

#include <chrono>
#include <cstdio>
#include <limits>

#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int ecbDescriptionString = 454;
constexpr int otherDescriptionString = 455;
constexpr int ageNoteString = 456;
constexpr int updatedString = 453;

bool Digits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// A count for CountedText; no table holds more rates, nor is a date of
// 1900 to 9999 further away, than an int counts.
template <typename Number>
int Count(Number count) {
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(count);
}

}  // namespace

namespace {

// The day of any calendar date "YYYY-MM-DD" of the years 0000 to 9999.
std::optional<DayNumber> ParseCalendarDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::string_view year = text.substr(0, 4), month = text.substr(5, 2), day = text.substr(8, 2);
    if (!Digits(year) || !Digits(month) || !Digits(day)) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(Number(year)),
                                           std::chrono::month(static_cast<unsigned>(Number(month))),
                                           std::chrono::day(static_cast<unsigned>(Number(day)))};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

// No exchange rates of any currency of today were published before this year.
constexpr int firstRatesYear = 1900;

}  // namespace

std::optional<DayNumber> ParseIsoDate(std::string_view text) {
    const std::optional<DayNumber> day = ParseCalendarDate(text);
    if (!day || Number(text.substr(0, 4)) < firstRatesYear) return std::nullopt;
    return day;
}

std::optional<std::string> TooOldDateError(std::string_view text) {
    if (!ParseCalendarDate(text) || ParseIsoDate(text)) return std::nullopt;
    return "the rates are dated " + std::string(text) + ", too long ago to be current rates";
}

std::string DateError(std::string_view text) {
    return TooOldDateError(text).value_or("'" + std::string(text) + "' is not a date");
}

DayNumber TodayUtc() {
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return now.time_since_epoch().count();
}

std::string FormatIsoDate(DayNumber day) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

bool IsCurrencyCode(std::string_view text) {
    if (text.size() != 3) return false;
    for (char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

std::string AgeNote(const RateTable& table, DayNumber today) {
    const std::optional<DayNumber> day = ParseIsoDate(table.date);
    if (!day || today - *day <= staleRateDays) return {};
    return FillFirst(CountedText(ageNoteString, Count(today - *day)), "%1", table.date);
}

std::string RatesDescription(const RateTable& table) {
    if (table.source == ecbRatesUrl) return FillFirst(StringText(ecbDescriptionString), "%1", table.date);
    return FillFirst(FillFirst(StringText(otherDescriptionString), "%1", table.date), "%2", table.source);
}

std::string UpdatedRatesText(const RateTable& table) {
    // The source comes last: a file name may hold a "%2" of its own.
    return FillFirst(FillFirst(CountedText(updatedString, Count(table.rates.size())), "%1", table.date), "%2", table.source);
}

}  // namespace kestu
