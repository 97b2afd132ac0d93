// The central bank's XML form of rate documents, read with expat.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <expat.h>

#include <cstring>
#include <limits>

#include "rates/rates_reader.h"

namespace kestu {
namespace {

// Names arrive as "namespace|local" from the namespace-aware parser; only
// the local part decides, since the bank's documents and copies of them use
// their namespaces under different prefixes.
std::string_view LocalName(const XML_Char* name) {
    std::string_view text(name);
    const std::size_t bar = text.rfind('|');
    return bar == std::string_view::npos ? text : text.substr(bar + 1);
}

const XML_Char* Attribute(const XML_Char** attributes, std::string_view wanted) {
    for (int i = 0; attributes[i] != nullptr; i += 2)
        if (LocalName(attributes[i]) == wanted) return attributes[i + 1];
    return nullptr;
}

// Depths of the elements that are read: 1 the envelope, 2 the Cube that
// holds the days, 3 a day's Cube, 4 a currency's Cube.
struct XmlState {
    XML_Parser parser = nullptr;
    int depth = 0;
    int cubeDepth = 0;  // how many of the enclosing elements (from depth 2) are Cubes
    bool sawEnvelope = false;
    std::string error;
    // The day being read and the newest day read so far.
    std::string dayDate;
    std::vector<CurrencyRate> dayRates;
    bool inDay = false;
    std::optional<DayNumber> bestDay;
    RateTable best;

    void Fail(std::string what) {
        if (error.empty()) error = std::move(what);
        XML_StopParser(parser, XML_FALSE);
    }
};

void StartDay(XmlState& state, const XML_Char** attributes) {
    const XML_Char* time = Attribute(attributes, "time");
    if (time == nullptr) return;
    if (!ParseIsoDate(time)) {
        state.Fail(DateError(time));
        return;
    }
    state.inDay = true;
    state.dayDate = time;
    state.dayRates.clear();
}

void ReadCurrency(XmlState& state, const XML_Char** attributes) {
    const XML_Char* currency = Attribute(attributes, "currency");
    const XML_Char* rate = Attribute(attributes, "rate");
    if (currency == nullptr && rate == nullptr) return;
    if (currency == nullptr || rate == nullptr) {
        state.Fail("a rate without its currency, or a currency without its rate");
        return;
    }
    if (!IsCurrencyCode(currency)) {
        state.Fail(std::string("'") + currency + "' is not a currency code");
        return;
    }
    const std::optional<double> value = ParseRate(rate);
    if (!value) {
        state.Fail(std::string("the rate of ") + currency + " is not a positive number");
        return;
    }
    state.dayRates.push_back({currency, *value});
}

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& state = *static_cast<XmlState*>(data);
    ++state.depth;
    const std::string_view local = LocalName(name);
    if (state.depth == 1) {
        if (local != "Envelope") state.Fail("the document is not a rate envelope");
        state.sawEnvelope = true;
        return;
    }
    const bool cube = local == "Cube";
    // A Cube counts only inside an unbroken line of Cubes from depth 2.
    if (!cube || state.cubeDepth != state.depth - 2) return;
    ++state.cubeDepth;
    if (state.depth == 3) StartDay(state, attributes);
    if (state.depth == 4 && state.inDay) ReadCurrency(state, attributes);
}

void XMLCALL EndElement(void* data, const XML_Char* /*name*/) {
    auto& state = *static_cast<XmlState*>(data);
    if (state.cubeDepth == state.depth - 1 && state.depth >= 2) {
        --state.cubeDepth;
        if (state.depth == 3 && state.inDay) {
            state.inDay = false;
            const std::optional<DayNumber> day = ParseIsoDate(state.dayDate);
            if (!state.bestDay || *day > *state.bestDay) {
                state.bestDay = day;
                state.best.date = state.dayDate;
                state.best.rates = std::move(state.dayRates);
            }
            state.dayRates.clear();
        }
    }
    --state.depth;
}

void XMLCALL StartDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<XmlState*>(data)->Fail("a document type declaration is not accepted");
}

}  // namespace

RatesReading ReadXmlRates(std::span<const std::uint8_t> bytes, DayNumber today) {
    RatesReading reading;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        reading.error = "the document is too large";
        return reading;
    }
    XmlState state;
    state.parser = XML_ParserCreateNS(nullptr, '|');
    if (state.parser == nullptr) {
        reading.error = "out of memory";
        return reading;
    }
    XML_SetUserData(state.parser, &state);
    XML_SetElementHandler(state.parser, StartElement, EndElement);
    XML_SetStartDoctypeDeclHandler(state.parser, StartDoctype);
    XML_SetParamEntityParsing(state.parser, XML_PARAM_ENTITY_PARSING_NEVER);
    const XML_Status status = XML_Parse(state.parser, reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), XML_TRUE);
    if (status != XML_STATUS_OK && state.error.empty()) {
        state.error = "not well-formed XML at line " +
                      std::to_string(XML_GetCurrentLineNumber(state.parser)) + ": " +
                      XML_ErrorString(XML_GetErrorCode(state.parser));
    }
    XML_ParserFree(state.parser);
    if (!state.error.empty()) {
        reading.error = state.error;
        return reading;
    }
    reading.table = std::move(state.best);
    CheckRateTable(reading, today);
    return reading;
}

}  // namespace kestu
