// Error messages: their texts, prefix and line, and the one-message rule.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

using ErrorReportTest = EngineTest;

TEST(ErrorText, EveryCodeHasItsText) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {1, "Unterminated string"},
        {2, "Illegal type"},
        {3, "LValue required"},
        {4, ") expected"},
        {5, "' expected"},
        {6, "( expected"},
        {7, "Parameter expected"},
        {8, "Identifier expected"},
        {9, "Assignment operator expected"},
        {10, "TO statement expected"},
        {11, "Field end ']' not found"},
        {12, "Identifier cannot be changed"},
        {13, "Syntax Error"},
        {14, "SCENE statement expected"},
        {15, "Time is not in expected format"},
        {16, "String expected"},
        {17, ""},
        {0, "Syntax Error"},
        {18, "Syntax Error"},
        {ExpressionEngine::tooDeepError, "Expression nested too deeply (more than 256 levels)."},
        {-1, "Syntax Error"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(ExpressionEngine::ErrorText(c.code), c.text) << c.code;
    }
}

TEST_F(ErrorReportTest, TheMessageNamesTheSourceAndLineWithAStopIcon) {
    double r = 0.0;
    EXPECT_FALSE(engine.Evaluate("1 +", "To Expression", &r));
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "To Expression(line 1): Syntax Error");
    EXPECT_EQ(messages.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Stop);
    messages.Take();

    // A name with printf directives is shown as it is.
    EXPECT_FALSE(engine.Evaluate("\"s\"", "100%s %i Factor", &r));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"100%s %i Factor(line 1): Illegal type"});
}

TEST_F(ErrorReportTest, TheMessageComesInTheLanguageOfTheStringTable) {
    // The desktop program translates the table; the command line never does.
    const std::map<std::string, std::string> german = {
        {"(line %1): ", "(Zeile %1): "}, {"Syntax Error", "Syntaxfehler"}, {") expected", ") erwartet"},
        {"To Expression", "Nach-Ausdruck"}, {"From Expression", "Von-Ausdruck"},
    };
    TranslateStringTable([&](const std::string& english) {
        const auto found = german.find(english);
        return found == german.end() ? std::string() : found->second;
    });
    EXPECT_EQ(Run("1 +", "To Expression").messages, std::vector<std::string>{"Nach-Ausdruck(Zeile 1): Syntaxfehler"});
    EXPECT_EQ(Run("(1", "degree Celsius From Expression").messages,
              std::vector<std::string>{"degree Celsius Von-Ausdruck(Zeile 1): ) erwartet"});
    // A name that merely ends in the words is left alone; an untranslated text stays English.
    EXPECT_EQ(Run("\"s\"", "NoTo Expression").messages, std::vector<std::string>{"NoTo Expression(Zeile 1): Illegal type"});
    ResetStringTable();
    EXPECT_EQ(Run("1 +", "To Expression").messages, std::vector<std::string>{"To Expression(line 1): Syntax Error"});
}

TEST_F(ErrorReportTest, OnlyTheFirstErrorIsShown) {
    EXPECT_EQ(Run("(1#").messages, std::vector<std::string>{"Test(line 1): Syntax Error"});
    EXPECT_EQ(Run("sqrt(\"a\") + (2").messages, std::vector<std::string>{"Test(line 1): Illegal type"});
    EXPECT_EQ(Run("pi = \"x\" 1").messages,
              std::vector<std::string>{"Test(line 1): Identifier cannot be changed"});
}

TEST_F(ErrorReportTest, TheNextEvaluationStartsClean) {
    EXPECT_EQ(ErrorOf("1 +"), "Syntax Error");
    EXPECT_EQ(ValueOf("1 + 1"), 2.0);
    EXPECT_EQ(ErrorOf("(1"), ") expected");
    EXPECT_EQ(Run("\n\n1 +", "Second").messages, std::vector<std::string>{"Second(line 3): Syntax Error"});
    EXPECT_EQ(Run("2 +", "Third").messages, std::vector<std::string>{"Third(line 1): Syntax Error"});
}

TEST_F(ErrorReportTest, TheLineIsWhereTheLexerStands) {
    EXPECT_EQ(Run("1 +\n2 +\n#").messages, std::vector<std::string>{"Test(line 3): Syntax Error"});
    EXPECT_EQ(Run("\n'comment\n#").messages, std::vector<std::string>{"Test(line 3): Syntax Error"});
    // The missing operand is noticed at the end, after both line feeds.
    EXPECT_EQ(Run("1 +\n\n").messages, std::vector<std::string>{"Test(line 3): Syntax Error"});
    EXPECT_EQ(Run("\"ab\ncd\"").messages, std::vector<std::string>{"Test(line 1): Unterminated string"});
}

