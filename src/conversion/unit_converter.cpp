// Factor expansion, typed values and answers of the conversion engine.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/unit_converter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "conversion/input_number.h"
#include "conversion/number_format.h"
#include "database/category_page.h"
#include "database/text_operations.h"
#include "platform/string_table.h"

namespace kestu {

namespace {

// What ends a unit name in a factor: digits, the decimal point, parentheses
// and the arithmetic operators. White space is no delimiter, so blanks
// belong to the name they stand beside.
constexpr std::string_view factorDelimiters = "01234567890.()*+-/%";
constexpr std::string_view quoteMarks = "'\"";

// A value beyond the range of a double.
constexpr int messageInputRange = 301;
constexpr int messageRecursiveFactor = 320;
constexpr int messageTooManyExpansions = 499;
constexpr int messageExpansionTooLong = 500;
constexpr int messageTooManyNames = 501;

// Lines of an answer are separated as the text boxes of the desktop expect.
constexpr std::string_view lineBreak = "\r\n";

// Character classes of factor texts, looked up by byte: the expansion runs
// for every factor of every conversion.
enum : unsigned char { plainCharacter = 0, delimiterCharacter = 1, whiteCharacter = 2, quoteCharacter = 4 };

constexpr std::array<unsigned char, 256> MakeCharacterClasses() {
    std::array<unsigned char, 256> classes{};
    for (char c : factorDelimiters) classes[static_cast<unsigned char>(c)] |= delimiterCharacter;
    for (char c : std::string_view(" \t\n\v\f\r")) classes[static_cast<unsigned char>(c)] |= whiteCharacter;
    for (char c : quoteMarks) classes[static_cast<unsigned char>(c)] |= quoteCharacter;
    return classes;
}
constexpr std::array<unsigned char, 256> characterClasses = MakeCharacterClasses();

unsigned char ClassOf(char c) { return characterClasses[static_cast<unsigned char>(c)]; }
bool IsQuoteMark(char c) { return (ClassOf(c) & quoteCharacter) != 0; }

// NextWord over the factor delimiters: skips delimiters from `position`,
// then takes the run up to the next delimiter. False at the end of the text.
bool NextFactorWord(const std::string& text, std::string& out, std::size_t& position, std::size_t& start) {
    std::size_t p = position;
    while (p < text.size() && (ClassOf(text[p]) & delimiterCharacter) != 0) ++p;
    if (p >= text.size()) return false;
    start = p;
    while (p < text.size() && (ClassOf(text[p]) & delimiterCharacter) == 0) ++p;
    out.assign(text, start, p - start);
    position = p;
    return true;
}

const Unit* FindInCategory(const Unit& unit, std::string_view name, bool withAbbreviations) {
    if (unit.category == nullptr || name.empty()) return nullptr;
    return unit.category->FindUnit(name, withAbbreviations);
}

// Calls `visit` with every "|" piece of a list; an empty list has none.
template <typename Visit>
void ForEachPiece(std::string_view list, Visit visit) {
    if (list.empty()) return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = list.find('|', start);
        visit(list.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return;
        start = bar + 1;
    }
}

}  // namespace

UnitConverter::UnitConverter(ExpressionEngine& engine, MessageDisplay& messages,
                             const FormatOptions& options, InterpreterGlobals globals)
    : engine_(engine), messages_(messages), options_(options), globals_(globals) {}

std::string UnitConverter::FailExpansion(int message) {
    --expansionDepth_;
    if (!expansionFailed_) {
        expansionFailed_ = true;
        messages_.ShowMessage(StringText(message), MessageButtons::Ok, MessageIcon::None);
    }
    return {};
}

std::string UnitConverter::ExpandFactor(const Unit& unit) {
    if (expansionDepth_ == 0) {
        expansionFailed_ = false;
        expansionCount_ = 0;
        expanding_.clear();
    }
    ++expansionDepth_;
    ++expansionCount_;
    if (expansionFailed_) {
        // An earlier part of this expansion has failed and been shown; the
        // caller puts "()" here, which the interpreter refuses in turn.
        --expansionDepth_;
        return {};
    }
    // Twenty levels of names inside names only come from a factor that
    // names itself through others; a thousand expansions can also come from
    // a wide, finite tree of names, which is told apart.
    if (expansionDepth_ > maxExpansionDepth) return FailExpansion(messageRecursiveFactor);
    if (expansionCount_ > maxExpansionsPerFactor) return FailExpansion(messageTooManyExpansions);

    std::string work = unit.factor;
    std::string name;
    std::string firstName;
    bool haveFirstName = false;
    std::size_t position = 0;
    int passes = 0;
    for (;;) {
        while (position < work.size() && (ClassOf(work[position]) & whiteCharacter) != 0) ++position;

        // A quoted name may also follow operators and numbers, as in
        // "2 * 'cubic foot'": look past them for an opening mark.
        std::size_t look = position;
        while (look < work.size() && (ClassOf(work[look]) & (whiteCharacter | delimiterCharacter)) != 0) ++look;

        std::size_t stretchStart = 0;
        std::size_t stretchEnd = 0;
        bool replaceable = true;
        if (look < work.size() && IsQuoteMark(work[look])) {
            position = look;
            if (!NextWord(work, quoteMarks, name, position)) break;
            stretchStart = look;
            // Without its closing mark the text is no quoted name; it is left
            // for the interpreter to report.
            replaceable = position < work.size();
            stretchEnd = position + 1;
        } else {
            if (!NextFactorWord(work, name, position, stretchStart)) break;
            stretchEnd = position;
        }

        const Unit* named = replaceable ? FindInCategory(unit, name, true) : nullptr;
        if (named != nullptr) {
            if (!haveFirstName) {
                firstName = unit.GetName(0, false);
                haveFirstName = true;
            }
            if (TrimText(name).value_or(std::string()) == firstName)
                return FailExpansion(messageRecursiveFactor);
            // A unit named again inside its own expansion is a recursion,
            // however wide the names around it.
            if (std::find(expanding_.begin(), expanding_.end(), named) != expanding_.end())
                return FailExpansion(messageRecursiveFactor);
            expanding_.push_back(&unit);
            const std::string inner = ExpandFactor(*named);
            expanding_.pop_back();
            const std::size_t length = work.size() - (stretchEnd - stretchStart) + inner.size() + 2;
            if (length > maxExpandedLength) return FailExpansion(messageExpansionTooLong);
            std::string replacement;
            replacement.reserve(inner.size() + 2);
            replacement += '(';
            replacement += inner;
            replacement += ')';
            ReplaceText(work, stretchStart, stretchEnd - stretchStart, replacement);
            // The inserted text is read again: its own names are already
            // expanded, but its blanks and unknown names count as names read.
            position = stretchStart;
        }
        if (++passes > maxNamesPerFactor) return FailExpansion(messageTooManyNames);
    }
    --expansionDepth_;
    return work;
}

bool UnitConverter::EvaluateFor(const Unit& unit, const std::string& text, const char* what,
                                double* result) {
    // A text the engine keeps as steps needs no source name, which only
    // heads an error message.
    if (engine_.EvaluateKept(text, result)) return true;
    // The source name is built in a kept buffer: this runs for every factor
    // of every conversion.
    // The first name, as GetName(0, false) gives it, copied straight from
    // the list into the buffer instead of through a string of its own.
    sourceName_.assign(unit.names, 0, unit.names.find('|'));
    sourceName_ += what;
    return engine_.Evaluate(text, sourceName_, result);
}

double UnitConverter::GetFactorValue(const Unit& unit) {
    const std::optional<double> value = TryFactorValue(unit);
    if (!value || *value == 0.0) return 1.0;
    return *value;
}

std::optional<double> UnitConverter::TryFactorValue(const Unit& unit) {
    // The expansion is a function of the category's texts alone, so a
    // category whose units are fixed keeps it: a batch asks for the same
    // factors at every line. Only a complete expansion is kept; a failing
    // one is worked out (and reported) again.
    std::string* kept = unit.category != nullptr ? unit.category->FixedText(unit) : nullptr;
    if (kept != nullptr && !kept->empty()) {
#ifndef NDEBUG
        // Debug and sanitizer builds hold the category to its promise.
        if (ExpandFactor(unit) != *kept) {
            std::fprintf(stderr, "category '%s' changed a factor after FixUnits\n", unit.category->name.c_str());
            std::abort();
        }
#endif
        double value = 0.0;
        if (!EvaluateFor(unit, *kept, " Factor", &value)) return std::nullopt;
        return value;
    }
    const std::string text = ExpandFactor(unit);
    if (text.empty()) return std::nullopt;
    if (kept != nullptr && expansionDepth_ == 0 && !expansionFailed_) *kept = text;
    double value = 0.0;
    if (!EvaluateFor(unit, text, " Factor", &value)) return std::nullopt;
    return value;
}

bool UnitConverter::SetInput(const Unit& unit, const std::string& text) {
    if (unit.numeric == 0) return true;
    const InputNumber number = ReadInputNumber(text, options_);
    *globals_.inputValue = number.value;
    if (const int message = InputNumberMessage(number); message != 0) {
        messages_.ShowMessage(StringText(message), MessageButtons::Ok, MessageIcon::Stop);
        return false;
    }
    return SetInputValue(unit, number.value);
}

bool UnitConverter::SetInputValue(const Unit& unit, double value) {
    if (unit.numeric == 0) return true;
    *globals_.inputValue = value;
    if (!std::isfinite(value)) {
        messages_.ShowMessage(StringText(messageInputRange), MessageButtons::Ok, MessageIcon::Stop);
        return false;
    }
    if (unit.useExpressions != 0)
        return EvaluateFor(unit, unit.fromExpression, " From Expression", globals_.baseValue);
    *globals_.baseValue = GetFactorValue(unit) * *globals_.inputValue;
    return true;
}

double UnitConverter::WithoutCancellationNoise(const Unit& unit, double value) {
    // A To expression that takes an offset away ("base - 273.15") leaves
    // only the rounding of its terms when BASE is that offset: 491.67 °R is
    // 273.150 000 000 000 03 K, and in °C that is 5.7e-14, not 0. The terms
    // are as large as the expression's value at BASE 0 and as its change
    // from there; a value within a few roundings of them is zero. Only an
    // arithmetic text evaluated from its kept steps is asked, as that asks
    // quietly; BASE is put back before returning.
    const double base = *globals_.baseValue;
    if (value == 0.0 || base == 0.0 || !std::isfinite(value)) return value;
    double atZero = 0.0;
    *globals_.baseValue = 0.0;
    const bool known = engine_.EvaluateKept(unit.toExpression, &atZero);
    *globals_.baseValue = base;
    if (!known || !std::isfinite(atZero) || atZero == 0.0) return value;
    constexpr double roundings = 16.0 * std::numeric_limits<double>::epsilon();
    const double terms = std::max(std::fabs(atZero), std::fabs(value - atZero));
    return std::fabs(value) <= roundings * terms ? 0.0 : value;
}

std::optional<double> UnitConverter::GetValueInUnit(const Unit& unit) {
    if (unit.useExpressions != 0) {
        double value = 0.0;
        if (!EvaluateFor(unit, unit.toExpression, " To Expression", &value)) return std::nullopt;
        return WithoutCancellationNoise(unit, value);
    }
    return *globals_.baseValue / GetFactorValue(unit);
}

std::string FormatUnitValue(const Unit& unit, double value, const FormatOptions& options) {
    return unit.fixedDecimals >= 0 && options.useFixedDecimals != 0
               ? FormatFixedDecimals(value, unit.fixedDecimals, options.significantDigits, options)
               : kestu::FormatNumber(value, options.significantDigits, options);
}

std::string UnitConverter::FormatNumber(double value, int digits) const {
    return kestu::FormatNumber(value, digits, options_);
}

std::string UnitConverter::MakeAbbreviation(std::string_view piece, const std::string& number) const {
    // "@" marks where the number goes; without it the piece follows the
    // number directly, so an abbreviation that wants a blank carries it.
    const std::size_t at = piece.find('@');
    std::string text;
    if (at == std::string_view::npos) {
        text.reserve(number.size() + piece.size());
        text += number;
        text += piece;
    } else {
        text.reserve(number.size() + piece.size());
        text += piece.substr(0, at);
        text += number;
        text += piece.substr(at + 1);
    }
    return text;
}

std::string UnitConverter::FormatQuantity(const Unit& unit, bool bareNumber, bool alternatives) {
    return QuantityText(unit, bareNumber, alternatives).value_or(std::string());
}

std::optional<std::string> UnitConverter::QuantityText(const Unit& unit, bool bareNumber,
                                                       bool alternatives) {
    if (unit.numeric == 0) return unit.GetName(0, false);
    const std::optional<double> value = GetValueInUnit(unit);
    if (!value) return std::nullopt;
    std::string number = FormatUnitValue(unit, *value, options_);
    if (bareNumber || options_.showAbbreviations == 0) return number;

    const bool moreLines = alternatives && options_.showAlternativeFormat != 0;
    std::string text;
    if (!unit.abbreviations.empty()) {
        bool first = true;
        ForEachPiece(unit.abbreviations, [&](std::string_view piece) {
            if (first) {
                text = MakeAbbreviation(piece, number);
                first = false;
            } else if (moreLines) {
                text += lineBreak;
                text += MakeAbbreviation(piece, number);
            }
        });
    } else {
        text = std::move(number);
        text += ' ';
        text += unit.GetName(0, false);
    }
    if (moreLines) {
        AppendBreakdown(unit, *value, text);
        text += RelatedLines(unit);
    }
    return text;
}

void UnitConverter::AppendBreakdown(const Unit& unit, double value, std::string& text) {
    // The breakdown splits the magnitude and puts the sign on the whole
    // part: -5.25 ft reads "-5 ft 3 in", not "-6 ft 9 in".
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;
    if (whole < 1e-9 || fraction < 1e-9) return;
    ForEachPiece(unit.subunits, [&](std::string_view piece) {
        const Unit* smaller = FindInCategory(unit, piece, false);
        if (smaller == nullptr) return;
        // A unit converted by expressions has no factor to split by (a
        // temperature scale's "1" would give "-247.15 °C 1 °R" for 26.55 °C):
        // such a breakdown needs both units' own expressions.
        if (unit.useExpressions != 0 || smaller->useExpressions != 0) {
            if (unit.useExpressions != 0 && smaller->useExpressions != 0)
                AppendExpressionBreakdown(unit, *smaller, negative ? -whole : whole, text);
            return;
        }
        const double count = GetFactorValue(unit) * fraction / GetFactorValue(*smaller);
        if (count - std::floor(count) > 1e-9) return;
        const double kept = *globals_.baseValue;
        *globals_.baseValue = GetFactorValue(unit) * (negative ? -whole : whole);
        const std::optional<std::string> wholePart = QuantityText(unit, false, false);
        *globals_.baseValue = GetFactorValue(unit) * fraction;
        const std::optional<std::string> smallerPart = QuantityText(*smaller, false, false);
        *globals_.baseValue = kept;
        if (!wholePart || !smallerPart) return;
        text += lineBreak;
        text += *wholePart;
        text += ' ';
        text += *smallerPart;
    });
}

void UnitConverter::AppendExpressionBreakdown(const Unit& unit, const Unit& smaller, double whole,
                                              std::string& text) {
    // The whole part goes through the unit's From expression, the rest of
    // the base quantity through the smaller unit's To expression; the line
    // is shown only when that gives a whole number of smaller units.
    const double kept = *globals_.baseValue;
    const double keptInput = *globals_.inputValue;
    auto restore = [&] {
        *globals_.baseValue = kept;
        *globals_.inputValue = keptInput;
    };
    double wholeBase = 0.0;
    *globals_.inputValue = whole;
    if (!EvaluateFor(unit, unit.fromExpression, " From Expression", &wholeBase)) return restore();
    const double restBase = kept - wholeBase;
    *globals_.baseValue = restBase;
    const std::optional<double> count = GetValueInUnit(smaller);
    if (!count || !(*count >= 1) || !(std::fabs(*count - std::round(*count)) <= 1e-9)) return restore();
    *globals_.baseValue = wholeBase;
    const std::optional<std::string> wholePart = QuantityText(unit, false, false);
    *globals_.baseValue = restBase;
    const std::optional<std::string> smallerPart = QuantityText(smaller, false, false);
    restore();
    if (!wholePart || !smallerPart) return;
    text += lineBreak;
    text += *wholePart;
    text += ' ';
    text += *smallerPart;
}

std::string UnitConverter::RelatedLines(const Unit& unit) {
    std::string lines;
    // Each related unit is tested by its own conversion rule, the same one
    // its line is then formatted with.
    ForEachPiece(unit.superunits, [&](std::string_view piece) {
        const Unit* larger = FindInCategory(unit, piece, false);
        if (larger == nullptr) return;
        *globals_.inputValue = *globals_.baseValue;
        const std::optional<double> count = GetValueInUnit(*larger);
        if (!count || !(*count >= 1)) return;
        const std::optional<std::string> line = QuantityText(*larger, false, false);
        if (!line) return;
        lines += lineBreak;
        lines += *line;
    });
    ForEachPiece(unit.subunits, [&](std::string_view piece) {
        const Unit* smaller = FindInCategory(unit, piece, false);
        if (smaller == nullptr) return;
        const std::optional<double> count = GetValueInUnit(*smaller);
        if (!count || !(*count >= 1) || !(std::fabs(*count - std::floor(*count)) <= 1e-9)) return;
        const std::optional<std::string> line = QuantityText(*smaller, false, false);
        if (!line) return;
        lines += lineBreak;
        lines += *line;
    });
    return lines;
}

}  // namespace kestu
