// Reading composed units: tokens, the grammar, and the choice of each named unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/composed_reader.h"

#include <algorithm>
#include <cmath>

#include "database/text_operations.h"

namespace kestu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool SameSize(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b)); }

}  // namespace

bool ComposedReader::Fail(ResolveError error, std::string message) {
    if (error_ == ResolveError::None) {
        error_ = error;
        message_ = std::move(message);
    }
    return false;
}

bool ComposedReader::Tokenise(std::string_view text) {
    std::string word;
    auto endWord = [&] {
        if (word.empty()) return;
        tokens_.push_back({Kind::Word, std::move(word)});
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const std::string_view rest = text.substr(i);
        if (c == ' ' || c == '\t') {
            endWord();
            if (tokens_.empty() || tokens_.back().kind != Kind::Blank) tokens_.push_back({Kind::Blank, {}});
        } else if (c == '*' || rest.starts_with("\xC2\xB7") || rest.starts_with("\xC3\x97")) {  // · ×
            endWord();
            tokens_.push_back({Kind::Times, {}});
            if (c != '*') ++i;
        } else if (c == '.' && i > 0 && IsLetter(text[i - 1]) && i + 1 < text.size() && IsLetter(text[i + 1])) {
            endWord();
            tokens_.push_back({Kind::Times, {}});
        } else if (c == '/') {
            endWord();
            tokens_.push_back({Kind::Divide, {}});
        } else if (c == '(' || c == ')') {
            endWord();
            tokens_.push_back({c == '(' ? Kind::Open : Kind::Close, {}});
        } else if (c == '^') {
            endWord();
            std::size_t j = i + 1;
            const bool negative = j < text.size() && text[j] == '-';
            if (negative || (j < text.size() && text[j] == '+')) ++j;
            int power = 0;
            const std::size_t digits = j;
            while (j < text.size() && IsDigit(text[j]) && power <= maxPower) power = power * 10 + (text[j++] - '0');
            if (j == digits || power == 0 || power > maxPower) return false;
            tokens_.push_back({Kind::Power, {}, negative ? -power : power});
            i = j - 1;
        } else if (rest.starts_with("\xC2\xB2") || rest.starts_with("\xC2\xB3")) {  // ² ³
            endWord();
            tokens_.push_back({Kind::Power, {}, rest[1] == '\xB2' ? 2 : 3});
            ++i;
        } else {
            word += c;
        }
    }
    endWord();
    // Blanks beside an operator, a parenthesis or a power are no products.
    std::vector<Token> kept;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (tokens_[i].kind == Kind::Blank) {
            const bool wordBefore = !kept.empty() && (kept.back().kind == Kind::Word || kept.back().kind == Kind::Power ||
                                                      kept.back().kind == Kind::Close);
            const bool wordAfter = i + 1 < tokens_.size() &&
                                   (tokens_[i + 1].kind == Kind::Word || tokens_[i + 1].kind == Kind::Open);
            if (!wordBefore || !wordAfter) continue;
        }
        kept.push_back(std::move(tokens_[i]));
    }
    tokens_ = std::move(kept);
    tokens_.push_back({Kind::End, {}});
    return true;
}

bool ComposedReader::ReadPower(int& power) {
    power = 1;
    if (tokens_[position_].kind != Kind::Power) return true;
    power = tokens_[position_++].power;
    return true;
}

// product -> term { ('*' | '/' | 'per') term }
bool ComposedReader::Product(int sign, int depth) {
    if (depth > maxDepth) return Fail(ResolveError::Malformed, "the unit is nested too deeply");
    if (!Term(sign, depth)) return false;
    for (;;) {
        const Token& token = tokens_[position_];
        const bool per = token.kind == Kind::Blank && tokens_[position_ + 1].kind == Kind::Word &&
                         tokens_[position_ + 1].text == "per";
        if (token.kind == Kind::Times) {
            ++position_;
            if (!Term(sign, depth)) return false;
        } else if (token.kind == Kind::Divide || per) {
            position_ += per ? 3 : 1;
            if (per && tokens_[position_ - 1].kind != Kind::Blank) return false;
            if (!Term(-sign, depth)) return false;
        } else {
            return true;
        }
    }
}

