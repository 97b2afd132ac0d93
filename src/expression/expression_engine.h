// The expression interpreter: variables, lexer, recursive-descent evaluator,
// built-in functions and error reporting.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "expression/compiled_expression.h"
#include "expression/lexer.h"
#include "expression/token.h"
#include "expression/value.h"

namespace kestu {

class MessageDisplay;

// Hashes the names of the variables table. Every expression reads its
// variables by name, and for names of a few letters FNV-1a over the bytes
// costs a fraction of the general-purpose string hash. Transparent, so that
// a name can be looked up as a std::string_view without building a string.
struct VariableNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
        return static_cast<std::size_t>(hash);
    }
};

// Evaluates one expression text to a real. Errors are shown through the
// MessageDisplay the engine is given: only the first error of an
// evaluation is shown, and it ends the evaluation.
class ExpressionEngine {
public:
    explicit ExpressionEngine(MessageDisplay& messages);
    virtual ~ExpressionEngine();
    ExpressionEngine(const ExpressionEngine&) = delete;
    ExpressionEngine& operator=(const ExpressionEngine&) = delete;

    // Defines or updates the variable stored under the upper-cased name and
    // returns the stored record, which keeps its address for the engine's life.
    Variable* DefineVariable(const std::string& name, const Variable& source);
    // The record stored under the upper-cased name, or nullptr.
    Variable* LookupVariable(const std::string& name);

    // Evaluates `text` (read up to its end or a NUL); `sourceName` heads
    // error messages. Stores the result at `result` only on success, after
    // the whole evaluation, so `result` may point into a variable the text
    // reads. Returns true on success; false after a message has been shown.
    bool Evaluate(const std::string& text, const std::string& sourceName, double* result);

    // Arithmetic texts (numbers, variables, + - * / ^ and parentheses) are
    // read once and kept as steps, which later evaluations of the same text
    // run with the same result; `false` evaluates every text by reading it
    // (the reference the kept steps are compared with).
    void KeepCompiledTexts(bool keep) {
        keepCompiled_ = keep;
        if (!keep) {
            compiled_.clear();
            for (RecentText& recent : recent_) recent = RecentText{};
        }
    }

    // Evaluates `text` from its kept steps when it has them and they give
    // an answer: true with the result stored. False, with nothing shown or
    // stored, for every other text, which Evaluate then reads. A host that
    // builds the source name for each evaluation tries this first.
    bool EvaluateKept(const std::string& text, double* result);

    // Converts `value` in place; returns false (and changes nothing) when the
    // conversion is not defined.
    static bool ConvertValue(Value& value, ValueType target);
    // Brings both operands to a common type in place and returns that type.
    static ValueType BalanceTypes(Value& a, Value& b);

    // The error text of a code, without the "%s(line %i): " prefix.
    static const char* ErrorText(int code);

    // Nesting deeper than this (parentheses, prefixes, built-in calls inside
    // each other) is reported as a syntax error instead of exhausting the stack.
    static constexpr int maxNesting = 256;
    // The error code of an expression nested deeper than maxNesting.
    static constexpr int tooDeepError = 100;

protected:
    // Extension points for a derived engine. The base does nothing.
    virtual int OverrideBuiltin(int builtin, Token& result);
    virtual void OnError();

    void ReportError(int code);
    // Reads the next token of the text into `current`, calling a built-in
    // whose name it reads: the parser sees only the call's result.
    void NextToken();

    // Engine state, in the order of its definition.
    std::int32_t errorFlag = 0;
    Lexer lexer;  // the read position and line of the text being evaluated
    std::string sourceName;
    Token current;
    Value emptyValue;
    Token emptyToken;
    std::unordered_map<std::string, std::unique_ptr<Variable>, VariableNameHash, std::equal_to<>> variables;
    std::unordered_map<std::string, int> builtins;

private:
    // One evaluation on the engine's fields, which Evaluate saves around it
    // when it is entered again from a message shown by an outer evaluation.
    bool EvaluateText(const std::string& text, const std::string& name, double* result);
    // Evaluate entered again while an outer evaluation waits on its message.
    bool EvaluateNested(const std::string& text, const std::string& name, double* result);

    // Built-in functions.
    Token CallBuiltin(int builtin);
    void ComputeBuiltin(int builtin, Token& result);
    void ComputeStringBuiltin(int builtin, Token& result);
    bool ReadIntegerArgument(std::int32_t& number);
    bool ExpectComma();
    static void FillBuiltins(std::unordered_map<std::string, int>& table);

    // Parser and evaluator.
    Value ParseExpression();
    Value ParseAssignment();
    Value ParseEquality();
    Value ParseRelational();
    Value ParseAdditive();
    Value ParseTerm();
    Value ParseUnary();
    Value ParsePrefixed();
    Value ParsePower();
    Value ParsePrimary();
    Value Assign(Value& left, Value& right);
    bool ApplyOperator(Operator code, Value& left, Value& right);
    bool IsDelimiter(Operator code) const;

    // The record under a name that is already upper-cased.
    Variable* FindVariable(std::string_view upperName);

    // The steps of an arithmetic text, read once and kept; nullptr for a
    // text that needs the interpreter (a call, a comparison, an assignment,
    // a string, an unknown name, an error, or a text too long to keep).
    const CompiledExpression* CompiledFor(const std::string& text);
    // The kept steps' answer for `text`, stored at `result`; false when the
    // text has no steps or they leave it to the interpreter.
    bool RunKept(const std::string& text, double* result);
    std::optional<CompiledExpression> Compile(const std::string& text);
    // Reads arithmetic texts into steps with a lexer of its own, looking up
    // the engine's variables.
    friend class ExpressionCompiler;

    // Counts one level of nesting for as long as it lives, so that every
    // path of recursion (parentheses, arguments, built-ins inside built-ins)
    // is bounded by maxNesting.
    class NestingGuard {
    public:
        explicit NestingGuard(ExpressionEngine& engine);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;
        bool TooDeep() const { return tooDeep_; }

    private:
        ExpressionEngine& engine_;
        bool tooDeep_;
    };

    MessageDisplay& messages_;
    int nesting_ = 0;
    bool evaluating_ = false;
    std::uint32_t randomState_ = 1;
    // The first letters of the built-in names, one bit each from A: a name
    // starting otherwise is no call, which spares most variable names the
    // search through `builtins`.
    std::uint32_t builtinInitials_ = 0;

    bool keepCompiled_ = true;
    // Counts the variables defined: a text refused for an unknown name is
    // compiled again once a variable has been added.
    std::uint32_t variablesAdded_ = 0;
    struct CompiledEntry {
        std::optional<CompiledExpression> program;
        std::uint32_t variablesAdded = 0;
    };
    std::unordered_map<std::string, CompiledEntry, VariableNameHash, std::equal_to<>> compiled_;
    // The entries found last, a few texts by their length and last byte:
    // a conversion evaluates the same two or three texts again and again,
    // and comparing a text is cheaper than hashing it.
    struct RecentText {
        const std::string* text = nullptr;
        CompiledEntry* entry = nullptr;
    };
    static constexpr std::size_t recentTexts = 8;
    RecentText recent_[recentTexts];
};

}  // namespace kestu
