// Evaluating arithmetic on typed quantities, in coherent SI units with their dimensions.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/quantity_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "conversion/input_number.h"
#include "platform/string_table.h"
#include "quantity/mixed_answer.h"
#include "quantity/quantity_reader.h"

namespace kestu {

namespace {

constexpr int messageInputRange = 301;

// Limits that keep a hostile text cheap: no more readings of a name, and
// no more choices of readings, are tried than anybody types.
constexpr std::size_t maxCombinations = 256;
constexpr std::size_t maxReadings = 16;
// Two readings whose answers differ by less than this share are one answer.
constexpr double sameAnswerShare = 1e-12;

using Reading = QuantityArithmetic::Reading;

Dimension TemperatureDimension() {
    Dimension dimension;
    dimension.exponents[Dimension::Temperature] = 1;
    return dimension;
}

// A category of temperatures on scales: of the dimension of temperature,
// with a unit converted by expressions (a scale whose zero is not 0 K).
bool IsScaleCategory(const UnitResolver& resolver, const CategoryPage& category) {
    const CategoryMetadata* metadata = resolver.MetadataOf(category);
    if (metadata == nullptr || !metadata->dimension || *metadata->dimension != TemperatureDimension()) return false;
    for (const auto& unit : category.units)
        if (unit->useExpressions != 0) return true;
    return false;
}

// A value in coherent SI units with its dimension and kind.
struct SiValue {
    double value = 0.0;
    Dimension dimension;
    Reading::Kind kind = Reading::Kind::Plain;
};

// Dimensions multiplied (sign 1) or divided (sign -1); nothing when an
// exponent leaves -99..99.
std::optional<Dimension> Combine(const Dimension& left, const Dimension& right, int sign) {
    Dimension result;
    for (std::size_t i = 0; i < result.exponents.size(); ++i) {
        const int exponent = left.exponents[i] + sign * right.exponents[i];
        if (exponent < -99 || exponent > 99) return std::nullopt;
        result.exponents[i] = static_cast<std::int8_t>(exponent);
    }
    return result;
}

// The candidates of the closest lookup step.
std::vector<UnitCandidate> BestCandidates(const UnitResolver& resolver, std::string_view text) {
    std::vector<UnitCandidate> candidates = resolver.FindCandidates(text);
    if (candidates.empty()) return candidates;
    LookupStep best = candidates.front().step;
    for (const UnitCandidate& candidate : candidates)
        if (candidate.step < best) best = candidate.step;
    std::erase_if(candidates, [best](const UnitCandidate& candidate) { return candidate.step != best; });
    return candidates;
}

std::string Words(const Dimension& dimension) {
    return dimension.IsOne() ? std::string("a plain number") : DimensionWords(dimension);
}

}  // namespace

QuantityArithmetic::QuantityArithmetic(const UnitResolver& resolver, UnitConverter& converter)
    : resolver_(resolver), converter_(converter) {}

namespace {

// True for a tree of additions of operands alone.
bool OnlyAdds(const ArithmeticNode& node) {
    if (node.kind == ArithmeticNode::Kind::Operand) return true;
    return node.kind == ArithmeticNode::Kind::Add && OnlyAdds(*node.left) && OnlyAdds(*node.right);
}

}  // namespace

const ArithmeticNode* QuantityArithmetic::Parsed(std::string_view text) {
    if (!parsed_ || text != parsedText_) {
        parsedText_.assign(text);
        parsed_ = Parse{};
        parsed_->tree = ParseQuantityExpression(text, converter_.Options(), parsed_->operators, parsed_->error);
    }
    return parsed_->tree.get();
}

ExpressionForm QuantityArithmetic::FormOf(std::string_view text) {
    // Most texts are plain quantities: those without a sign of an operator
    // are not read into a tree.
    if (!MayHoldOperators(text)) return ExpressionForm::Quantity;
    const ArithmeticNode* tree = Parsed(text);
    if (!parsed_->operators) return ExpressionForm::Quantity;
    // Parentheses count as operators; a sum written with them is arithmetic.
    const bool parentheses = text.find('(') != std::string_view::npos;
    return tree && !parentheses && OnlyAdds(*tree) ? ExpressionForm::Sum : ExpressionForm::Arithmetic;
}

const std::vector<Reading>& QuantityArithmetic::ReadingsOf(const std::string& unitText, std::string& error) {
    static const std::vector<Reading> none;
    if (const auto found = readings_.find(unitText); found != readings_.end()) return found->second;
    if (const auto failed = unreadable_.find(unitText); failed != unreadable_.end()) {
        error = failed->second;
        return none;
    }
    std::vector<Reading> readings;
    // Every reading the lookup found, the closest steps first: which one is
    // meant is settled by the whole expression and its TO, as a pair is.
    std::vector<UnitCandidate> candidates = resolver_.FindCandidates(unitText);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const UnitCandidate& a, const UnitCandidate& b) { return a.step < b.step; });
    std::string why;
    for (const UnitCandidate& candidate : candidates) {
        const Unit& unit = *candidate.unit;
        const CategoryMetadata* metadata = resolver_.MetadataOf(*candidate.category);
        const std::optional<double> siSize = resolver_.SiSizeOf(*candidate.category, converter_);
        if (unit.numeric == 0 || metadata == nullptr || !metadata->dimension || !siSize) {
            why = "'" + unitText + "' (" + candidate.category->name + ") cannot be computed with";
            continue;
        }
        Reading reading;
        reading.candidate = candidate;
        reading.siSize = *siSize;
        reading.dimension = *metadata->dimension;
        reading.byExpressions = unit.useExpressions != 0;
        if (!reading.byExpressions) reading.siFactor = converter_.GetFactorValue(unit) * *siSize;
        if (reading.dimension == TemperatureDimension()) {
            const bool scale = IsScaleCategory(resolver_, *candidate.category);
            reading.kind = scale && reading.byExpressions ? Reading::Kind::Scale
                           : scale                        ? Reading::Kind::Plain
                                                          : Reading::Kind::Difference;
        }
        readings.push_back(std::move(reading));
    }
    // A name of a temperature on a scale is that temperature, also where a
    // category of differences lists it too ("°C"), so that two of them are
    // never added by reading one as a difference.
    const bool scale = std::any_of(readings.begin(), readings.end(),
                                   [](const Reading& reading) { return reading.kind == Reading::Kind::Scale; });
    if (scale)
        std::erase_if(readings, [](const Reading& reading) { return reading.kind == Reading::Kind::Difference; });
    // Readings that compute alike are one, at the closest step of them.
    std::vector<Reading> distinct;
    for (Reading& reading : readings) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const Reading& other) {
            return !reading.byExpressions && !other.byExpressions && other.siFactor == reading.siFactor &&
                   other.dimension == reading.dimension && other.kind == reading.kind;
        });
        if (!seen) distinct.push_back(std::move(reading));
    }
    if (distinct.size() > maxReadings) distinct.resize(maxReadings);
    if (candidates.empty()) {
        const UnitResolution composed = resolver_.ResolveUnit(unitText, converter_);
        if (composed.error != ResolveError::None) {
            why = composed.message;
        } else if (composed.unit.composed) {
            Reading reading;
            reading.candidate = {composed.unit.category, composed.unit.unit, composed.unit.step};
            reading.made = composed.unit.made;
            reading.siFactor = composed.unit.composed->siValue;
            reading.dimension = composed.unit.composed->dimension;
            distinct.push_back(std::move(reading));
        }
    }
    if (distinct.empty()) {
        if (why.empty()) why = UnknownUnitMessage(unitText, resolver_.Suggestions(unitText));
        unreadable_.emplace(unitText, why);
        error = why;
        return none;
    }
    return readings_.emplace(unitText, std::move(distinct)).first->second;
}

