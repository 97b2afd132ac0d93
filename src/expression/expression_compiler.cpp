// Reads an arithmetic text once into steps that later evaluations run.
#include "expression/expression_engine.h"

namespace kestu {
namespace {

using Operation = CompiledExpression::Operation;

// Operator codes of the delimiters the steps know: their characters.
constexpr int addCode = '+';
constexpr int subtractCode = '-';
constexpr int multiplyCode = '*';
constexpr int divideCode = '/';
constexpr int powerCode = '^';
constexpr int openCode = '(';
constexpr int closeCode = ')';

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
    // An evaluation waiting on its message owns the reading state that
    // compiling uses; Evaluate saves it first.
    return !evaluating_ && RunKept(text, result);
}

bool ExpressionEngine::RunKept(const std::string& text, double* result) {
    const CompiledExpression* program = CompiledFor(text);
    if (program == nullptr) return false;
    const std::optional<double> value = program->Run();
    if (!value) return false;
    if (result != nullptr) *result = *value;
    return true;
}

// The grammar below is the interpreter's (see parser.cpp) without the
// comparisons, the assignment, the remainder and "!": a text using them,
// or reaching a token the steps do not know, is refused as a whole.
std::optional<CompiledExpression> ExpressionEngine::Compile(const std::string& text) {
    compiling_ = true;
    errorFlag = 0;
    line = 0;
    position = text.c_str();
    CompiledExpression program;
    NextToken();
    const bool complete =
        CompileSum(program, 0) && errorFlag == 0 && current.kind == TokenKind::End && program.Complete();
    compiling_ = false;
    errorFlag = 0;
    position = nullptr;
    if (!complete) return std::nullopt;
    return program;
}

// sum -> term { ( '+' | '-' ) term }
bool ExpressionEngine::CompileSum(CompiledExpression& program, int depth) {
    if (!CompileTerm(program, depth)) return false;
    while (IsDelimiter(addCode) || IsDelimiter(subtractCode)) {
        const Operation operation = current.code == addCode ? Operation::Add : Operation::Subtract;
        NextToken();
        if (!CompileTerm(program, depth) || !program.Apply(operation)) return false;
    }
    return true;
}

// term -> unary { ( '*' | '/' ) unary }
bool ExpressionEngine::CompileTerm(CompiledExpression& program, int depth) {
    if (!CompileUnary(program, depth)) return false;
    while (IsDelimiter(multiplyCode) || IsDelimiter(divideCode)) {
        const Operation operation = current.code == multiplyCode ? Operation::Multiply : Operation::Divide;
        NextToken();
        if (!CompileUnary(program, depth) || !program.Apply(operation)) return false;
    }
    return true;
}

// unary -> [ '-' ] power: the minus applies to the whole power, "-2^2" is -4.
bool ExpressionEngine::CompileUnary(CompiledExpression& program, int depth) {
    if (!IsDelimiter(subtractCode)) return CompilePower(program, depth);
    NextToken();
    return CompilePower(program, depth) && program.Apply(Operation::Negate);
}

// power -> primary { '^' primary }
bool ExpressionEngine::CompilePower(CompiledExpression& program, int depth) {
    if (!CompilePrimary(program, depth)) return false;
    while (IsDelimiter(powerCode)) {
        NextToken();
        if (!CompilePrimary(program, depth) || !program.Apply(Operation::Power)) return false;
    }
    return true;
}

// primary -> '(' sum ')' | number | variable
bool ExpressionEngine::CompilePrimary(CompiledExpression& program, int depth) {
    switch (current.kind) {
    case TokenKind::Delimiter:
        if (current.code != openCode || depth >= maxCompiledNesting) return false;
        NextToken();
        if (!CompileSum(program, depth + 1) || !IsDelimiter(closeCode)) return false;
        NextToken();
        return true;
    case TokenKind::IntegerLiteral:
        if (!program.PushInteger(current.intValue)) return false;
        NextToken();
        return true;
    case TokenKind::RealLiteral:
        if (!program.PushReal(current.realValue)) return false;
        NextToken();
        return true;
    case TokenKind::Identifier: {
        const Variable* variable = FindVariable(current.name);
        if (variable == nullptr || !program.PushVariable(variable)) return false;
        NextToken();
        return true;
    }
    default:
        return false;
    }
}

}  // namespace kestu
