// Reading rate documents in both forms, and what each refuses.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "rates/rates_reader.h"

namespace kestu::test {
namespace {

const DayNumber today = *ParseIsoDate("2026-12-22");

RatesReading Read(const std::string& text) {
    return ReadRatesDocument(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), today);
}

std::string Xml(const std::string& days) {
    return "<?xml version=\"1.0\"?>\n<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><gesmes:subject>Reference rates"
           "</gesmes:subject><Cube>" +
           days + "</Cube></gesmes:Envelope>";
}

TEST(RatesReader, ReadsTheXmlAndThePlainForm) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"xml", Xml("<Cube time='2026-12-21'><Cube currency='USD' rate='1.0842'/>"
                    "<Cube currency='JPY' rate='162.5'/></Cube>")},
        {"xml, other prefix and extra elements",
         "<e:Envelope xmlns:e='http://www.gesmes.org/xml/2002-08-01'><e:Sender><e:name>x</e:name></e:Sender>"
         "<Cube xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'><Cube time='2026-12-21'>"
         "<Cube currency='USD' rate='1.0842'/><Note/><Cube currency='JPY' rate='162.5'/></Cube></Cube></e:Envelope>"},
        {"plain", "2026-12-21\nUSD 1.0842\nJPY\t162.5\n"},
        {"plain with BOM, CRLF, comments and a source line",
         "\xEF\xBB\xBF# rates\r\nsource somewhere\r\n\r\n2026-12-21\r\nUSD  1.0842 \r\n# end\r\nJPY 1.625e2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RatesReading reading = Read(c.text);
        ASSERT_TRUE(reading.ok) << reading.error;
        EXPECT_EQ(reading.table.date, "2026-12-21");
        ASSERT_EQ(reading.table.rates.size(), 2u);
        EXPECT_EQ(reading.table.rates[0].code, "USD");
        EXPECT_EQ(reading.table.rates[0].perEuro, 1.0842);
        EXPECT_EQ(reading.table.rates[1].code, "JPY");
        EXPECT_EQ(reading.table.rates[1].perEuro, 162.5);
    }
}

TEST(RatesReader, TakesTheNewestDayOfSeveralAndTheEuroOnlyAtOne) {
    const RatesReading several = Read(Xml("<Cube time='2026-12-20'><Cube currency='USD' rate='1.1'/></Cube>"
                                          "<Cube time='2026-12-21'><Cube currency='USD' rate='1.2'/></Cube>"
                                          "<Cube time='2026-12-19'><Cube currency='USD' rate='1.3'/></Cube>"));
    ASSERT_TRUE(several.ok) << several.error;
    EXPECT_EQ(several.table.date, "2026-12-21");
    ASSERT_EQ(several.table.rates.size(), 1u);
    EXPECT_EQ(several.table.rates[0].perEuro, 1.2);

    const RatesReading euro = Read("2026-12-21\nEUR 1\nUSD 1.1\n");
    ASSERT_TRUE(euro.ok) << euro.error;
    ASSERT_EQ(euro.table.rates.size(), 1u);
    EXPECT_EQ(euro.table.rates[0].code, "USD");
}

