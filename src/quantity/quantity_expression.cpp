// Reading arithmetic on typed quantities into its tree: operators, parentheses and powers around the quantities.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/quantity_expression.h"

#include <cstddef>

#include "conversion/input_number.h"

namespace kestu {

namespace {

// Limits that keep a hostile text cheap: parentheses nested deeper, powers
// higher or more leaves than anybody types.
constexpr int maxDepth = 20;
constexpr int maxPower = 9;
constexpr std::size_t maxLeaves = 64;

constexpr std::string_view prime = "\xe2\x80\xb2";        // ′
constexpr std::string_view doublePrime = "\xe2\x80\xb3";  // ″

std::size_t SkipBlanks(std::string_view text, std::size_t p) {
    while (p < text.size() && text[p] == ' ') ++p;
    return p;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The length of "*", "/", "×", "÷" or "·" at p; 0 for none. A slash with
// neither a blank nor a parenthesis beside it belongs to a unit, as in
// "L/100 km".
std::size_t ProductOperatorAt(std::string_view text, std::size_t p) {
    if (p >= text.size()) return 0;
    if (text[p] == '*') return 1;
    if (text[p] == '/') {
        const bool before = p > 0 && (text[p - 1] == ' ' || text[p - 1] == ')');
        const bool after = p + 1 < text.size() && (text[p + 1] == ' ' || text[p + 1] == '(');
        return before || after ? 1 : 0;
    }
    const std::string_view rest = text.substr(p);
    if (rest.starts_with("\xc3\x97") || rest.starts_with("\xc3\xb7") || rest.starts_with("\xc2\xb7")) return 2;
    return 0;
}

bool AfterPrimeOrBlank(std::string_view text, std::size_t p) {
    if (p == 0) return true;
    const std::string_view before = text.substr(0, p);
    return before.back() == ' ' || before.back() == '\'' || before.back() == '"' || before.ends_with(prime) ||
           before.ends_with(doublePrime);
}

// Reads the tree by the grammar of ParseQuantityExpression.
class ExpressionParser {
public:
    ExpressionParser(std::string_view text, const FormatOptions& numbers) : text_(text), numbers_(numbers) {}

    std::unique_ptr<ArithmeticNode> Parse(bool& operators, std::string& error) {
        std::unique_ptr<ArithmeticNode> node = Sum(0);
        if (node && SkipBlanks(text_, p_) != text_.size()) node = Fail("'" + std::string(text_.substr(p_)) + "' is left over");
        operators = operators_;
        error = error_;
        return node;
    }

private:
    std::unique_ptr<ArithmeticNode> Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return nullptr;
    }

    std::size_t NumberLength(std::size_t p) const {
        return ReadQuantityNumber(text_.substr(p), numbers_).length;
    }

    // An operand can start at p, after blanks: a number, or parentheses
    // around one; "W/(m^2*K)" holds a unit's parentheses.
    bool OperandStartsAt(std::size_t p) const {
        p = SkipBlanks(text_, p);
        while (p < text_.size() && text_[p] == '(') p = SkipBlanks(text_, p + 1);
        return p < text_.size() && NumberLength(p) > 0;
    }

    // " + " or " - " at p (p at the first blank); its sign, else 0.
    char SumOperatorAt(std::size_t p) const {
        const std::size_t q = SkipBlanks(text_, p);
        const bool blankBefore = q > p || (p > 0 && text_[p - 1] == ')');
        if (!blankBefore || q + 1 >= text_.size() || (text_[q] != '+' && text_[q] != '-') || text_[q + 1] != ' ')
            return 0;
        return OperandStartsAt(q + 1) ? text_[q] : 0;
    }

    std::unique_ptr<ArithmeticNode> Binary(ArithmeticNode::Kind kind, std::unique_ptr<ArithmeticNode> left,
                                           std::unique_ptr<ArithmeticNode> right, std::size_t start) {
        auto node = std::make_unique<ArithmeticNode>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        node->text = Trimmed(text_.substr(start, p_ - start));
        return node;
    }

    // sum -> product { " + " product | " - " product }
    std::unique_ptr<ArithmeticNode> Sum(int depth) {
        const std::size_t start = SkipBlanks(text_, p_);
        std::unique_ptr<ArithmeticNode> node = Product(depth);
        while (node) {
            const char sign = SumOperatorAt(p_);
            if (sign == 0) break;
            operators_ = true;
            p_ = SkipBlanks(text_, p_) + 1;
            std::unique_ptr<ArithmeticNode> right = Product(depth);
            if (!right) return nullptr;
            node = Binary(sign == '+' ? ArithmeticNode::Kind::Add : ArithmeticNode::Kind::Subtract, std::move(node),
                          std::move(right), start);
        }
        return node;
    }

    // product -> power { ("*" | "/" | "×" | "÷" | "·") power }
    std::unique_ptr<ArithmeticNode> Product(int depth) {
        const std::size_t start = SkipBlanks(text_, p_);
        std::unique_ptr<ArithmeticNode> node = Power(depth);
        while (node) {
            const std::size_t q = SkipBlanks(text_, p_);
            const std::size_t length = ProductOperatorAt(text_, q);
            if (length == 0 || !OperandStartsAt(q + length)) break;
            operators_ = true;
            const bool divide = text_[q] == '/' || text_.substr(q).starts_with("\xc3\xb7");
            p_ = q + length;
            std::unique_ptr<ArithmeticNode> right = Power(depth);
            if (!right) return nullptr;
            node = Binary(divide ? ArithmeticNode::Kind::Divide : ArithmeticNode::Kind::Multiply, std::move(node),
                          std::move(right), start);
        }
        return node;
    }

    // power -> "(" sum ")" [ "^" ["-"] digits | "²" | "³" ] | operand
    std::unique_ptr<ArithmeticNode> Power(int depth) {
        p_ = SkipBlanks(text_, p_);
        if (p_ >= text_.size() || text_[p_] != '(') return Operand();
        if (depth >= maxDepth) return Fail("parentheses are nested too deeply");
        operators_ = true;
        const std::size_t start = p_;
        ++p_;
        std::unique_ptr<ArithmeticNode> inner = Sum(depth + 1);
        if (!inner) return nullptr;
        p_ = SkipBlanks(text_, p_);
        if (p_ >= text_.size() || text_[p_] != ')') return Fail("a ')' is missing");
        ++p_;
        int power = 0;
        const std::string_view rest = text_.substr(p_);
        if (rest.starts_with("\xc2\xb2") || rest.starts_with("\xc2\xb3")) {
            power = rest[1] == '\xb2' ? 2 : 3;
            p_ += 2;
        } else if (rest.starts_with("^")) {
            std::size_t q = p_ + 1;
            const bool negative = q < text_.size() && text_[q] == '-';
            if (negative) ++q;
            int digits = 0;
            while (q < text_.size() && text_[q] >= '0' && text_[q] <= '9') {
                power = power * 10 + (text_[q] - '0');
                if (++digits > 2) return Fail("a power is at most " + std::to_string(maxPower));
                ++q;
            }
            if (digits == 0) return Fail("'^' needs a whole number");
            if (power > maxPower) return Fail("a power is at most " + std::to_string(maxPower));
            if (negative) power = -power;
            p_ = q;
        } else {
            return inner;
        }
        auto node = std::make_unique<ArithmeticNode>();
        node->kind = ArithmeticNode::Kind::Power;
        node->power = power;
        node->left = std::move(inner);
        node->text = Trimmed(text_.substr(start, p_ - start));
        return node;
    }

    // operand -> the text up to the next operator, or to a ")" that closes
    // a parenthesis opened before it. A number at its start and after each
    // blank or prime is taken whole, so that the slash of "1/2" or of
    // "3-1/4" is no operator.
    std::unique_ptr<ArithmeticNode> Operand() {
        const std::size_t start = p_;
        std::size_t q = p_;
        int inner = 0;
        while (q < text_.size()) {
            if (AfterPrimeOrBlank(text_, q)) {
                if (const std::size_t number = NumberLength(q); number > 0) {
                    q += number;
                    continue;
                }
            }
            const char c = text_[q];
            if (c == '(') {
                ++inner;
            } else if (c == ')') {
                if (inner == 0) break;
                --inner;
            } else if (inner == 0) {
                if (c == ' ' && SumOperatorAt(q) != 0) break;
                const std::size_t length = ProductOperatorAt(text_, q);
                if (length > 0 && OperandStartsAt(q + length)) break;
            }
            ++q;
        }
        p_ = q;
        auto node = std::make_unique<ArithmeticNode>();
        node->text = Trimmed(text_.substr(start, q - start));
        if (node->text.empty()) return Fail("a quantity is missing in '" + std::string(text_) + "'");
        if (++leaves_ > maxLeaves) return Fail("too many quantities in one expression");
        return node;
    }

    std::string_view text_;
    const FormatOptions& numbers_;
    std::size_t p_ = 0;
    std::size_t leaves_ = 0;
    bool operators_ = false;
    std::string error_;
};

}  // namespace

bool MayHoldOperators(std::string_view text) {
    // The characters SumOperatorAt, ProductOperatorAt and Power look for:
    // "+ - * / (" and the first bytes of "×", "÷" and "·".
    for (const char c : text)
        if (c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == '\xc3' || c == '\xc2') return true;
    return false;
}

std::unique_ptr<ArithmeticNode> ParseQuantityExpression(std::string_view text, const FormatOptions& numbers,
                                                        bool& operators, std::string& error) {
    operators = false;
    error.clear();
    return ExpressionParser(text, numbers).Parse(operators, error);
}

}  // namespace kestu
