// Builds the Currency category from a rate table and places it among the loaded categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/currency_category.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int userCategoryNoteString = 458;
constexpr int euroDescriptionString = 460;
constexpr int rateDescriptionString = 461;
// The System/Group of the currencies the table does not know.
constexpr const char* otherCurrencies = "Other";

// A rate written so that it reads back as the same double.
std::string ExactText(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

Unit& AddCurrency(CategoryPage& category, const std::string& code, const CurrencyTable& currencies) {
    Unit& unit = *category.AddUnit();
    const auto known = currencies.find(code);
    if (known != currencies.end()) {
        unit.names = known->second.name;
        unit.systems = known->second.region;
        unit.fixedDecimals = known->second.minorUnits;
    } else {
        // A code the table lacks is its own name; its minor unit is not
        // known, so it is shown with the significant digits.
        unit.names = code;
        unit.systems = otherCurrencies;
    }
    unit.abbreviations = " " + code;
    return unit;
}

}  // namespace

std::unique_ptr<CategoryPage> MakeCurrencyCategory(const RateTable& rates, const CurrencyTable& currencies,
                                                   DayNumber today) {
    auto category = std::make_unique<CategoryPage>();
    category->name = currencyCategoryName;
    category->generated = 1;
    category->description = RatesDescription(rates);
    if (const std::string age = AgeNote(rates, today); !age.empty()) category->description += " (" + age + ")";

    Unit& euro = AddCurrency(*category, "EUR", currencies);
    euro.factor = "1";
    euro.isBase = 1;
    euro.description = StringText(euroDescriptionString);
    for (const CurrencyRate& rate : rates.rates) {
        Unit& unit = AddCurrency(*category, rate.code, currencies);
        // One unit of the currency is 1/rate euros.
        unit.factor = "1/" + ExactText(rate.perEuro);
        std::string description = StringText(rateDescriptionString);
        for (const auto& [marker, value] : {std::pair<const char*, std::string>{"%1", ExactText(rate.perEuro)},
                                            {"%2", rate.code}, {"%3", rates.date}})
            if (const std::size_t at = description.find(marker); at != std::string::npos)
                description.replace(at, 2, value);
        unit.description = std::move(description);
    }
    // The lists show the currencies by name, the euro among them.
    std::stable_sort(category->units.begin(), category->units.end(), [](const auto& left, const auto& right) {
        return std::lexicographical_compare(left->names.begin(), left->names.end(), right->names.begin(),
                                            right->names.end(), [](char a, char b) {
                                                return std::tolower(static_cast<unsigned char>(a)) <
                                                       std::tolower(static_cast<unsigned char>(b));
                                            });
    });
    for (std::size_t i = 0; i < category->units.size(); ++i)
        category->units[i]->categoryIndex = static_cast<std::int32_t>(i);
    return category;
}

CategoryPage* GeneratedCurrencyCategory(const CategorySheet& sheet) {
    for (const auto& page : sheet.pages)
        if (page->generated != 0 && page->name == currencyCategoryName) return page.get();
    return nullptr;
}

CurrencyPlacement PlaceCurrencyCategory(CategorySheet& sheet, std::unique_ptr<CategoryPage> category) {
    for (auto it = sheet.pages.begin(); it != sheet.pages.end(); ++it) {
        if ((*it)->name != currencyCategoryName) continue;
        if ((*it)->generated == 0) return CurrencyPlacement::UserCategoryWins;
        sheet.pages.erase(it);
        break;
    }
    sheet.InsertCategory(std::move(category));
    return CurrencyPlacement::Added;
}

std::string UserCurrencyCategoryNote() { return StringText(userCategoryNoteString); }

}  // namespace kestu
