// The interpreter's error texts and the one path by which errors reach the user.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "expression/expression_engine.h"
#include "platform/message_display.h"
#include "platform/string_table.h"

namespace kestu {

const char* ExpressionEngine::ErrorText(int code) {
    switch (code) {
    case 1: return "Unterminated string";
    case 2: return "Illegal type";
    case 3: return "LValue required";
    case 4: return ") expected";
    case 5: return "' expected";
    case 6: return "( expected";
    case 7: return "Parameter expected";
    case 8: return "Identifier expected";
    case 9: return "Assignment operator expected";
    case 10: return "TO statement expected";
    case 11: return "Field end ']' not found";
    case 12: return "Identifier cannot be changed";
    case 13: return "Syntax Error";
    case 14: return "SCENE statement expected";
    case 15: return "Time is not in expected format";
    case 16: return "String expected";
    case 17: return "";
    // Past maxNesting levels: the expression is refused for its depth, not
    // its syntax. The text is the string table's.
    case tooDeepError: return StringText(498).c_str();
    default: return "Syntax Error";
    }
}

void ExpressionEngine::ReportError(int code) {
    // Only the first error of an evaluation reaches the user; the rest are
    // consequences of it.
    if (errorFlag) return;
    if (code != 17) {
        std::string text = sourceName;
        text += "(line ";
        text += std::to_string(static_cast<long long>(lexer.line) + 1);
        text += "): ";
        text += ErrorText(code);
        messages_.ShowMessage(text, MessageButtons::Ok, MessageIcon::Stop);
    }
    errorFlag = 1;
    current.kind = TokenKind::None;
    OnError();
}

}  // namespace kestu
