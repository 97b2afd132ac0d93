// The editors as the main window's Categories and Units commands open them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace kestu {

class CategorySheetWidget;
class ExpressionEngine;
class MessageDisplay;
class UnitConverter;

// Runs the Categories dialog modally on the sheet's categories.
// `userAdditionsFile` is the "User Additions" setting, which decides
// whether the main data file's categories may be changed.
void RunCategoriesEditor(CategorySheetWidget& sheet, MessageDisplay& messages,
                         const std::string& userAdditionsFile, QWidget* parent);

// Runs the Units dialog modally on the category of the sheet's active page;
// nothing happens when the sheet has no page.
void RunUnitsEditor(CategorySheetWidget& sheet, UnitConverter& converter, ExpressionEngine& engine,
                    MessageDisplay& messages, QWidget* parent);

}  // namespace kestu
