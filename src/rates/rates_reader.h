// Reading a rate document: the central bank's XML form or the plain form.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "rates/rate_table.h"

namespace kestu {

// What a reader made of a document: the table, or one line saying why the
// document was refused.
struct RatesReading {
    bool ok = false;
    RateTable table;  // its source is left for the caller to fill
    std::string error;
};

// Reads either form: a document whose first character other than blanks (and
// a byte-order mark) is "<" is read as XML, any other as the plain form.
// Refused: a document that is not complete and well formed, that has no rate,
// a rate that is not a positive finite number, a code that is not three
// capital letters or that comes twice, a euro rate other than 1, a date that
// is not a calendar date or lies more than one day after `today`.
RatesReading ReadRatesDocument(std::span<const std::uint8_t> bytes, DayNumber today);

// The XML form: gesmes:Envelope / Cube / Cube time="YYYY-MM-DD" /
// Cube currency="USD" rate="1.0842". Elements and attributes other than
// these are passed over; a document type declaration is refused, so no
// entity can be defined. With several dated Cubes the newest is taken.
RatesReading ReadXmlRates(std::span<const std::uint8_t> bytes, DayNumber today);

// The plain form: blank lines and lines starting with "#" aside, an optional
// "source TEXT" line, then a line with the date "YYYY-MM-DD", then one
// "CODE RATE" line per currency, the rate being units per euro.
RatesReading ReadPlainRates(std::span<const std::uint8_t> bytes, DayNumber today);

// The plain form of a table, with its source line: what the rates file holds.
std::string FormatPlainRates(const RateTable& table);

// Checks what either reader found against the rules above; fills `error`.
bool CheckRateTable(RatesReading& reading, DayNumber today);

// Reads a rate as the documents write it: a decimal number, optionally with
// an exponent; nothing for any other text or for a value that is not a
// positive finite number.
std::optional<double> ParseRate(std::string_view text);

}  // namespace kestu
