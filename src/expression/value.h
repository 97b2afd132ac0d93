// Tagged values and variable records of the expression interpreter.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace kestu {

// Stored in 8 bits; the numbers are part of the language's definition.
enum class ValueType : std::int8_t { None = 0, Integer = 1, Real = 2, String = 3 };

struct Variable;

// What every parsing routine returns. Only the payload named by `type` is
// meaningful; the others keep whatever they last held.
struct Value {
    ValueType type = ValueType::None;
    std::int32_t intValue = 0;
    double realValue = 0.0;
    std::string stringValue;
    std::int32_t isReference = 0;   // 1 when read from a variable, or derived from one
    std::string name;               // upper-cased name of the referenced variable
    Variable* variable = nullptr;   // not owned; meaningful when isReference is 1
};

// A named global of the interpreter. Records are owned by the engine and
// never move while it lives, so hosts may keep pointers to them.
struct Variable {
    ValueType type = ValueType::String;
    std::int32_t intValue = 0;
    double realValue = 0.0;
    std::string stringValue;
    std::int32_t readOnly = 0;
    std::int32_t fixedType = 0;
};

}  // namespace kestu
