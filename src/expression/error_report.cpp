// The interpreter's error texts and the one path by which errors reach the user.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <string_view>
#include <utility>

#include "expression/expression_engine.h"
#include "platform/message_display.h"
#include "platform/string_table.h"

namespace kestu {

// The interpreter's texts are rows of the string table (520 on), so that
// the desktop program shows them in its language; the command line keeps
// the English rows.
constexpr int lineFrameString = 520;
constexpr int firstErrorString = 521;  // error code 1; codes 1 to 16 in order
constexpr int lastErrorCode = 16;
constexpr int toExpressionString = 537;
constexpr int fromExpressionString = 538;

const char* ExpressionEngine::ErrorText(int code) {
    if (code == 17) return "";
    // Past maxNesting levels: the expression is refused for its depth, not
    // its syntax.
    if (code == tooDeepError) return StringText(498).c_str();
    if (code < 1 || code > lastErrorCode) code = 13;  // "Syntax Error"
    return StringText(firstErrorString + code - 1).c_str();
}

namespace {

// The source name with the expression it names in the table's words: the
// converter names a unit's expressions "NAME To Expression" and "NAME From
// Expression", the Advanced dialog "To Expression" alone.
std::string ShownSourceName(const std::string& sourceName) {
    for (const auto& [english, id] : {std::pair{"To Expression", toExpressionString},
                                      std::pair{"From Expression", fromExpressionString}}) {
        const std::string_view name = sourceName;
        const std::string_view word = english;
        if (name.ends_with(word) && (name.size() == word.size() || name[name.size() - word.size() - 1] == ' '))
            return sourceName.substr(0, sourceName.size() - word.size()) + StringText(id);
    }
    return sourceName;
}

}  // namespace

void ExpressionEngine::ReportError(int code) {
    // Only the first error of an evaluation reaches the user; the rest are
    // consequences of it.
    if (errorFlag) return;
    if (code != 17) {
        std::string text = ShownSourceName(sourceName);
        text += FillArgument(StringText(lineFrameString), std::to_string(static_cast<long long>(lexer.line) + 1));
        text += ErrorText(code);
        messages_.ShowMessage(text, MessageButtons::Ok, MessageIcon::Stop);
    }
    errorFlag = 1;
    current.kind = TokenKind::None;
    OnError();
}

}  // namespace kestu
