// Questions typed in one line, read and answered the same way by every front end that takes them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Use:
//   QuestionReading reading(resolver, converter);
//   std::optional<Question> split = reading.Split("5 ft 3 in to cm");       // the sides that resolve
//   QuantityResolution asked = reading.Resolve(*reading.Read(split->quantity), split->to);
//   std::vector<QuestionAnswer> all = AnswerReadings(reading, capture, "1 gallon to l", 5);
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/unit_converter.h"
#include "platform/message_capture.h"
#include "quantity/named_value_pair.h"
#include "quantity/quantity_answer.h"
#include "quantity/question_reader.h"
#include "quantity/unit_resolver.h"

namespace kestu {

// Reads quantities and questions through one resolver. What the resolver
// said of a unit text is kept for every later text that has it: a database
// does not change while a reading lives, and typed questions differ in their
// numbers far more often than in their units.
class QuestionReading {
public:
    // `resolver` and `converter` must outlive the reading.
    QuestionReading(const UnitResolver& resolver, UnitConverter& converter);
    QuestionReading(const QuestionReading&) = delete;
    QuestionReading& operator=(const QuestionReading&) = delete;

    const UnitResolver& Resolver() const { return resolver_; }
    UnitConverter& Converter() const { return converter_; }

    // How the readings of answers name a unit: by default its first stored
    // name without the qualifier; the launchers name it as the desktop
    // program shows it in its language.
    using UnitNamer = std::function<std::string(const Unit&)>;
    void NameUnitsWith(UnitNamer namer) { namer_ = std::move(namer); }
    std::string UnitName(const Unit& unit) const { return namer_ ? namer_(unit) : unit.GetName(0, false); }

    // The quantity in `text`, its numbers read with the converter's options.
    std::optional<TypedQuantity> Read(std::string_view text);
    // ResolveQuantity, kept for the same unit texts.
    QuantityResolution Resolve(const TypedQuantity& quantity, std::string_view to);
    // Resolve(quantity, to).error == None, without copying a kept resolution.
    bool Resolves(const TypedQuantity& quantity, std::string_view to);
    // The resolution kept for the unit texts of `quantity` in `to`, or
    // nullptr when there is none (they were not resolved yet, or not without
    // an error) or a number is not finite. Its `quantity` is the one first
    // resolved: what differs, the numbers, are the caller's. It lives as
    // long as the reading.
    const QuantityResolution* Kept(const TypedQuantity& quantity, std::string_view to);

    // ResolveNamedValue, kept for the same texts: a quantity text that
    // names a named value ("US 10 men") asked in `to` ("EU").
    const std::optional<NamedValuePair>& ResolveNamed(std::string_view quantity, std::string_view to);

    // The rightmost split of `text` whose sides resolve (SplitQuestion),
    // as a typed quantity or as a named value.
    // Without one, the split a reader would take first, so that the caller
    // can say what is wrong with it; `resolved` tells which it is. `answers`,
    // when given, tells which sides resolve in place of Read and Resolve
    // (the command line's also answers arithmetic on quantities).
    std::optional<Question> Split(std::string_view text, bool* resolved = nullptr,
                                  const QuestionCheck* answers = nullptr);

private:
    // The key of the resolutions kept for these unit texts, in `key_`.
    const std::string& KeyOf(const TypedQuantity& quantity, std::string_view to);
    // Whether `key` is KeyOf(quantity, to), without building that.
    static bool IsKeyOf(std::string_view key, const TypedQuantity& quantity, std::string_view to);

    const UnitResolver& resolver_;
    UnitConverter& converter_;
    std::unordered_map<std::string, bool> unitTexts_;
    std::unordered_map<std::string, QuantityResolution> resolved_;
    // The resolution Kept found last and its key: a batch asks the same
    // units line after line. (A kept resolution's own quantity need not hold
    // the texts of its key: "3 cups flour" is kept as "cups".)
    const std::string* lastKey_ = nullptr;
    const QuantityResolution* lastKept_ = nullptr;
    std::unordered_map<std::string, std::optional<NamedValuePair>> named_;
    std::string key_;
    UnitNamer namer_;
};

// One reading of a typed question and its answer.
struct QuestionAnswer {
    std::string answer;    // the answer's first line, as the Answers box shows it ("96.560 64 km/h")
    std::string reading;   // what was understood: "60 mile per hour → kilometre per hour"
    std::string question;  // a question that asks exactly this reading again ("1 gallon [US] to l")
    const CategoryPage* category = nullptr;
    // The quantity as typed ("5 ft 3 in"), and the listed units of its first
    // term and of the first answer unit; nullptr for a composed unit.
    std::string quantity;
    const Unit* from = nullptr;
    const Unit* to = nullptr;
    // 1 for a question whose every name was found as written, less the
    // further the names had to be read (case, plurals, qualifiers left
    // out), and less again for each reading of an ambiguous name.
    double relevance = 1.0;
};

// Longer texts are no question anybody types; refusing them first keeps the
// splitting, which tries every blank, from running over pasted pages.
inline constexpr std::size_t longestQuestion = 500;

// A quick look that keeps the reader from texts that cannot be questions:
// true when `text` holds a digit. Every question reads a number.
bool MayBeQuestion(std::string_view text);

// Every answer `text` has as a whole question ("60 mph in km/h", "5 ft 3
// in to cm", "US 10 men to EU") or as a quantity followed by the unit or
// units to answer in ("175 cm ft;in"). A named value answers with the
// named value of its partner; one that has none in TO gives no answer. A
// name that stands for several units gives one answer
// for each of its candidates that answers, in the resolver's order, at most
// `limit`; nothing is guessed. Nothing for a text that is no question, or
// whose answer the converter refused with a message (kept quiet in
// `messages`). BASE is left as it was.
std::vector<QuestionAnswer> AnswerReadings(QuestionReading& reading, MessageCapture& messages,
                                           std::string_view text, std::size_t limit);

}  // namespace kestu
