// Fuzz target: the rate document readers (XML and plain form) on any bytes,
// and the plain form a read table is stored in read back the same.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "rates/rates_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestu;
    const DayNumber today = *ParseIsoDate("2026-12-22");
    const std::span<const std::uint8_t> bytes(data, size);
    RatesReading reading = ReadRatesDocument(bytes, today);
    ReadPlainRates(bytes, today);
    ReadXmlRates(bytes, today);
    if (!reading.ok) return 0;
    reading.table.source = "fuzz";
    const std::string stored = FormatPlainRates(reading.table);
    const RatesReading again = ReadPlainRates(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()), today);
    if (!again.ok || again.table.date != reading.table.date || again.table.rates.size() != reading.table.rates.size())
        std::abort();
    for (std::size_t i = 0; i < again.table.rates.size(); ++i)
        if (again.table.rates[i].perEuro != reading.table.rates[i].perEuro) std::abort();
    return 0;
}
