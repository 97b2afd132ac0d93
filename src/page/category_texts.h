// The name and description of a category in the language the program shows.
#pragma once

#include <QString>

namespace kestu {

class CategoryPage;

// The shipped categories' names and descriptions come translated (context
// "categories" of the translation files); a category the user made or
// renamed has no translation and shows as it is stored. Only shown: the
// database, the settings and every file keep the stored English text.
QString TranslatedCategoryName(const CategoryPage& category);
QString TranslatedDescription(const CategoryPage& category);

}  // namespace kestu