// Records the engine's error hook and reports a silent error on demand.
class HookedEngine : public ExpressionEngine {
public:
    using ExpressionEngine::ExpressionEngine;
    int errors = 0;

    void ReportSilently() {
        errorFlag = 0;
        ReportError(17);
    }
    bool ErrorSet() const { return errorFlag != 0; }
    TokenKind CurrentKind() const { return current.kind; }

protected:
    void OnError() override { ++errors; }
};

TEST(ErrorHook, IsCalledOncePerFailedEvaluation) {
    RecordingMessages messages;
    HookedEngine engine(messages);
    double r = 0.0;
    EXPECT_FALSE(engine.Evaluate("(1#", "Test", &r));
    EXPECT_EQ(engine.errors, 1);
    EXPECT_TRUE(engine.Evaluate("1", "Test", &r));
    EXPECT_EQ(engine.errors, 1);
    EXPECT_EQ(messages.Take().size(), 1U);
}

TEST(ErrorHook, CodeSeventeenIsRecordedButShowsNothing) {
    RecordingMessages messages;
    HookedEngine engine(messages);
    engine.ReportSilently();
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_TRUE(engine.ErrorSet());
    EXPECT_EQ(engine.CurrentKind(), TokenKind::None);
    EXPECT_EQ(engine.errors, 1);
}

// A host may evaluate again while an error message is on screen; each
// evaluation keeps its own text and state.
class ReentrantMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string& text, MessageButtons, MessageIcon) override {
        shown.push_back(text);
        if (engine != nullptr && shown.size() == 1) {
            innerSucceeded = engine->Evaluate(std::string("2 * 21"), "Inner", &innerResult);
            innerFailed = !engine->Evaluate(std::string("(3"), "Inner", &innerResult);
        }
        return MessageAnswer::Ok;
    }
    ExpressionEngine* engine = nullptr;
    std::vector<std::string> shown;
    bool innerSucceeded = false;
    bool innerFailed = false;
    double innerResult = 0.0;
};

TEST(ErrorReport, EvaluatingWhileAMessageIsShownKeepsBothEvaluationsApart) {
    ReentrantMessages messages;
    ExpressionEngine engine(messages);
    messages.engine = &engine;
    double r = -1.0;
    EXPECT_FALSE(engine.Evaluate("1 + # + 2 + 3", "Outer", &r));
    EXPECT_EQ(r, -1.0);
    EXPECT_TRUE(messages.innerSucceeded);
    EXPECT_TRUE(messages.innerFailed);
    EXPECT_EQ(messages.innerResult, 42.0);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Outer(line 1): Syntax Error",
                                                        "Inner(line 1): ) expected"}));
}

TEST_F(ErrorReportTest, DeepNestingIsRefusedForItsDepthAndNotACrash) {
    auto repeat = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const std::string syntaxError = "Expression nested too deeply (more than 256 levels).";
    EXPECT_EQ(ErrorOf(repeat("(", 100000)), syntaxError);
    EXPECT_EQ(ErrorOf(repeat("(", 100000) + "1" + repeat(")", 100000)), syntaxError);
    EXPECT_EQ(ErrorOf(repeat("sqrt(", 100000) + "1" + repeat(")", 100000)), syntaxError);
    EXPECT_EQ(ErrorOf(repeat("-(", 100000) + "1" + repeat(")", 100000)), syntaxError);
    EXPECT_EQ(ErrorOf(repeat("!(", 100000) + "1" + repeat(")", 100000)), syntaxError);
    EXPECT_EQ(ErrorOf(repeat("abs(-", 100000) + "1" + repeat(")", 100000)), syntaxError);
    EXPECT_EQ(ErrorOf(repeat("2^(", 100000) + "1" + repeat(")", 100000)), syntaxError);
    EXPECT_EQ(ErrorOf(repeat("left(\"a\",", 100000) + "1" + repeat(")", 100000)), syntaxError);

    // Nesting that real factors use, and far more, still evaluates: the
    // whole text counts as one level, each parenthesis as one more.
    const int depth = ExpressionEngine::maxNesting - 1;
    EXPECT_EQ(ValueOf(repeat("(", depth) + "1" + repeat(")", depth)), 1.0);
    EXPECT_EQ(ValueOf(repeat("-(", depth) + "1" + repeat(")", depth)), -1.0);
    EXPECT_EQ(ErrorOf(repeat("(", depth + 1) + "1" + repeat(")", depth + 1)), syntaxError);
    EXPECT_EQ(ValueOf(repeat("sqrt(", 127) + "1" + repeat(")", 127)), 1.0);
    EXPECT_EQ(ValueOf(repeat("abs(", 127) + "-1" + repeat(")", 127)), 1.0);
}

}  // namespace
}  // namespace kestu::test