// term -> factor { blank factor }
bool ComposedReader::Term(int sign, int depth) {
    if (!Factor(sign, depth)) return false;
    while (tokens_[position_].kind == Kind::Blank && !(tokens_[position_ + 1].kind == Kind::Word &&
                                                         tokens_[position_ + 1].text == "per")) {
        ++position_;
        if (!Factor(sign, depth)) return false;
    }
    return true;
}

// factor -> ('(' product ')' | '1' | NAME) [power]
bool ComposedReader::Factor(int sign, int depth) {
    const Token& token = tokens_[position_];
    if (token.kind == Kind::Open) {
        ++position_;
        // The group's terms are read into a unit of their own, so that a
        // power after the parenthesis applies to all of them.
        ComposedUnit outer = std::move(unit_);
        unit_ = ComposedUnit{};
        if (!Product(1, depth + 1)) return false;
        if (tokens_[position_].kind != Kind::Close) return Fail(ResolveError::Malformed, "a parenthesis is not closed");
        ++position_;
        int power = 1;
        ReadPower(power);
        ComposedUnit group = std::move(unit_);
        unit_ = std::move(outer);
        for (ComposedTerm term : group.terms) {
            term.power *= power * sign;
            if (std::abs(term.power) > maxPower * maxPower) return Fail(ResolveError::Malformed, "a power is too large");
            unit_.terms.push_back(term);
        }
        unit_.dimension *= group.dimension.Power(power * sign);
        unit_.siValue *= std::pow(group.siValue, power * sign);
        return true;
    }
    if (token.kind != Kind::Word) return Fail(ResolveError::Malformed, "a unit is missing");
    if (token.text == "1") {
        ++position_;
        return true;
    }
    // The longest run of blank-separated words the resolver knows.
    std::string name = token.text;
    std::string longest;
    std::size_t longestEnd = 0;
    for (std::size_t i = position_;;) {
        if (!resolver_.FindCandidatesAnywhere(name).empty()) {
            longest = name;
            longestEnd = i + 1;
        }
        if (tokens_[i + 1].kind != Kind::Blank || tokens_[i + 2].kind != Kind::Word) break;
        i += 2;
        name += ' ' + tokens_[i].text;
    }
    int power = 1;
    if (longest.empty()) {
        // "m2", "cm3": a power written straight after the symbol.
        std::string word = token.text;
        std::size_t digits = word.size();
        while (digits > 0 && IsDigit(word[digits - 1])) --digits;
        if (digits == 0 || digits == word.size() || !IsLetter(word[digits - 1]) || word.size() - digits > 1)
            return AddUnit(word, 1);
        power = word[digits] - '0';
        longest = word.substr(0, digits);
        longestEnd = position_ + 1;
        if (resolver_.FindCandidatesAnywhere(longest).empty()) return AddUnit(word, 1);
    }
    position_ = longestEnd;
    int written = 1;
    ReadPower(written);
    return AddUnit(longest, power * written * sign);
}

