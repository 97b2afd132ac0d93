// The conversion engine: factor expansion, typed values, answers and factor texts.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "database/unit.h"
#include "expression/expression_engine.h"
#include "platform/message_display.h"

namespace kestu {

// Carries quantities between the units of a category through the
// interpreter's BASE: SetInput puts a typed value of one unit into BASE,
// FormatQuantity shows BASE in another unit. Every factor is expanded and
// evaluated anew each time it is used, so an edited unit takes effect at
// once and a broken factor shows its error at every use.
//
// The converter reads the options it is given at every call. One converter
// serves one interpreter; two converters on the same interpreter share its
// BASE and INPUT, as every page of the program does.
// A number of `unit` as the Answers box shows it: with the unit's fixed
// decimals when the options use them, else with the significant digits.
std::string FormatUnitValue(const Unit& unit, double value, const FormatOptions& options);

class UnitConverter {
public:
    // Limits of factor expansion. A factor that needs more than these is
    // reported as "Factor recursively defined!".
    static constexpr int maxExpansionDepth = 20;        // nested expansions
    static constexpr int maxNamesPerFactor = 20;        // names read in one factor text
    static constexpr std::size_t maxExpandedLength = 65536;  // characters of one expanded text
    static constexpr int maxExpansionsPerFactor = 1000;  // expansions made for one factor

    UnitConverter(ExpressionEngine& engine, MessageDisplay& messages, const FormatOptions& options,
                  InterpreterGlobals globals);

    // The unit's factor with every unit name of its category replaced, level
    // after level, by "(" + that unit's expanded factor + ")". A name is a
    // run of characters other than "01234567890.()*+-/%", or a text in single
    // or double quotation marks. Empty after a failure, which has been shown.
    std::string ExpandFactor(const Unit& unit);
    // The expanded factor evaluated; 1.0 when it cannot be expanded or
    // evaluated (the error has been shown) or when it is zero.
    double GetFactorValue(const Unit& unit);
    // The same value, or nothing when the factor cannot be expanded or
    // evaluated (the error has been shown once).
    std::optional<double> TryFactorValue(const Unit& unit);
    // Reads the typed text into INPUT and sets BASE from it. True when BASE
    // was set, or at once for a unit that is not numeric; false after a
    // message has been shown.
    bool SetInput(const Unit& unit, const std::string& text);
    // The same for a value already read: INPUT is `value`, BASE follows.
    // False after a message (a value out of range, a failing expression).
    bool SetInputValue(const Unit& unit, double value);
    // The current BASE expressed in the unit: BASE over the factor value, or
    // the unit's To expression. Nothing when that expression fails (its error
    // has been shown).
    std::optional<double> GetValueInUnit(const Unit& unit);

    // FormatNumber of number_format.h with this converter's options.
    std::string FormatNumber(double value, int digits) const;
    // BASE as text in the unit: the bare number, or the number with the
    // unit's abbreviation and, with `alternatives`, the further lines the
    // options ask for, separated by "\r\n". A unit that is not numeric gives
    // its first name. Empty when the unit's To expression fails.
    std::string FormatQuantity(const Unit& unit, bool bareNumber, bool alternatives);
    // The lines, each starting with "\r\n", that show BASE in the unit's
    // superunits (when at least 1) and subunits (when a whole number).
    std::string RelatedLines(const Unit& unit);
    // One line saying how a value of `from` becomes a value of `to`, with the
    // units standing by their first names.
    std::string FactorText(const Unit& from, const Unit& to);
    // The same line with the units standing by the names given (the names
    // the desktop program shows in the language in use).
    std::string FactorText(const Unit& from, const Unit& to, const std::string& fromName, const std::string& toName);

    double BaseValue() const { return *globals_.baseValue; }
    void SetBaseValue(double value) { *globals_.baseValue = value; }
    double InputValue() const { return *globals_.inputValue; }
    // Expansions in progress; 0 whenever no call of this converter is running.
    int ExpansionDepth() const { return expansionDepth_; }
    const FormatOptions& Options() const { return options_; }

private:
    std::string FailExpansion(int message);
    bool EvaluateFor(const Unit& unit, const std::string& text, const char* what, double* result);
    // `value`, the unit's To expression at BASE, or 0 when it is only the
    // rounding left after the expression took an equal offset away.
    double WithoutCancellationNoise(const Unit& unit, double value);
    std::optional<std::string> QuantityText(const Unit& unit, bool bareNumber, bool alternatives);
    std::string MakeAbbreviation(std::string_view piece, const std::string& number) const;
    void AppendBreakdown(const Unit& unit, double value, std::string& text);
    void AppendExpressionBreakdown(const Unit& unit, const Unit& smaller, double whole, std::string& text);

    ExpressionEngine& engine_;
    MessageDisplay& messages_;
    const FormatOptions& options_;
    InterpreterGlobals globals_;

    // State of the expansion in progress. One failure anywhere in it is
    // shown once; the expansions still to come in it then give nothing at
    // once, so that factors which name other units many times over cannot
    // multiply either the work or the messages.
    int expansionDepth_ = 0;
    int expansionCount_ = 0;
    bool expansionFailed_ = false;
    // The units whose factors are being expanded, outermost first.
    std::vector<const Unit*> expanding_;
    std::string sourceName_;
};

}  // namespace kestu