namespace {

// One term of an operand: its number and the readings of its unit.
struct Leaf {
    double number = 0.0;
    std::string numberText;
    bool negative = false;
    std::string unitText;
    const std::vector<Reading>* readings = nullptr;  // null for a bare number
};

struct OperandLeaves {
    std::size_t first = 0;  // index of its first leaf
    std::size_t count = 0;
};

// The evaluation of one choice of readings.
class Evaluation {
public:
    Evaluation(UnitConverter& converter, const std::vector<Leaf>& leaves,
               const std::unordered_map<const ArithmeticNode*, OperandLeaves>& operands,
               const std::vector<std::size_t>& choice)
        : converter_(converter), leaves_(leaves), operands_(operands), choice_(choice) {}

    std::optional<SiValue> Evaluate(const ArithmeticNode& node) {
        using Kind = ArithmeticNode::Kind;
        if (node.kind == Kind::Operand) return Operand(node);
        const std::optional<SiValue> left = Evaluate(*node.left);
        if (!left) return std::nullopt;
        if (node.kind == Kind::Power) return Power(node, *left);
        const std::optional<SiValue> right = Evaluate(*node.right);
        if (!right) return std::nullopt;
        if (node.kind == Kind::Add || node.kind == Kind::Subtract) return Sum(node, *left, *right);
        return Product(node, *left, *right);
    }

