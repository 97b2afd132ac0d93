// tovix-cli --json: every command's answer and every error read back with a strict JSON reader.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/json_writer.h"
#include "json_reader.h"
#include "sample_cli_fixture.h"
#include "support/text_lines.h"

namespace kestu::test {
namespace {

JsonValue ParseOne(const std::string& text) {
    std::string error;
    std::optional<JsonValue> value = JsonReader::Parse(text, &error);
    EXPECT_TRUE(value) << error << "\n" << text;
    EXPECT_FALSE(text.empty()) << "no answer";
    if (!text.empty()) {
        EXPECT_EQ(text.back(), '\n');
    }
    return value.value_or(JsonValue());
}

class CliJsonTest : public SampleCliTest {
protected:
    // The same command with --json and without: the JSON's answer lines must
    // be the text's lines, and the exit status and messages the same.
    JsonValue Compare(const std::vector<std::string>& arguments) {
        std::vector<std::string> json = arguments;
        json.insert(json.begin(), "--json");
        const CliResult text = Run(arguments);
        const CliResult answer = Run(json);
        EXPECT_EQ(answer.status, text.status);
        EXPECT_EQ(answer.err, text.err);
        JsonValue value = ParseOne(answer.out);
        if (text.status == 0) {
            EXPECT_EQ(value["answer"].Strings(), SplitLines(text.out)) << answer.out;
        }
        return value;
    }
};

TEST_F(CliJsonTest, ConversionsInEveryFormCarryValueUnitsAndTheTextLines) {
    JsonValue numeric = Compare({"1", "mile", "foot"});
    EXPECT_EQ(numeric["category"].text, "Length");
    EXPECT_EQ(numeric["from"]["name"].text, "mile");
    EXPECT_EQ(numeric["to"]["names"].Strings(), std::vector<std::string>({"foot", "feet"}));
    EXPECT_EQ(numeric["to"]["abbreviations"].Strings(), std::vector<std::string>({" ft", "@ feet"}));
    EXPECT_EQ(numeric["input"].text, "1");
    // The full double, not the rounded text: 1609.344 / 0.3048.
    EXPECT_EQ(numeric["value"].type, JsonValue::Type::Number);
    EXPECT_EQ(numeric["value"].number, 1609.344 / 0.3048);
    EXPECT_FALSE(numeric.Has("key"));

    // A value whose shortest form needs all 17 digits reads back exactly.
    JsonValue inches = Compare({"12", "inch", "foot"});
    EXPECT_EQ(inches["value"].number, 12 * 0.0254 / 0.3048);

    // Expressions: -40 degrees both ways.
    JsonValue temperature = Compare({"-40", "celsius", "fahrenheit"});
    EXPECT_NEAR(temperature["value"].number, -40.0, 1e-12);

    // A named value to a system: no number, the matching key instead.
    JsonValue group = Compare({"x", "size 8 [UK]", "US"});
    EXPECT_TRUE(group["value"].IsNull());
    EXPECT_EQ(group["key"].text, "m8");
    EXPECT_EQ(group["to"]["group"].text, "US");
    EXPECT_FALSE(group.Has("input"));

    // A named value to a unit whose key differs.
    JsonValue none = Compare({"x", "size 8 [UK]", "size 9 [US]"});
    EXPECT_EQ(none["answer"].Strings(), std::vector<std::string>({"No conversion available."}));
    EXPECT_TRUE(none["value"].IsNull());
    EXPECT_EQ(none["to"]["name"].text, "size 9 [US]");
}

TEST_F(CliJsonTest, QuantitiesQuestionsAndMixedAnswersAreValidJsonWithTheTextLines) {
    // A quantity in one unit carries its value there; a mixed answer has no
    // single value but its parts, signed as the quantity is.
    JsonValue inches = Compare({"5 ft 3 in", "inch"});
    EXPECT_NEAR(inches["value"].number, 63.0, 1e-9);
    EXPECT_EQ(inches["from"]["name"].text, "foot");
    EXPECT_EQ(inches["to"]["name"].text, "inch");
    // Every form names what it was given as `input`, as VALUE FROM TO does.
    EXPECT_EQ(inches["input"].text, "5 ft 3 in");
    JsonValue metres = Compare({"5 ft 3 in to metre"});
    EXPECT_NEAR(metres["value"].number, 63 * 0.0254, 1e-12);
    EXPECT_EQ(metres["input"].text, "5 ft 3 in");
    JsonValue mixed = Compare({"1.8", "metre", "foot;inch"});
    EXPECT_EQ(mixed["input"].text, "1.8");
    EXPECT_TRUE(mixed["value"].IsNull());
    ASSERT_EQ(mixed["parts"].items.size(), 2u);
    EXPECT_EQ(mixed["parts"].items[0]["unit"].text, "foot");
    EXPECT_EQ(mixed["parts"].items[0]["value"].number, 5.0);
    EXPECT_EQ(mixed["parts"].items[0]["text"].text, "5 ft");
    EXPECT_NEAR(mixed["parts"].items[1]["value"].number, 1.8 / 0.0254 - 60, 1e-9);
    JsonValue negative = Compare({"-5 ft 3 in", "ft;in"});
    ASSERT_EQ(negative["parts"].items.size(), 2u);
    EXPECT_EQ(negative["parts"].items[0]["value"].number, -5.0);
    EXPECT_EQ(negative["parts"].items[1]["value"].number, -3.0);
    EXPECT_EQ(negative["parts"].items[1]["text"].text, "3 in");
    const CliResult batch = Run({"--json", "batch", "inch"}, "5 ft 3 in\n");
    std::string error;
    std::optional<std::vector<JsonValue>> lines = JsonReader::ParseLines(batch.out, &error);
    ASSERT_TRUE(lines) << error << batch.out;
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0]["answer"].Strings(), std::vector<std::string>({"63"}));
    EXPECT_NEAR((*lines)[0]["value"].number, 63.0, 1e-9);
    // A question line carries its value too, the second as the first.
    const CliResult questions = Run({"--json", "batch"}, "5 ft 3 in to inch\n2 ft 6 in to inch\n");
    lines = JsonReader::ParseLines(questions.out, &error);
    ASSERT_TRUE(lines) << error << questions.out;
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_NEAR((*lines)[0]["value"].number, 63.0, 1e-9);
    EXPECT_NEAR((*lines)[1]["value"].number, 30.0, 1e-9);
    EXPECT_EQ((*lines)[1]["answer"].Strings(), std::vector<std::string>({"30"}));
}

