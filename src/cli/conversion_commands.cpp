// The commands that convert, evaluate and describe: VALUE FROM TO, eval and factor.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/quantity_question.h"
#include "cli/stderr_messages.h"
#include "conversion/interpreter_globals.h"
#include "expression/expression_engine.h"

namespace kestu {

namespace {

// Loads what the lookup of FROM and TO needs and looks them up: exitSuccess
// with `pair` filled, else the exit status after the message printed.
int LoadPairOrReport(CliSession& session, const std::string& from, const std::string& to,
                     UnitPair& pair, const std::function<std::optional<int>()>& reciprocal = {}) {
    PairLookup lookup = PairLookup::Found;
    if (!session.LoadAndFindPair(from, to, pair, lookup)) return exitDatabase;
    if (lookup == PairLookup::Found) return exitSuccess;
    // Sides that no category holds together may be each other's inverse.
    if (reciprocal && (lookup == PairLookup::NoCommonCategory || lookup == PairLookup::Resolved))
        if (const std::optional<int> status = reciprocal()) return *status;
    PrintError(CliSession::PairError(lookup, pair, from, to));
    session.HintAtRates(from, to);
    return exitUsage;
}

// The rates a currency answer comes from; none for any other category.
const RateTable* RatesOf(const CliSession& session, const UnitPair& pair) {
    if (pair.category == nullptr || pair.category->generated == 0 || !session.Rates()) return nullptr;
    return &*session.Rates();
}

void PrintJsonConversion(const JsonConversion& conversion) {
    JsonWriter json;
    json.BeginObject();
    WriteJsonConversion(json, conversion);
    json.EndObject();
    PrintJsonLine(json);
}

// A quantity answer in JSON: its lines, its value unknown.
// The JSON object of a quantity form's answer: the units of its first term
// and first answer unit, its value in a single answer unit, a mixed
// answer's parts.
void JsonQuantityAnswer(const QuantityOutcome& outcome) {
    if (outcome.named) {
        // As VALUE FROM TO writes a named value's answer.
        PrintJsonConversion({outcome.from, outcome.to, outcome.group, std::nullopt, std::nullopt, outcome.answer, {},
                             nullptr, std::nullopt, false});
        return;
    }
    JsonWriter json;
    json.BeginObject();
    if (outcome.from != nullptr && outcome.to != nullptr) {
        JsonConversion conversion;
        conversion.from = outcome.from;
        conversion.to = outcome.to;
        conversion.category = outcome.category;
        conversion.input = outcome.input;
        conversion.value = outcome.value;
        conversion.answer = outcome.answer;
        for (const QuantityOutcome::Part& part : outcome.parts)
            conversion.parts.push_back({part.unit, part.value, part.text});
        conversion.fraction = outcome.fraction;
        conversion.reciprocal = outcome.reciprocal;
        WriteJsonConversion(json, conversion);
    } else {
        // Arithmetic has no one unit it answers from.
        if (outcome.to != nullptr) {
            json.Key("to");
            WriteJsonUnit(json, *outcome.to);
        }
        json.Key("value");
        if (outcome.value) {
            json.Number(*outcome.value);
        } else {
            json.Null();
        }
        json.Key("answer").Strings(AnswerLines(outcome.answer));
        if (outcome.fraction) WriteJsonFraction(json, *outcome.fraction);
        if (outcome.reciprocal) json.Key("reciprocal").Bool(true);
    }
    json.EndObject();
    PrintJsonLine(json);
}

// A question, QUANTITY TO, and VALUE FROM TO with a mixed TO: the forms
// that read a typed quantity, on the whole database.
int RunQuantityConvert(const CliOptions& options) {
    CliSession session(options);
    if (!session.LoadDatabase()) return exitDatabase;
    std::string error;
    const UnitResolver* resolver = session.Resolver(error);
    if (resolver == nullptr) {
        PrintError(error);
        return exitUsage;
    }
    QuantityQuestions questions(session, *resolver);
    questions.SetFraction(options.fraction);
    const std::vector<std::string>& arguments = options.arguments;
    const QuantityOutcome outcome =
        arguments.size() == 1   ? questions.AskQuestion(arguments[0], false, true)
        : arguments.size() == 2 ? questions.AskQuantity(arguments[0], arguments[1], false, true)
                                : questions.AskValue(arguments[0], arguments[1], arguments[2], false, true);
    if (outcome.status == exitSuccess) {
        if (options.json) {
            JsonQuantityAnswer(outcome);
        } else {
            PrintLines(outcome.answer);
        }
    } else if (!outcome.error.empty()) {
        PrintError(outcome.error);
    }
    return outcome.status;
}

// VALUE FROM TO as a reciprocal, on the whole database of the session whose
// lookup of the pair failed (loaded by then, and its resolver built):
// nothing when the sides are not each other's inverse.
std::optional<int> RunReciprocal(const CliOptions& options, CliSession& session) {
    if (!session.Loaded() && !session.LoadDatabase()) return std::nullopt;
    std::string error;
    const UnitResolver* resolver = session.Resolver(error);
    if (resolver == nullptr) return std::nullopt;
    QuantityQuestions questions(session, *resolver);
    const std::vector<std::string>& arguments = options.arguments;
    const std::optional<QuantityOutcome> outcome =
        questions.AskReciprocal(arguments[0] + " " + arguments[1], arguments[2], false, true);
    if (!outcome) return std::nullopt;
    if (outcome->status == exitSuccess) {
        if (options.json) {
            JsonQuantityAnswer(*outcome);
        } else {
            PrintLines(outcome->answer);
        }
    } else if (!outcome->error.empty()) {
        PrintError(outcome->error);
    }
    return outcome->status;
}

}  // namespace

int RunConvert(const CliOptions& options) {
    // An empty VALUE is mostly a shell variable left unset: answering for 0
    // would hide the mistake.
    if (options.arguments.size() == 3 && options.arguments[0].find_first_not_of(" \t") == std::string::npos) {
        StderrMessages messages;
        messages.ShowMessage("No value was given.", MessageButtons::Ok, MessageIcon::Stop);
        return exitFailure;
    }
    // A fraction is rounded in the category the resolver chose, which the
    // quantity forms know.
    if (options.arguments.size() < 3 || options.arguments[2].find(';') != std::string::npos || options.fraction)
        return RunQuantityConvert(options);
    const std::string& value = options.arguments[0];
    const std::string& from = options.arguments[1];
    const std::string& to = options.arguments[2];
    CliSession session(options);
    UnitPair pair;
    bool answered = false;
    const auto reciprocal = [&]() -> std::optional<int> {
        const std::optional<int> status = RunReciprocal(options, session);
        answered = status.has_value();
        return status;
    };
    if (const int status = LoadPairOrReport(session, from, to, pair, reciprocal); status != exitSuccess || answered)
        return status;

    if (pair.from->numeric == 0) {
        const std::string answer = CliSession::NamedValueAnswer(pair);
        if (options.json) {
            PrintJsonConversion({pair.from, pair.to, pair.toGroup, std::nullopt, std::nullopt, answer, {}, nullptr, std::nullopt, false});
        } else {
            PrintLines(answer);
        }
        return exitSuccess;
    }
    // Any message the engine prints (a bad value, a factor it cannot
    // evaluate) makes the answer untrustworthy, so none is printed.
    const int shown = session.messages.count;
    if (!session.converter.SetInput(*pair.from, value)) return exitFailure;
    const std::string answer = session.converter.FormatQuantity(*pair.to, false, true);
    if (session.messages.count != shown || answer.empty()) return exitFailure;
    if (const std::optional<std::string> range = AnswerRangeError(session.converter, *pair.to, answer)) {
        session.messages.ShowMessage(*range, MessageButtons::Ok, MessageIcon::Stop);
        return exitFailure;
    }
    if (options.json) {
        const std::optional<double> number = session.converter.GetValueInUnit(*pair.to);
        if (session.messages.count != shown || !number) return exitFailure;
        JsonConversion conversion{pair.from, pair.to, {}, value, number, answer, {}, nullptr, std::nullopt, false};
        conversion.rates = RatesOf(session, pair);
        PrintJsonConversion(conversion);
        session.NoteCurrencyAnswer(pair);
        return exitSuccess;
    }
    PrintLines(answer);
    session.NoteCurrencyAnswer(pair);
    return exitSuccess;
}

int RunEval(const CliOptions& options) {
    double input = 1.0;
    if (options.input) {
        const std::string& text = *options.input;
        const char* last = text.data() + text.size();
        auto [end, error] = std::from_chars(text.data(), last, input);
        if (error != std::errc() || end != last || !std::isfinite(input)) {
            PrintError("--input takes a number, not '" + text + "'");
            return exitUsage;
        }
    }
    StderrMessages messages;
    ExpressionEngine engine(messages);
    const InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    *globals.baseValue = input;
    *globals.inputValue = input;
    double result = 0.0;
    if (!engine.Evaluate(options.arguments[0], "Expression", &result)) return exitFailure;
    if (options.json) {
        JsonWriter json;
        json.BeginObject();
        json.Key("expression").String(options.arguments[0]);
        json.Key("input").Number(input);
        json.Key("value").Number(result);
        json.Key("answer").Strings({ExactNumber(result)});
        json.EndObject();
        PrintJsonLine(json);
        return exitSuccess;
    }
    PrintLines(ExactNumber(result));
    return exitSuccess;
}

int RunFactor(const CliOptions& options) {
    const std::string& from = options.arguments[0];
    const std::string& to = options.arguments[1];
    CliSession session(options);
    UnitPair pair;
    if (const int status = LoadPairOrReport(session, from, to, pair); status != exitSuccess)
        return status;
    if (pair.to == nullptr) {
        PrintError(CliSession::PairError(PairLookup::UnknownTo, from, to));
        return exitUsage;
    }
    const int shown = session.messages.count;
    const std::string text = session.converter.FactorText(*pair.from, *pair.to);
    if (session.messages.count != shown) return exitFailure;
    if (options.json) {
        JsonWriter json;
        json.BeginObject();
        WriteJsonPair(json, pair.category->name, *pair.from, *pair.to);
        // What one FROM is in TO, when both are numeric: the factor itself
        // for two factor units.
        json.Key("value");
        std::optional<double> one;
        if (pair.from->numeric != 0 && pair.to->numeric != 0 && session.converter.SetInput(*pair.from, "1"))
            one = session.converter.GetValueInUnit(*pair.to);
        if (one && session.messages.count == shown) {
            json.Number(*one);
        } else {
            json.Null();
        }
        if (const RateTable* rates = RatesOf(session, pair)) WriteJsonRates(json, *rates);
        json.Key("answer").Strings(AnswerLines(text));
        json.EndObject();
        PrintJsonLine(json);
        session.NoteCurrencyAnswer(pair);
        return exitSuccess;
    }
    PrintLines(text);
    session.NoteCurrencyAnswer(pair);
    return exitSuccess;
}

}  // namespace kestu
