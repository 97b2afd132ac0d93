// Opens the Categories and Units dialogs for the main window's commands.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/editor_commands.h"

#include "editors/categories_editor.h"
#include "editors/units_editor.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"

namespace kestu {

void RunCategoriesEditor(CategorySheetWidget& sheet, MessageDisplay& messages,
                         const std::string& userAdditionsFile, QWidget* parent) {
    CategoriesEditor editor(sheet, messages, userAdditionsFile, parent);
    editor.exec();
}

void RunUnitsEditor(CategorySheetWidget& sheet, UnitConverter& converter, ExpressionEngine& engine,
                    MessageDisplay& messages, QWidget* parent) {
    CategoryPageWidget* page = sheet.ActivePage();
    if (page == nullptr) return;
    UnitsEditor editor(page->Category(), page, converter, engine, messages, parent);
    editor.exec();
}

}  // namespace kestu
