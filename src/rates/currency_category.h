// The Currency category, made in memory from the rates and the currency table.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "database/category_page.h"
#include "database/category_sheet.h"
#include "rates/currency_table.h"
#include "rates/rate_table.h"

namespace kestu {

inline constexpr const char* currencyCategoryName = "Currency";

// The category: the euro as its base and one unit per rate, each named by
// the table (or by its code when the table lacks it), abbreviated " CODE",
// in the system of its region ("Other" when unknown) and shown with its minor unit's decimals.
// Its description is the rates' description line and, for old rates, their
// age. Marked `generated`, so that no database file ever stores it.
std::unique_ptr<CategoryPage> MakeCurrencyCategory(const RateTable& rates, const CurrencyTable& currencies,
                                                   DayNumber today);

enum class CurrencyPlacement {
    Added,            // the generated category is in the sheet
    UserCategoryWins, // the sheet already has a category of that name, which stays
};

// Puts the generated category into the sheet in name order, replacing the
// one generated before. A category named "Currency" from the database files
// stays and the generated one is left out.
CurrencyPlacement PlaceCurrencyCategory(CategorySheet& sheet, std::unique_ptr<CategoryPage> category);

// The generated category of the sheet, or nullptr.
CategoryPage* GeneratedCurrencyCategory(const CategorySheet& sheet);

// The note shown when a user category keeps the generated one out.
std::string UserCurrencyCategoryNote();

}  // namespace kestu
