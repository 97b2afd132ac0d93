// The exchange rates of one day, as read from a rate document or the rates file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

// One currency's rate: how many units of it one euro buys.
struct CurrencyRate {
    std::string code;  // three capital letters
    double perEuro = 0.0;
};

// What a rate source gave: the day the rates are of, where they came from
// and the rates in the order the source listed them. Everything a front end
// prints about the rates (text or, later, JSON) is made from this.
struct RateTable {
    std::string date;    // YYYY-MM-DD
    std::string source;  // the URL or file the rates were read from
    std::vector<CurrencyRate> rates;
};

// The European Central Bank's daily euro foreign exchange reference rates.
inline constexpr const char* ecbRatesUrl =
    "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// A day as the number of days since 1970-01-01.
using DayNumber = long long;

// The day of an ISO 8601 calendar date "YYYY-MM-DD" (years 1900 to 9999,
// months and days that exist); nothing for any other text.
std::optional<DayNumber> ParseIsoDate(std::string_view text);
// For a calendar date ParseIsoDate refuses as too long ago for rates, the
// text that says so; nothing otherwise.
std::optional<std::string> TooOldDateError(std::string_view text);
// Why ParseIsoDate refused `text`: a date too long ago for rates, or no date.
std::string DateError(std::string_view text);
// Today's date in UTC.
DayNumber TodayUtc();
// The date of a day, "YYYY-MM-DD".
std::string FormatIsoDate(DayNumber day);

// True for exactly three letters A to Z.
bool IsCurrencyCode(std::string_view text);

// Rates older than this many days get a note wherever their date is shown.
inline constexpr int staleRateDays = 7;

// "rates of 2026-12-01, 21 days old" when the table's date is more than
// staleRateDays before `today`; empty otherwise.
std::string AgeNote(const RateTable& table, DayNumber today);

// The line that says which rates these are: "European Central Bank reference
// rates of 2026-12-21" for the bank's feed, "Rates of 2026-12-21 from
// SOURCE" for any other source.
std::string RatesDescription(const RateTable& table);

// The line that reports a finished update: "32 currency rates of 2026-12-21
// were read from SOURCE."
std::string UpdatedRatesText(const RateTable& table);

}  // namespace kestu
