// The name and description of a category in the language the program shows.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QString>

namespace kestu {

class CategoryPage;

// The shipped categories' names and descriptions come translated (context
// "categories" of the translation files); a category the user made or
// renamed has no translation and shows as it is stored. Only shown: the
// database, the settings and every file keep the stored English text.
QString TranslatedCategoryName(const CategoryPage& category);
QString TranslatedDescription(const CategoryPage& category);
// The same for a category known only by its stored name (a remembered pair).
QString TranslatedCategoryName(const std::string& storedName);

}  // namespace kestu