    QuantityError error = QuantityError::None;
    std::string message;

private:
    std::optional<SiValue> Fail(QuantityError kind, std::string text) {
        error = kind;
        message = std::move(text);
        return std::nullopt;
    }

    std::optional<SiValue> Operand(const ArithmeticNode& node) {
        const OperandLeaves& span = operands_.at(&node);
        SiValue sum;
        for (std::size_t i = span.first; i < span.first + span.count; ++i) {
            const Leaf& leaf = leaves_[i];
            if (leaf.readings == nullptr) {
                sum.value = leaf.negative ? -leaf.number : leaf.number;
                continue;
            }
            const Reading& reading = (*leaf.readings)[choice_[i]];
            double value = 0.0;
            if (reading.byExpressions) {
                // The From expression of a scale reads the signed number: -40 °C is not -(40 °C).
                if (span.count > 1)
                    return Fail(QuantityError::Mixed, "'" + leaf.unitText +
                                                          "' is converted by expressions and cannot be added to other units");
                if (!converter_.SetInput(reading.unit(), (leaf.negative ? "-" : "") + leaf.numberText))
                    return Fail(QuantityError::InvalidValue, {});
                value = converter_.BaseValue() * reading.siSize;
            } else {
                value = (leaf.negative ? -leaf.number : leaf.number) * reading.siFactor;
            }
            if (i > span.first && reading.dimension != sum.dimension)
                return Fail(QuantityError::Mixed, "'" + node.text + "' mixes " + Words(sum.dimension) + " and " +
                                                      Words(reading.dimension));
            sum.value += value;
            sum.dimension = reading.dimension;
            sum.kind = reading.kind;
        }
        return sum;
    }

    std::optional<SiValue> Sum(const ArithmeticNode& node, const SiValue& left, const SiValue& right) {
        using ReadingKind = Reading::Kind;
        const bool add = node.kind == ArithmeticNode::Kind::Add;
        if (left.dimension != right.dimension)
            return Fail(QuantityError::Mixed, "'" + node.left->text + "' is " + Words(left.dimension) + " and '" +
                                                  node.right->text + "' is " + Words(right.dimension) +
                                                  "; they cannot be " + (add ? "added" : "subtracted"));
        SiValue result;
        result.dimension = left.dimension;
        result.value = add ? left.value + right.value : left.value - right.value;
        const bool leftScale = left.kind == ReadingKind::Scale;
        const bool rightScale = right.kind == ReadingKind::Scale;
        if (leftScale && rightScale) {
            if (add)
                return Fail(QuantityError::Mixed, "'" + node.text +
                                                      "' adds two temperatures, which is never done: add a "
                                                      "temperature difference (K) to a temperature instead");
            result.kind = ReadingKind::Difference;
        } else if (rightScale) {
            if (!add)
                return Fail(QuantityError::Mixed, "'" + node.text +
                                                      "' takes a temperature from a temperature difference");
            result.kind = ReadingKind::Scale;
        } else if (leftScale) {
            result.kind = ReadingKind::Scale;
        } else if (left.kind == ReadingKind::Difference || right.kind == ReadingKind::Difference) {
            result.kind = ReadingKind::Difference;
        }
        return result;
    }