TEST_F(CliJsonTest, FactorEvalAndFindAnswerInOneObject) {
    JsonValue factor = Compare({"factor", "yard", "foot"});
    EXPECT_EQ(factor["from"]["name"].text, "yard");
    EXPECT_EQ(factor["value"].number, 3.0);
    JsonValue expressions = Compare({"factor", "celsius", "kelvin"});
    EXPECT_NEAR(expressions["value"].number, 274.15, 1e-9);

    const CliResult eval = Run({"--json", "eval", "--input", "2.5", "input * 4"});
    ASSERT_EQ(eval.status, 0) << eval.err;
    JsonValue value = ParseOne(eval.out);
    EXPECT_EQ(value["value"].number, 10.0);
    EXPECT_EQ(value["input"].number, 2.5);
    EXPECT_EQ(value["expression"].text, "input * 4");

    const CliResult find = Run({"--json", "find", "FOOT"});
    ASSERT_EQ(find.status, 0) << find.err;
    JsonValue found = ParseOne(find.out);
    ASSERT_EQ(found["units"].items.size(), 2u);
    EXPECT_EQ(found["units"].items[0]["category"].text, "Aaa Hands");
    EXPECT_EQ(found["units"].items[1]["unit"]["name"].text, "foot");
    // No match is still one valid answer.
    JsonValue nothing = ParseOne(Run({"--json", "find", "zzz"}).out);
    EXPECT_EQ(nothing["units"].type, JsonValue::Type::Array);
    EXPECT_TRUE(nothing["units"].items.empty());
}