TEST(RatesReader, RefusesBrokenAndImplausibleDocuments) {
    const std::string good = Xml("<Cube time='2026-12-21'><Cube currency='USD' rate='1.0842'/></Cube>");
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // a part of the one-line reason
    };
    const Case cases[] = {
        {"empty", "  \n", "empty"},
        {"truncated xml", good.substr(0, good.size() / 2), "not well-formed"},
        {"malformed xml", Xml("<Cube time='2026-12-21'><Cube currency='USD' rate='1.0842'></Cube>"), "not well-formed"},
        {"not an envelope", "<html><Cube/></html>", "envelope"},
        {"entity declaration",
         "<!DOCTYPE e [<!ENTITY a 'aaaaaaaaaa'>]><e:Envelope xmlns:e='x'>&a;</e:Envelope>", "document type"},
        {"no rates", Xml("<Cube time='2026-12-21'></Cube>"), "no rates"},
        {"no date", Xml("<Cube><Cube currency='USD' rate='1'/></Cube>"), "no date"},
        {"zero rate", Xml("<Cube time='2026-12-21'><Cube currency='USD' rate='0'/></Cube>"), "USD"},
        {"negative rate", "2026-12-21\nUSD -1.5\n", "USD"},
        {"infinite rate", "2026-12-21\nUSD 1e999\n", "USD"},
        {"nan", "2026-12-21\nUSD nan\n", "USD"},
        {"hex rate", "2026-12-21\nUSD 0x1p3\n", "USD"},
        {"rate with a unit", "2026-12-21\nUSD 1.2USD\n", "USD"},
        {"lower-case code", Xml("<Cube time='2026-12-21'><Cube currency='usd' rate='1'/></Cube>"), "usd"},
        {"four-letter code", "2026-12-21\nUSDX 1.0\n", "line 2"},
        {"rate without currency", Xml("<Cube time='2026-12-21'><Cube rate='1'/></Cube>"), "without"},
        {"code twice", "2026-12-21\nUSD 1.1\nUSD 1.2\n", "twice"},
        {"euro not at 1", "2026-12-21\nEUR 1.1\n", "EUR"},
        {"impossible date", "2026-02-30\nUSD 1.1\n", "line 1"},
        {"xml date too long ago", Xml("<Cube time='1000-01-01'><Cube currency='USD' rate='1'/></Cube>"),
         "the rates are dated 1000-01-01, too long ago to be current rates"},
        {"xml no date", Xml("<Cube time='1000-13-01'><Cube currency='USD' rate='1'/></Cube>"), "'1000-13-01' is not a date"},
        {"two days ahead", "2026-12-24\nUSD 1.1\n", "after today"},
        {"plain text not rates", "hello world\n", "line 1"},
        {"nul byte", std::string("2026-12-21\nUSD 1\0", 17), "not text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RatesReading reading = Read(c.text);
        EXPECT_FALSE(reading.ok);
        EXPECT_NE(reading.error.find(c.error), std::string::npos) << reading.error;
        EXPECT_EQ(reading.error.find('\n'), std::string::npos);
    }
    // One day ahead is allowed: the bank's day may already have begun.
    EXPECT_TRUE(Read("2026-12-23\nUSD 1.1\n").ok);
}

TEST(RatesReader, ThePlainFormOfATableReadsBackTheSame) {
    const RateTable table{"2026-12-21", "https://example.org/r.xml", {{"USD", 1.0842}, {"JPY", 0.1 + 0.2}}};
    const std::string text = FormatPlainRates(table);
    const RatesReading reading = Read(text);
    ASSERT_TRUE(reading.ok) << reading.error;
    EXPECT_EQ(reading.table.source, table.source);
    EXPECT_EQ(reading.table.date, table.date);
    ASSERT_EQ(reading.table.rates.size(), 2u);
    EXPECT_EQ(reading.table.rates[1].perEuro, 0.1 + 0.2);
}

TEST(RateTable, DatesAgeNoteAndDescription) {
    EXPECT_EQ(FormatIsoDate(*ParseIsoDate("2024-02-29")), "2024-02-29");
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-1-01", "26-12-01", "2026/12/01", "1899-12-31", ""})
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
    const DayNumber day = *ParseIsoDate("2026-12-22");
    EXPECT_EQ(AgeNote({"2026-12-15", "", {}}, day), "");
    EXPECT_EQ(AgeNote({"2026-12-01", "", {}}, day), "rates of 2026-12-01, 21 days old");
    EXPECT_EQ(RatesDescription({"2026-12-21", ecbRatesUrl, {}}),
              "European Central Bank reference rates of 2026-12-21");
    EXPECT_EQ(RatesDescription({"2026-12-21", "/tmp/r.txt", {}}), "Rates of 2026-12-21 from /tmp/r.txt");
}

}  // namespace
}  // namespace kestu::test