    std::optional<SiValue> Product(const ArithmeticNode& node, const SiValue& left, const SiValue& right) {
        using ReadingKind = Reading::Kind;
        if (left.kind == ReadingKind::Scale || right.kind == ReadingKind::Scale) return ScaleRefused(node);
        const bool divide = node.kind == ArithmeticNode::Kind::Divide;
        if (divide && right.value == 0.0) return Fail(QuantityError::ValueRange, "'" + node.text + "' divides by 0");
        const std::optional<Dimension> dimension = Combine(left.dimension, right.dimension, divide ? -1 : 1);
        if (!dimension) return Fail(QuantityError::ValueRange, "the powers of '" + node.text + "' are too large");
        SiValue result;
        result.dimension = *dimension;
        result.value = divide ? left.value / right.value : left.value * right.value;
        // A difference times a plain number is still a difference.
        if ((left.kind == ReadingKind::Difference && right.dimension.IsOne()) ||
            (right.kind == ReadingKind::Difference && left.dimension.IsOne() && !divide))
            result.kind = ReadingKind::Difference;
        return result;
    }

    std::optional<SiValue> Power(const ArithmeticNode& node, const SiValue& base) {
        if (base.kind == Reading::Kind::Scale) return ScaleRefused(node);
        if (base.value == 0.0 && node.power < 0) return Fail(QuantityError::ValueRange, "'" + node.text + "' divides by 0");
        Dimension dimension;
        for (std::size_t i = 0; i < dimension.exponents.size(); ++i) {
            const int exponent = base.dimension.exponents[i] * node.power;
            if (exponent < -99 || exponent > 99)
                return Fail(QuantityError::ValueRange, "the powers of '" + node.text + "' are too large");
            dimension.exponents[i] = static_cast<std::int8_t>(exponent);
        }
        SiValue result;
        result.dimension = dimension;
        result.value = std::pow(base.value, node.power);
        return result;
    }

    std::optional<SiValue> ScaleRefused(const ArithmeticNode& node) {
        return Fail(QuantityError::Mixed, "'" + node.text +
                                              "' multiplies a temperature on a scale (°C, °F): only temperature "
                                              "differences (K) take part in products and powers");
    }

