// Looks the shipped categories' texts up in the installed translation.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/category_texts.h"

#include <QCoreApplication>

#include "database/category_page.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

// The Currency category is made in memory from the rates (src/rates), not
// read from data/, so its name is listed here for lupdate.
[[maybe_unused]] const char* const generatedCategoryNames[] = {QT_TRANSLATE_NOOP("categories", "Currency")};

QString Translated(const std::string& text) {
    // An empty text has no translation; Qt would answer with the file's header.
    if (text.empty()) return {};
    return QCoreApplication::translate("categories", text.c_str());
}

}  // namespace

QString TranslatedCategoryName(const CategoryPage& category) { return Translated(category.name); }

QString TranslatedCategoryName(const std::string& storedName) { return Translated(storedName); }

QString TranslatedDescription(const CategoryPage& category) { return Translated(category.description); }

}  // namespace kestu