bool ComposedReader::AddUnit(const std::string& name, int power) {
    std::vector<UnitCandidate> candidates = resolver_.FindCandidatesAnywhere(name);
    if (candidates.empty())
        return Fail(ResolveError::Unknown, UnknownUnitMessage(name, resolver_.Suggestions(name)));
    // Only units that convert by factor, in a category with a dimension,
    // have a size to multiply.
    struct Sized {
        UnitCandidate candidate;
        Dimension dimension;
        double siValue;
    };
    std::vector<Sized> sized;
    bool byExpressions = false;
    bool withoutDimension = false;
    for (const UnitCandidate& candidate : candidates) {
        if (candidate.unit->useExpressions != 0 || candidate.unit->numeric == 0) {
            byExpressions = true;
            continue;
        }
        const CategoryMetadata* metadata = resolver_.MetadataOf(*candidate.category);
        const std::optional<double> size = resolver_.SiSizeOf(*candidate.category, converter_);
        if (metadata == nullptr || !metadata->dimension || !size) {
            withoutDimension = true;
            continue;
        }
        sized.push_back({candidate, *metadata->dimension, converter_.GetFactorValue(*candidate.unit) * *size});
    }
    if (sized.empty()) {
        if (byExpressions && !withoutDimension)
            return Fail(ResolveError::ExpressionInProduct,
                        "'" + name + "' is converted by expressions and cannot be part of a product or power");
        return Fail(ResolveError::CompositionUnavailable,
                    "'" + name + "' has no dimension and cannot be part of a composed unit");
    }
    std::vector<Sized> best;
    for (const Sized& entry : sized)
        if (best.empty() || entry.candidate.step < best.front().candidate.step) best = {entry};
        else if (entry.candidate.step == best.front().candidate.step) best.push_back(entry);
    // A name that is also a plain number (the karat of gold purity beside
    // the kelvin) means the unit with a dimension inside a product.
    if (std::any_of(best.begin(), best.end(), [](const Sized& entry) { return !entry.dimension.IsOne(); }))
        std::erase_if(best, [](const Sized& entry) { return entry.dimension.IsOne(); });
    // Between a base quantity and a derived one of the same symbol (the
    // gram and the standard acceleration of gravity, "g"), a product means
    // the base quantity, as in "g/cm^3".
    auto isBase = [](const Dimension& dimension) {
        int count = 0;
        for (std::int8_t exponent : dimension.exponents) count += exponent == 1 ? 1 : (exponent != 0 ? 2 : 0);
        return count == 1;
    };
    if (std::any_of(best.begin(), best.end(), [&](const Sized& entry) { return isBase(entry.dimension); }))
        std::erase_if(best, [&](const Sized& entry) { return !isBase(entry.dimension); });
    // Units of one size and dimension in several categories (the kelvin of
    // temperatures and of differences) are the same factor.
    std::vector<UnitCandidate> distinct;
    for (const Sized& entry : best) {
        const bool same = entry.dimension == best.front().dimension && SameSize(entry.siValue, best.front().siValue);
        if (!same) {
            for (const Sized& all : best) distinct.push_back(all.candidate);
            return Fail(ResolveError::Ambiguous, AmbiguousMessage(name, distinct));
        }
    }
    unit_.terms.push_back({best.front().candidate.unit, power});
    unit_.dimension *= best.front().dimension.Power(power);
    unit_.siValue *= std::pow(best.front().siValue, power);
    return true;
}

ComposedUnit ComposedReader::Read(std::string_view text, ResolveError& error, std::string& message) {
    unit_ = ComposedUnit{};
    const std::string trimmed = TrimText(text).value_or(std::string());
    unit_.text = trimmed;
    tokens_.clear();
    position_ = 0;
    error_ = ResolveError::None;
    if (trimmed.empty() || !Tokenise(trimmed)) {
        Fail(ResolveError::Malformed, "'" + trimmed + "' is not a unit");
    } else if (Product(1, 0) && tokens_[position_].kind != Kind::End) {
        Fail(ResolveError::Malformed, "'" + trimmed + "' is not a unit");
    }
    if (error_ == ResolveError::None && !std::isfinite(unit_.siValue))
        Fail(ResolveError::Malformed, "'" + trimmed + "' is too large or too small");
    if (error_ == ResolveError::Malformed && !message_.starts_with("'"))
        message_ = "'" + trimmed + "' is not a unit: " + message_;
    error = error_;
    message = message_;
    ComposedUnit result = std::move(unit_);
    result.text = trimmed;
    return result;
}

}  // namespace kestu
