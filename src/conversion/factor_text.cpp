// The conversion-factor text: a one-line formula from one unit to another.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <string_view>

#include "conversion/unit_converter.h"

namespace kestu {

namespace {

// Every occurrence of `word` present in `text`, found as a plain
// case-sensitive substring, replaced by `with`; the inserted text is not
// searched again.
std::string ReplaceEvery(std::string_view text, std::string_view word, std::string_view with) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(word, start);
        if (found == std::string_view::npos) break;
        result += text.substr(start, found - start);
        result += with;
        start = found + word.size();
    }
    result += text.substr(start);
    return result;
}

// Both variables of a To expression replaced by the From unit's name in one
// scan, so that a name that itself holds "base" or "input" stays as it is.
// The two words cannot overlap, so this is the same as replacing "base"
// first and then "input" outside the inserted names.
std::string ReplaceVariables(std::string_view text, std::string_view name) {
    std::string result;
    result.reserve(text.size() + name.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 4, "base") == 0) {
            result += name;
            i += 4;
        } else if (text.compare(i, 5, "input") == 0) {
            result += name;
            i += 5;
        } else {
            result += text[i++];
        }
    }
    return result;
}

}  // namespace

std::string UnitConverter::FactorText(const Unit& from, const Unit& to) {
    return FactorText(from, to, from.GetName(0, false), to.GetName(0, false));
}

std::string UnitConverter::FactorText(const Unit& from, const Unit& to, const std::string& fromName,
                                      const std::string& toName) {
    if (from.numeric == 0 || to.numeric == 0)
        return fromName + "(" + from.systems + ") = " + toName + "(" + to.systems + ")";

    // The variables are replaced inside the expressions only: the unit names
    // and numbers put around them are never searched, so a unit called
    // "input" something reads as it is named.
    const int digits = Options().significantDigits;
    if (from.useExpressions != 0 && to.useExpressions != 0) {
        const std::string expression =
            ReplaceEvery(ReplaceEvery(to.toExpression, "base", "(" + from.fromExpression + ")"),
                         "input", fromName);
        return "(" + expression + ") = " + toName;
    }
    if (from.useExpressions != 0) {
        const std::string expression = ReplaceEvery(from.fromExpression, "input", fromName);
        return "(" + expression + ") / " + FormatNumber(GetFactorValue(to), digits) + " = " + toName;
    }
    if (to.useExpressions != 0) {
        const std::string number = FormatNumber(GetFactorValue(from), digits);
        return number + " * (" + ReplaceVariables(to.toExpression, fromName) + ") = " + toName;
    }
    const double fromFactor = GetFactorValue(from);
    const double toFactor = GetFactorValue(to);
    return fromName + " * " + FormatNumber(fromFactor / toFactor, digits) + " = " + toName;
}

}  // namespace kestu
