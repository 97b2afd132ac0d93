// The engine, interpreter globals and converter that fuzz targets and benchmarks build alike.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "expression/expression_engine.h"
#include "platform/message_display.h"

namespace kestu::test {

// Answers every box with OK and shows it nowhere.
class QuietMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string&, MessageButtons, MessageIcon) override {
        return MessageAnswer::Ok;
    }
};

// Answers every box with OK or No and counts them, so that a caller can tell
// whether a path reported anything.
class CountingMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string&, MessageButtons buttons, MessageIcon) override {
        ++count;
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    int count = 0;
};

// One engine with the globals the converter reads and writes, and the
// converter on it, in the order each needs the one before; the members are
// declared in that order so that construction follows it.
template <class Messages>
struct ConverterHarness {
    Messages messages;
    ExpressionEngine engine{messages};
    InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    FormatOptions options;
    UnitConverter converter{engine, messages, options, globals};
};

// Appends a unit with the fields these programs set to `page`.
inline Unit* AddUnit(CategoryPage& page, const char* names, const char* factor, const char* abbreviations,
                     const char* subunits = "", const char* superunits = "") {
    Unit* unit = page.AddUnit();
    unit->names = names;
    unit->factor = factor;
    unit->abbreviations = abbreviations;
    unit->subunits = subunits;
    unit->superunits = superunits;
    return unit;
}

}  // namespace kestu::test