    UnitConverter& converter_;
    const std::vector<Leaf>& leaves_;
    const std::unordered_map<const ArithmeticNode*, OperandLeaves>& operands_;
    const std::vector<std::size_t>& choice_;
};

// Collects the operands of the tree in order.
void CollectOperands(const ArithmeticNode& node, std::vector<const ArithmeticNode*>& operands) {
    if (node.kind == ArithmeticNode::Kind::Operand) {
        operands.push_back(&node);
        return;
    }
    CollectOperands(*node.left, operands);
    if (node.right) CollectOperands(*node.right, operands);
}

// The value in the TO units: the first one whose category has the value's
// dimension and takes its kind (a temperature on a scale, a difference)
// chooses the category, and the others must be of it.
ArithmeticAnswer AnswerIn(const UnitResolver& resolver, UnitConverter& converter, const SiValue& value,
                          std::string_view text, const std::vector<std::string>& answerUnits, double& chosenSize) {
    using ReadingKind = Reading::Kind;
    ArithmeticAnswer answer;
    auto fail = [&answer](QuantityError error, std::string message) {
        answer.error = error;
        answer.message = std::move(message);
        return answer;
    };
    struct Fit {
        const CategoryPage* category = nullptr;
        const Unit* unit = nullptr;
        std::shared_ptr<Unit> made;
        double siSize = 1.0;
        bool scale = false;
    };
    const std::string& first = answerUnits.front();
    std::vector<Fit> fits;
    std::optional<Dimension> toDimension;
    const std::vector<UnitCandidate> candidates = BestCandidates(resolver, first);
    for (const UnitCandidate& candidate : candidates) {
        const CategoryMetadata* metadata = resolver.MetadataOf(*candidate.category);
        const std::optional<double> siSize = resolver.SiSizeOf(*candidate.category, converter);
        if (candidate.unit->numeric == 0 || metadata == nullptr || !metadata->dimension || !siSize) continue;
        if (!toDimension) toDimension = metadata->dimension;
        if (*metadata->dimension != value.dimension) continue;
        const bool scale = IsScaleCategory(resolver, *candidate.category);
        const bool byExpressions = candidate.unit->useExpressions != 0;
        if ((value.kind == ReadingKind::Scale && !scale) || (value.kind == ReadingKind::Difference && byExpressions))
            continue;
        fits.push_back({candidate.category, candidate.unit, nullptr, *siSize, scale});
    }
    // A difference is asked in a category of differences where one holds the name.
    if (value.kind == ReadingKind::Difference)
        std::stable_partition(fits.begin(), fits.end(), [](const Fit& fit) { return !fit.scale; });
    if (candidates.empty()) {
        const UnitResolution composed = resolver.ResolveUnit(first, converter);
        if (composed.error != ResolveError::None) return fail(QuantityError::Unit, composed.message);
        if (composed.unit.composed) {
            toDimension = composed.unit.composed->dimension;
            std::optional<double> siSize = 1.0;
            if (composed.unit.category != nullptr) siSize = resolver.SiSizeOf(*composed.unit.category, converter);
            if (*toDimension == value.dimension && siSize && value.kind != ReadingKind::Scale)
                fits.push_back({composed.unit.category, composed.unit.unit, composed.unit.made, *siSize, false});
        }
    }
    const std::string asked(text);
    if (fits.empty()) {
        if (!toDimension) return fail(QuantityError::Unit, "'" + first + "' cannot be computed with");
        if (*toDimension == value.dimension && value.kind == ReadingKind::Difference)
            return fail(QuantityError::Mixed, "'" + asked + "' is a temperature difference and '" + first +
                                                  "' a temperature on a scale; ask in K or in a difference unit");
        if (*toDimension == value.dimension && value.kind == ReadingKind::Scale)
            return fail(QuantityError::Mixed,
                        "'" + asked + "' is a temperature and '" + first + "' a temperature difference");
        return fail(QuantityError::Mixed, "'" + asked + "' is " + Words(value.dimension) + " and '" + first +
                                              "' is " + Words(*toDimension) + "; they do not convert");
    }
    const Fit& chosen = fits.front();
    answer.category = chosen.category;
    answer.to.push_back(chosen.unit);
    if (chosen.made) answer.made.push_back(chosen.made);
    for (std::size_t i = 1; i < answerUnits.size(); ++i) {
        const UnitResolution unit = resolver.ResolveUnit(answerUnits[i], converter, chosen.category);
        if (unit.error != ResolveError::None) return fail(QuantityError::Mixed, unit.message);
        answer.to.push_back(unit.unit.unit);
        if (unit.unit.made) answer.made.push_back(unit.unit.made);
    }
    if (answer.to.size() > 1) {
        for (std::size_t i = 0; i < answer.to.size(); ++i)
            if (answer.to[i]->numeric == 0 || answer.to[i]->useExpressions != 0)
                return fail(QuantityError::Mixed, "'" + answerUnits[i] +
                                                      "' is converted by expressions and cannot be part of a mixed answer");
    }
    chosenSize = chosen.siSize;
    answer.base = value.value / chosen.siSize;
    return answer;
}

// The answer of a value in the TO units, kept by the TO text, the value's
// dimension and its kind: the TO units a dimension and kind answer in are the
// same on every line of a batch; only the value differs. key is the buffer
// the key is written in.
template <class KeptAnswers>
ArithmeticAnswer KeptAnswerIn(KeptAnswers& answers, std::string& key, const UnitResolver& resolver,
                              UnitConverter& converter, const SiValue& value, std::string_view asked,
                              std::string_view toText, const std::vector<std::string>& units) {
    key.assign(toText);
    key += '\0';
    key += FormatDimension(value.dimension);
    key += static_cast<char>('0' + static_cast<int>(value.kind));
    if (const auto found = answers.find(key); found != answers.end()) {
        ArithmeticAnswer kept = found->second.answer;
        kept.base = value.value / found->second.siSize;
        // A failure's message names the text asked: it is made anew
        // when it is the one to show.
        if (kept.error != QuantityError::None) kept.message.clear();
        return kept;
    }
    double siSize = 1.0;
    ArithmeticAnswer computed = AnswerIn(resolver, converter, value, asked, units, siSize);
    answers.emplace(key, typename KeptAnswers::mapped_type{computed, siSize});
    return computed;
}

// Splits every operand into its terms, each with the readings of its unit
// (none for a bare number); the refusal when an operand or a term does not
// read. isUnit tells the texts that are units, readingsOf gives a unit
// text's readings or empty ones with the reason.
template <class IsUnit, class ReadingsOf>
std::optional<ArithmeticAnswer> ReadLeaves(const std::vector<const ArithmeticNode*>& operandNodes,
                                           const FormatOptions& options, const IsUnit& isUnit,
                                           const ReadingsOf& readingsOf, std::vector<Leaf>& leaves,
                                           std::unordered_map<const ArithmeticNode*, OperandLeaves>& operands) {
    const auto fail = [](QuantityError error, std::string message) {
        ArithmeticAnswer answer;
        answer.error = error;
        answer.message = std::move(message);
        return answer;
    };
    for (const ArithmeticNode* node : operandNodes) {
        OperandLeaves span{leaves.size(), 0};
        const QuantityNumber bare = ReadQuantityNumber(node->text, options);
        if (bare.length == node->text.size()) {
            Leaf leaf;
            if (bare.zeroDenominator)
                return fail(QuantityError::ValueRange,
                            StringText(InputNumberMessage(ReadInputNumber(node->text, options))));
            leaf.number = bare.value;
            leaves.push_back(std::move(leaf));
        } else {
            const std::optional<TypedQuantity> quantity = SplitQuantity(node->text, options, isUnit);
            if (!quantity)
                return fail(QuantityError::NotAQuantity, "'" + node->text +
                                                             "' is not a quantity: give numbers with units, as in \"5 ft 3 in\"");
            for (const QuantityTerm& term : quantity->terms) {
                if (!std::isfinite(term.number)) {
                    const int message = InputNumberMessage(ReadInputNumber(term.numberText, options));
                    return fail(QuantityError::ValueRange, StringText(message != 0 ? message : messageInputRange));
                }
                Leaf leaf;
                leaf.number = term.number;
                leaf.numberText = term.numberText;
                leaf.negative = quantity->negative;
                leaf.unitText = term.unit;
                std::string why;
                const std::vector<Reading>& readings = readingsOf(term.unit, why);
                if (readings.empty()) return fail(QuantityError::Unit, why);
                leaf.readings = &readings;
                leaves.push_back(std::move(leaf));
            }
        }
        span.count = leaves.size() - span.first;
        operands.emplace(node, span);
    }
    return std::nullopt;
}

// The sum of the steps of a choice of readings: the closer the readings
// are to what was typed, the lower.
int StepsOf(const std::vector<Leaf>& leaves, const std::vector<std::size_t>& choice) {
    int steps = 0;
    for (std::size_t i = 0; i < leaves.size(); ++i)
        if (leaves[i].readings != nullptr) steps += static_cast<int>((*leaves[i].readings)[choice[i]].candidate.step);
    return steps;
}

// Two answers differ in their category, their units or, beyond rounding,
// their value.
bool AnswersDiffer(const ArithmeticAnswer& found, const ArithmeticAnswer& attempt) {
    return found.category != attempt.category || found.to != attempt.to ||
           std::fabs(found.base - attempt.base) >
               sameAnswerShare * std::fmax(std::fabs(found.base), std::fabs(attempt.base));
}

// The first leaf with more than one reading, or leaves.size() when none has.
std::size_t FirstAmbiguousLeaf(const std::vector<Leaf>& leaves) {
    for (std::size_t i = 0; i < leaves.size(); ++i)
        if (leaves[i].readings != nullptr && leaves[i].readings->size() > 1) return i;
    return leaves.size();
}

// Turns the choice of readings to the next one, as an odometer turns; false
// after the last.
bool NextChoice(const std::vector<Leaf>& leaves, std::vector<std::size_t>& choice) {
    std::size_t i = 0;
    for (; i < leaves.size(); ++i) {
        if (leaves[i].readings == nullptr || ++choice[i] < leaves[i].readings->size()) break;
        choice[i] = 0;
    }
    return i != leaves.size();
}

}  // namespace