TEST_F(CliJsonTest, ListUnitsAndBatchPrintJsonLines) {
    const CliResult listText = Run({"list"});
    const CliResult listJson = Run({"--json", "list"});
    ASSERT_EQ(listJson.status, 0);
    std::string error;
    std::optional<std::vector<JsonValue>> lines = JsonReader::ParseLines(listJson.out, &error);
    ASSERT_TRUE(lines) << error;
    std::vector<std::string> texts;
    for (const JsonValue& line : *lines) texts.push_back(line["text"].text);
    EXPECT_EQ(texts, SplitLines(listText.out));
    bool sawUnit = false;
    for (const JsonValue& line : *lines) {
        if (line["unit"]["name"].text != "kelvin") continue;
        sawUnit = true;
        EXPECT_EQ(line["category"].text, "Temperature");
    }
    EXPECT_TRUE(sawUnit);

    // units: one line per unit; a factor that fails gives null and its
    // error, the exit status says so, and no error object follows.
    const CliResult units = Run({"--json", "units"});
    EXPECT_EQ(units.status, 1);
    lines = JsonReader::ParseLines(units.out, &error);
    ASSERT_TRUE(lines) << error;
    EXPECT_EQ(lines->size(), SplitLines(Run({"units", "--tsv"}).out).size() - 1);
    int failed = 0;
    for (const JsonValue& unit : *lines) {
        EXPECT_FALSE(unit.Has("error") && unit.members.size() == 1) << "a lone error object";
        if (unit["name"].text == "yard") {
            EXPECT_EQ(unit["value"].number, 3 * 0.3048);
        }
        if (unit["name"].text == "size 9 [US]") {
            EXPECT_TRUE(unit["value"].IsNull());
            EXPECT_EQ(unit["key"].text, "M9");
        }
        if (unit.Has("error")) {
            ++failed;
            EXPECT_TRUE(unit["value"].IsNull());
        }
    }
    EXPECT_EQ(failed, 2);  // broken and loop

    const CliResult batch = Run({"--json", "batch"}, "1 mile foot\n\n2 mile kelvin\nabc inch foot\n1 \"size 8 [UK]\" US\n");
    EXPECT_EQ(batch.status, 1);
    lines = JsonReader::ParseLines(batch.out, &error);
    ASSERT_TRUE(lines) << error << batch.out;
    ASSERT_EQ(lines->size(), 4u) << batch.out;  // the blank line has no answer
    EXPECT_EQ((*lines)[0]["line"].number, 1);
    EXPECT_EQ((*lines)[0]["value"].number, 1609.344 / 0.3048);
    EXPECT_EQ((*lines)[0]["answer"].Strings(), std::vector<std::string>({"5280"}));
    EXPECT_EQ((*lines)[1]["line"].number, 3);
    EXPECT_EQ((*lines)[1]["error"]["message"].text, "'mile' is a length (Length), 'kelvin' a temperature (Temperature); they do not convert");
    EXPECT_EQ((*lines)[1]["error"]["status"].number, 1);
    EXPECT_EQ((*lines)[2]["line"].number, 4);
    EXPECT_FALSE((*lines)[2]["error"]["message"].text.empty());
    EXPECT_TRUE((*lines)[3]["value"].IsNull());
    EXPECT_EQ((*lines)[3]["answer"].Strings(), std::vector<std::string>({"size 10 [US]"}));
}

