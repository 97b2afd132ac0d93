// Answers to typed quantities: "5 ft 3 in" in cm, 175 cm in "ft;in", a question's two sides.
//
// Use:
//   QuantityResolution asked = ResolveQuantity(resolver, converter, quantity, "ft;in");
//   if (asked.error == QuantityError::None) answer = AnswerQuantity(converter, asked, options, true);
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/format_options.h"
#include "conversion/unit_converter.h"
#include "platform/message_display.h"
#include "quantity/quantity_reader.h"
#include "quantity/question_reader.h"
#include "quantity/mixed_answer.h"
#include "quantity/unit_resolver.h"

namespace kestu {

enum class QuantityError {
    None,
    NotAQuantity,   // the text is no sum of numbers with units
    InvalidValue,   // a number that does not read by the grouping rule ("1,5 ft")
    ValueRange,     // a number beyond the range of a double
    Unit,           // a unit the resolver refused; `message` says why
    Mixed,          // terms or answer units that cannot be added or shown together
};

// What a quantity and the unit or units it is asked in stand for.
struct QuantityResolution {
    QuantityError error = QuantityError::None;
    std::string message;  // the finished message when `error` is set
    const CategoryPage* category = nullptr;
    TypedQuantity quantity;
    std::vector<ResolvedUnit> terms;  // the unit of each term, in the category
    std::vector<ResolvedUnit> to;     // one unit, or the units of a mixed answer
};

// The units of a TO text: one unit, or several separated by ";" for a mixed
// answer ("ft;in"), each trimmed.
std::vector<std::string> SplitAnswerUnits(std::string_view to);

// Reads the quantity with `numbers`' decimal point and grouping, as
// SplitQuantity does, asking the resolver which texts are units.
std::optional<TypedQuantity> ReadTypedQuantity(std::string_view text, const FormatOptions& numbers,
                                               const UnitResolver& resolver);

// Finds the category and units of `quantity` asked in `to`. Every term and
// every answer unit must answer in the category that the first term and the
// first answer unit choose. A quantity of several terms adds units converted
// by factors only, and a mixed answer shows such units only.
QuantityResolution ResolveQuantity(const UnitResolver& resolver, UnitConverter& converter,
                                   const TypedQuantity& quantity, std::string_view to);

// A question read and resolved: its two sides and what they stand for.
struct ResolvedQuestion {
    Question question;
    QuantityResolution asked;
};

// Reads a whole question ("2.5 kWh to MJ", "5 ft 3 in in cm") as tovix-cli
// does: split at the rightmost word whose sides resolve (SplitQuestion),
// the quantity read with the converter's number options. Nothing when no
// split resolves.
std::optional<ResolvedQuestion> ResolveQuestion(const UnitResolver& resolver, UnitConverter& converter,
                                                std::string_view text);

// The answer to a resolved quantity. A quantity of one term goes through
// SetInput with its typed number, exactly as VALUE FROM TO does; a sum sets
// BASE from the terms' factors. One answer unit gives FormatQuantity's text
// (the bare number with `bareNumber`, the further lines with
// `alternatives`), several the mixed answer on one line. Nothing after the
// converter has shown a message.
// A sum beyond the range of a double shows "The input value is too large or
// too small." through `messages`, as SetInput does for one value.
std::optional<std::string> AnswerQuantity(UnitConverter& converter, MessageDisplay& messages,
                                          const QuantityResolution& asked, bool bareNumber,
                                          bool alternatives);
// The same with the numbers of `quantity`, which holds the unit texts that
// `asked` was resolved from: one kept resolution answers every quantity of
// those units (QuestionReading::Kept) without a copy.
std::optional<std::string> AnswerQuantity(UnitConverter& converter, MessageDisplay& messages,
                                          const QuantityResolution& asked, const TypedQuantity& quantity,
                                          bool bareNumber, bool alternatives);

// What is wrong with the answer in `to` that the converter now holds and
// FormatQuantity gave as `answer`, or
// nothing: "The answer is too large to show." for one beyond the range of
// a double, "The answer is too small to show." for one of a unit by factor
// that came out 0 from a quantity that is not. Shown, such an answer would
// be a wrong number ("inf", or 0 for a tiny amount).
std::optional<std::string> AnswerRangeError(UnitConverter& converter, const Unit& to, std::string_view answer);
// The same for an answer of the given size in `to`.
std::optional<std::string> AnswerRangeError(double base, double answer, const Unit& to);

// The units of a mixed answer as FormatMixedAnswer takes them: each one's
// size in the category's base unit and the piece it is shown with.
std::vector<AnswerUnit> MixedAnswerUnits(UnitConverter& converter, const QuantityResolution& asked);
// One unit as a mixed answer shows it.
AnswerUnit AnswerUnitOf(UnitConverter& converter, const Unit& unit);
// The piece a unit's number is shown with, as FormatQuantity shows the unit:
// its first abbreviation, else a blank and its name.
std::string AnswerPieceOf(const Unit& unit);

// What a category page makes of a Value box text that is no plain number.
struct PageQuantity {
    bool isQuantity = false;  // the text reads as a quantity of the page's category
    std::optional<std::string> answer;  // its answer; nothing after a message of the converter
};

// Reads `text` as a quantity of `resolver`'s one category ("5 ft 3 in" on
// Length, "1 h 30 min" on Time) and answers it in `to`, with the further
// lines; BASE then holds the quantity. Numbers are read with the
// converter's options. Not a quantity when the text does not read so or
// its units are not all of that category.
PageQuantity AnswerPageQuantity(const UnitResolver& resolver, UnitConverter& converter,
                                MessageDisplay& messages, std::string_view text, const Unit& to);

}  // namespace kestu