ArithmeticAnswer QuantityArithmetic::Evaluate(std::string_view text, std::string_view to, bool reciprocal) {
    ArithmeticAnswer answer;
    auto fail = [&answer](QuantityError error, std::string message) {
        answer.error = error;
        answer.message = std::move(message);
        return answer;
    };
    const ArithmeticNode* tree = Parsed(text);
    if (tree == nullptr)
        return fail(QuantityError::NotAQuantity, "'" + std::string(text) + "' does not read: " + parsed_->error);

    // Every operand split into its terms, each with the readings of its unit.
    std::vector<const ArithmeticNode*> operandNodes;
    CollectOperands(*tree, operandNodes);
    std::vector<Leaf> leaves;
    std::unordered_map<const ArithmeticNode*, OperandLeaves> operands;
    const auto isUnit = [this](std::string_view unit) {
        const auto [entry, added] = unitTexts_.try_emplace(std::string(unit), false);
        if (added) entry->second = !resolver_.FindCandidates(unit).empty();
        return entry->second;
    };
    const auto readingsOf = [this](const std::string& unit, std::string& why) -> const std::vector<Reading>& {
        return ReadingsOf(unit, why);
    };
    if (std::optional<ArithmeticAnswer> refused =
            ReadLeaves(operandNodes, converter_.Options(), isUnit, readingsOf, leaves, operands))
        return std::move(*refused);

    const std::vector<std::string> answerUnits = SplitAnswerUnits(to);
    for (const std::string& unit : answerUnits)
        if (unit.empty()) return fail(QuantityError::Unit, "a unit is missing in '" + std::string(to) + "'");

    const auto Answer = [this](const SiValue& value, std::string_view asked, std::string_view toText,
                               const std::vector<std::string>& units) {
        return KeptAnswerIn(answers_, answerKey_, resolver_, converter_, value, asked, toText, units);
    };
    // Every choice of readings, up to a bound; the answers that fit TO.
    std::vector<std::size_t> choice(leaves.size(), 0);
    std::optional<ArithmeticAnswer> found;
    std::optional<ArithmeticAnswer> firstFailure;
    std::optional<SiValue> firstValue;  // the value that failed first, when it had one
    std::size_t ambiguousLeaf = leaves.size();
    int foundSteps = 0;
    for (std::size_t tried = 0; tried < maxCombinations; ++tried) {
        Evaluation evaluation(converter_, leaves, operands, choice);
        const std::optional<SiValue> value = evaluation.Evaluate(*tree);
        ArithmeticAnswer attempt;
        if (!value) {
            attempt.error = evaluation.error;
            attempt.message = evaluation.message;
        } else if (!std::isfinite(value->value)) {
            attempt.error = QuantityError::ValueRange;
            attempt.message = StringText(messageInputRange);
        } else {
            attempt = Answer(*value, text, to, answerUnits);
            // The reciprocal, where TO has the inverse dimension: 2 s in Hz.
            if (attempt.error != QuantityError::None && reciprocal && value->kind == Reading::Kind::Plain &&
                value->value != 0.0 && !value->dimension.IsOne()) {
                const SiValue inverse{1.0 / value->value, value->dimension.Power(-1), Reading::Kind::Plain};
                ArithmeticAnswer inverted = Answer(inverse, text, to, answerUnits);
                if (inverted.error == QuantityError::None) {
                    inverted.reciprocal = true;
                    attempt = std::move(inverted);
                }
            }
        }
        if (attempt.error == QuantityError::None) {
            // The answer of the closest readings, as a pair takes the lowest
            // sum of steps; two of them that differ are ambiguous.
            const int steps = StepsOf(leaves, choice);
            if (!found || steps < foundSteps) {
                found = std::move(attempt);
                foundSteps = steps;
                ambiguousLeaf = leaves.size();
            } else if (steps == foundSteps && AnswersDiffer(*found, attempt) && ambiguousLeaf == leaves.size()) {
                ambiguousLeaf = FirstAmbiguousLeaf(leaves);
            }
        } else if (!firstFailure) {
            firstFailure = std::move(attempt);
            if (value) firstValue = *value;
        }
        if (!NextChoice(leaves, choice)) break;
    }
    if (ambiguousLeaf < leaves.size()) {
        std::vector<UnitCandidate> candidates;
        for (const Reading& reading : *leaves[ambiguousLeaf].readings) candidates.push_back(reading.candidate);
        return fail(QuantityError::Unit, AmbiguousMessage(leaves[ambiguousLeaf].unitText, candidates));
    }
    if (found) return std::move(*found);
    if (firstFailure->message.empty() && firstValue) {
        double siSize = 1.0;
        return AnswerIn(resolver_, converter_, *firstValue, text, answerUnits, siSize);
    }
    return std::move(*firstFailure);
}

}  // namespace kestu
