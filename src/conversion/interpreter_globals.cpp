// Start-up definition of the interpreter globals.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/interpreter_globals.h"

namespace kestu {

InterpreterGlobals DefineInterpreterGlobals(ExpressionEngine& engine) {
    // One source record serves all three: the engine copies it, so changing
    // its real between the definitions gives PI its own value.
    Variable source;
    source.type = ValueType::Real;
    source.realValue = 1.0;
    source.readOnly = 1;
    source.fixedType = 0;

    InterpreterGlobals globals;
    globals.base = engine.DefineVariable("base", source);
    globals.input = engine.DefineVariable("input", source);
    source.realValue = 3.141592653589793;
    globals.pi = engine.DefineVariable("pi", source);
    globals.baseValue = &globals.base->realValue;
    globals.inputValue = &globals.input->realValue;
    return globals;
}

}  // namespace kestu
