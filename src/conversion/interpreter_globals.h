// The interpreter variables BASE, INPUT and PI that every conversion goes through.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expression/expression_engine.h"
#include "expression/value.h"

namespace kestu {

// The stored records of the three globals and the reals of BASE and INPUT.
// The engine never moves its records, so these stay valid for its life.
struct InterpreterGlobals {
    Variable* base = nullptr;
    Variable* input = nullptr;
    Variable* pi = nullptr;
    double* baseValue = nullptr;
    double* inputValue = nullptr;
};

// Defines "base" and "input" (real 1.0) and "pi" (3.141592653589793), all
// read-only for expressions, and returns where they are stored.
InterpreterGlobals DefineInterpreterGlobals(ExpressionEngine& engine);

}  // namespace kestu
