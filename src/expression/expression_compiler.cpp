// Reads an arithmetic text once into steps that later evaluations run.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/expression_engine.h"

namespace kestu {
namespace {

using Operation = CompiledExpression::Operation;


// Longer texts are evaluated by the interpreter each time: keeping them
// would let a hostile factor hold memory. Factor and temperature texts are
// far shorter.
constexpr std::size_t maxCompiledLength = 256;
// Past this many kept texts the store starts again empty.
constexpr std::size_t maxCompiledTexts = 1024;
// Parentheses deeper than this are left to the interpreter and its limit.
constexpr int maxCompiledNesting = 16;

}  // namespace

const CompiledExpression* ExpressionEngine::CompiledFor(const std::string& text) {
    if (!keepCompiled_ || text.empty() || text.size() > maxCompiledLength) return nullptr;
    RecentText& recent = recent_[(text.size() + static_cast<unsigned char>(text.back())) % recentTexts];
    CompiledEntry* entry = nullptr;
    if (recent.text != nullptr && *recent.text == text) {
        entry = recent.entry;
    } else {
        auto found = compiled_.find(text);
        if (found == compiled_.end()) {
            if (compiled_.size() >= maxCompiledTexts) {
                compiled_.clear();
                for (RecentText& kept : recent_) kept = RecentText{};
            }
            found = compiled_.emplace(text, CompiledEntry{Compile(text), variablesAdded_}).first;
        }
        recent = RecentText{&found->first, &found->second};
        entry = &found->second;
    }
    if (!entry->program && entry->variablesAdded != variablesAdded_) {
        entry->program = Compile(text);
        entry->variablesAdded = variablesAdded_;
    }
    return entry->program ? &*entry->program : nullptr;
}

bool ExpressionEngine::EvaluateKept(const std::string& text, double* result) {
    // Compiling reads with a lexer of its own, so an evaluation waiting on
    // its message loses nothing to it.
    return RunKept(text, result);
}

bool ExpressionEngine::RunKept(const std::string& text, double* result) {
    const CompiledExpression* program = CompiledFor(text);
    if (program == nullptr) return false;
    const std::optional<double> value = program->Run();
    if (!value) return false;
    if (result != nullptr) *result = *value;
    return true;
}

// Reads one arithmetic text into steps with a lexer and a lookahead token
// of its own, so that compiling never touches the engine's reading state.
// The grammar is the interpreter's (see parser.cpp) without the
// comparisons, the assignment, the remainder, "!", strings and calls: a
// text using them, or reaching a token the steps do not know, is refused as
// a whole and left to the interpreter.
class ExpressionCompiler {
public:
    explicit ExpressionCompiler(ExpressionEngine& engine) : engine_(engine) {}

    std::optional<CompiledExpression> Compile(const std::string& text) {
        lexer_.Start(text.c_str());
        Next();
        const bool complete = Sum(0) && token_.kind == TokenKind::End && program_.Complete();
        if (!complete) return std::nullopt;
        return std::move(program_);
    }

private:
    // A fault of the lexer leaves a token that no rule accepts.
    void Next() {
        lexer_.Next(token_);
        if (lexer_.fault != 0) token_.kind = TokenKind::None;
    }

    bool At(Operator code) const { return token_.kind == TokenKind::Delimiter && token_.code == code; }

    // sum -> term { ( '+' | '-' ) term }
    bool Sum(int depth) {
        if (!Term(depth)) return false;
        while (At(Operator::Add) || At(Operator::Subtract)) {
            const Operation operation = token_.code == Operator::Add ? Operation::Add : Operation::Subtract;
            Next();
            if (!Term(depth) || !program_.Apply(operation)) return false;
        }
        return true;
    }

    // term -> unary { ( '*' | '/' ) unary }
    bool Term(int depth) {
        if (!Unary(depth)) return false;
        while (At(Operator::Multiply) || At(Operator::Divide)) {
            const Operation operation = token_.code == Operator::Multiply ? Operation::Multiply : Operation::Divide;
            Next();
            if (!Unary(depth) || !program_.Apply(operation)) return false;
        }
        return true;
    }

    // unary -> [ '-' ] power: the minus applies to the whole power, "-2^2" is -4.
    bool Unary(int depth) {
        if (!At(Operator::Subtract)) return Power(depth);
        Next();
        return Power(depth) && program_.Apply(Operation::Negate);
    }

    // power -> primary { '^' primary }
    bool Power(int depth) {
        if (!Primary(depth)) return false;
        while (At(Operator::Power)) {
            Next();
            if (!Primary(depth) || !program_.Apply(Operation::Power)) return false;
        }
        return true;
    }

    // primary -> '(' sum ')' | number | variable
    bool Primary(int depth) {
        switch (token_.kind) {
        case TokenKind::Delimiter:
            if (token_.code != Operator::Open || depth >= maxCompiledNesting) return false;
            Next();
            if (!Sum(depth + 1) || !At(Operator::Close)) return false;
            Next();
            return true;
        case TokenKind::IntegerLiteral:
            if (!program_.PushInteger(token_.intValue)) return false;
            Next();
            return true;
        case TokenKind::RealLiteral:
            if (!program_.PushReal(token_.realValue)) return false;
            Next();
            return true;
        case TokenKind::Identifier: {
            // The interpreter calls a built-in of that name before it looks
            // for a variable; a call is refused here.
            if (engine_.builtins.count(token_.name) != 0) return false;
            const Variable* variable = engine_.FindVariable(token_.name);
            if (variable == nullptr || !program_.PushVariable(variable)) return false;
            Next();
            return true;
        }
        default:
            return false;
        }
    }

    ExpressionEngine& engine_;
    Lexer lexer_;
    Token token_;
    CompiledExpression program_;
};

std::optional<CompiledExpression> ExpressionEngine::Compile(const std::string& text) {
    return ExpressionCompiler(*this).Compile(text);
}

}  // namespace kestu