TEST_F(CliJsonTest, EveryErrorIsOneObjectWithItsMessageAndTheExitStatus) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* message;  // a part of the message
    };
    const Case cases[] = {
        {{"1", "mile", "parsec"}, 2, "unknown unit 'parsec'"},
        {{"1", "mile", "kelvin"}, 2, "they do not convert"},
        {{"abc", "mile", "foot"}, 1, ""},
        {{"1", "broken", "metre"}, 1, "broken"},
        {{"factor", "loop", "metre"}, 1, "recursively"},
        {{"eval", "2 * ("}, 1, "Expression(line 1)"},
        {{"eval", "--input", "x", "1"}, 2, "--input takes a number"},
        {{"--bogus"}, 2, "unknown option '--bogus'"},
        {{"1", "mile", "foot", "yard"}, 2, "wrong number of arguments"},
        {{"1", "mile"}, 2, "is not a quantity"},
        {{"units", "--tsv"}, 2, "exclude each other"},
        {{"batch", "mile", "parsec"}, 2, "unknown unit 'parsec'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "--json");
        const CliResult result = Run(arguments);
        EXPECT_EQ(result.status, c.status) << arguments[1];
        JsonValue value = ParseOne(result.out);
        ASSERT_EQ(value.members.size(), 1u) << result.out;
        const JsonValue& error = value["error"];
        EXPECT_EQ(error["status"].number, c.status) << result.out;
        EXPECT_FALSE(error["message"].text.empty()) << result.out;
        EXPECT_NE(error["message"].text.find(c.message), std::string::npos) << result.out;
        // Standard error keeps the text messages.
        EXPECT_FALSE(result.err.empty());
    }
    // A database that cannot be read.
    const CliResult missing = sandbox.Run({"--json", "--database", sandbox.File("none.tvd"), "1", "m", "ft"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(ParseOne(missing.out)["error"]["status"].number, 3);
    // After "--" the word is a value, so no JSON is asked for.
    EXPECT_TRUE(Run({"--", "--json", "mile", "foot"}).out.empty());
}

TEST_F(CliJsonTest, RatesAndCurrencyAnswersNameTheRatesDateAndSource) {
    const std::string source = sandbox.File("rates.txt");
    WriteWholeFile(source, "2026-12-18\nUSD 1.25\nJPY 160.5\n");
    const CliResult update = Run({"--json", "rates", "update", "--source", source});
    ASSERT_EQ(update.status, 0) << update.err;
    JsonValue updated = ParseOne(update.out);
    EXPECT_EQ(updated["date"].text, "2026-12-18");
    EXPECT_EQ(updated["count"].number, 2);
    EXPECT_EQ(updated["answer"].items.size(), 1u);

    const CliResult show = Run({"--json", "rates", "show"});
    ASSERT_EQ(show.status, 0) << show.err;
    JsonValue shown = ParseOne(show.out);
    ASSERT_EQ(shown["rates"].items.size(), 2u);
    EXPECT_EQ(shown["rates"].items[0]["code"].text, "USD");
    EXPECT_EQ(shown["rates"].items[0]["perEuro"].number, 1.25);
    EXPECT_EQ(shown["source"].text, updated["source"].text);

    JsonValue currency = Compare({"100", "USD", "EUR"});
    EXPECT_EQ(currency["value"].number, 80.0);
    EXPECT_EQ(currency["rates"]["date"].text, "2026-12-18");
    EXPECT_EQ(currency["rates"]["source"].text, updated["source"].text);
    // Other categories name no rates.
    EXPECT_FALSE(Compare({"1", "mile", "foot"}).Has("rates"));
    EXPECT_EQ(Compare({"factor", "USD", "JPY"})["value"].number, 160.5 / 1.25);

    // Without rates, the error object.
    ASSERT_TRUE(std::filesystem::remove(sandbox.DataDirectory() / "currency-rates.txt"));
    const CliResult missing = Run({"--json", "rates", "show"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(ParseOne(missing.out)["error"]["status"].number, 3);
}

TEST(JsonWriterTest, StringsAreEscapedAndAlwaysValidUtf8) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ now", "\"say \\\"hi\\\" \\\\ now\""},
        {"tab\tline\nreturn\r", "\"tab\\tline\\nreturn\\r\""},
        {std::string("nul\0x\x01\x1f\x7f", 8), "\"nul\\u0000x\\u0001\\u001f\\u007f\""},
        {"°C µm ′", "\"°C µm ′\""},
        {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
        {"cut \xE2\x80", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonString(c.text), c.expected);
        std::string error;
        EXPECT_TRUE(JsonReader::Parse(JsonString(c.text), &error)) << error;
    }
}

TEST(JsonWriterTest, NumbersAreTheShortestTextThatReadsBack) {
    const double values[] = {0.1, 1.0 / 3, 1e300, 5e-324, -0.0, 1609.344 / 0.3048, 12 * 0.0254 / 0.3048,
                             123456789012345680.0, -2.5e-10};
    for (const double value : values) {
        JsonWriter json;
        json.Number(value);
        const std::string& text = json.Text();
        std::optional<JsonValue> read = JsonReader::Parse(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
        EXPECT_EQ(std::signbit(read->number), std::signbit(value)) << text;
        // Shortest: the same value with one significant digit fewer reads
        // back as another double.
        const std::string mantissa = text.substr(0, text.find_first_of("eE"));
        std::size_t digits = 0;
        bool leading = true;
        for (const char c : mantissa) {
            if (c < '0' || c > '9') continue;
            if (c == '0' && leading) continue;
            leading = false;
            ++digits;
        }
        // Trailing zeros of an integer written without exponent are not significant.
        if (mantissa.find('.') == std::string::npos) {
            for (std::size_t i = mantissa.size(); i > 0 && mantissa[i - 1] == '0' && digits > 1; --i) --digits;
        }
        if (digits > 1) {
            char fewer[64];
            std::snprintf(fewer, sizeof fewer, "%.*e", static_cast<int>(digits) - 2, value);
            EXPECT_NE(std::strtod(fewer, nullptr), value) << text << " vs " << fewer;
        }
    }
    JsonWriter specials;
    specials.BeginArray().Number(INFINITY).Number(-INFINITY).Number(NAN).EndArray();
    EXPECT_EQ(specials.Text(), "[null,null,null]");
    JsonWriter nested;
    nested.BeginObject().Key("a").BeginArray().Integer(1).Bool(true).Null().EndArray().Key("b").BeginObject()
        .EndObject().EndObject();
    EXPECT_EQ(nested.Text(), "{\"a\":[1,true,null],\"b\":{}}");
}

}  // namespace
}  // namespace kestu::test
