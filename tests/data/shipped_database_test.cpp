// Checks the shipped units database as a whole: structure, names, systems, icons, factors and expressions.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "database/windows1252.h"
#include "shipped_database.h"

namespace kestu::test {
namespace {

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A double as text that reads back as the same double.
std::string ExactText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

TEST_F(ShippedDatabaseTest, HoldsAtLeastSixtyCategoriesAndFifteenHundredUnits) {
    std::size_t units = 0;
    for (const auto& category : categories) units += category->units.size();
    EXPECT_GE(categories.size(), 60u);
    EXPECT_GE(units, 1500u);
}

TEST_F(ShippedDatabaseTest, CategoryNamesAreUnique) {
    std::set<std::string> seen;
    for (const auto& category : categories)
        EXPECT_TRUE(seen.insert(category->name).second) << "category twice: " << category->name;
}

TEST_F(ShippedDatabaseTest, EveryCategoryHasExactlyOneBaseUnitOfFactorOne) {
    for (const auto& category : categories) {
        std::vector<const Unit*> bases;
        for (const auto& unit : category->units)
            if (unit->isBase) bases.push_back(unit.get());
        EXPECT_EQ(bases.size(), 1u) << category->name << " has " << bases.size() << " base units";
        if (bases.empty()) continue;
        const Unit& base = *bases.front();
        if (base.numeric && !base.useExpressions) {
            EXPECT_EQ(base.factor, "1") << Where(*category, base);
            EXPECT_EQ(converter.GetFactorValue(base), 1.0) << Where(*category, base);
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShippedDatabaseTest, EveryCategoryHasADescriptionAndAnIconOfItsOwn) {
    namespace fs = std::filesystem;
    const fs::path iconFolder = fs::path(SourceDirectory()) / "resources" / "icons" / "categories";
    std::map<int, std::string> owners;
    for (const auto& category : categories) {
        EXPECT_FALSE(Trimmed(category->description).empty()) << category->name << ": no description";
        EXPECT_EQ(category->iconFile, builtinIconFile) << category->name;
        const int index = category->iconIndex;
        auto [owner, fresh] = owners.emplace(index, category->name);
        EXPECT_TRUE(fresh) << category->name << " shares icon " << index << " with " << owner->second;
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%03d-", index);
        bool found = false;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(iconFolder, error)) {
            const std::string file = entry.path().filename().string();
            if (file.rfind(prefix, 0) == 0 && entry.path().extension() == ".svg") found = true;
        }
        EXPECT_TRUE(found) << category->name << ": no " << prefix << "*.svg in " << iconFolder;
    }
}

TEST_F(ShippedDatabaseTest, EveryUnitHasANameADescriptionAndSystemsFromTheList) {
    std::set<std::string> allowed;
    for (const std::string& line : ReadLines(SourceDirectory() + "/data/systems.txt")) {
        const std::string name = Trimmed(line);
        if (!name.empty() && name[0] != '#') allowed.insert(name);
    }
    ASSERT_FALSE(allowed.empty()) << "data/systems.txt is missing or empty";
    for (const auto& category : categories) {
        for (const auto& unit : category->units) {
            EXPECT_FALSE(Trimmed(unit->names).empty()) << category->name << ": a unit without a name";
            EXPECT_FALSE(Trimmed(unit->description).empty()) << Where(*category, *unit) << ": no description";
            const std::vector<std::string> systems = Pieces(unit->systems);
            EXPECT_FALSE(systems.empty()) << Where(*category, *unit) << ": no system";
            for (const std::string& system : systems)
                EXPECT_TRUE(allowed.count(system)) << Where(*category, *unit) << ": system '" << system
                                                   << "' is not in data/systems.txt";
        }
    }
}

TEST_F(ShippedDatabaseTest, NoTwoUnitsOfACategoryShareANamePiece) {
    // Two units answering to the same piece make the second unreachable by
    // that name; a qualifier in brackets is what tells such units apart.
    for (const auto& category : categories) {
        std::map<std::string, const Unit*> owner;
        for (const auto& unit : category->units) {
            std::set<std::string> own;
            for (const std::string& piece : Pieces(unit->names)) {
                EXPECT_FALSE(Trimmed(piece).empty()) << Where(*category, *unit) << ": empty name piece";
                EXPECT_EQ(piece, Trimmed(piece)) << Where(*category, *unit) << ": blanks around '" << piece << "'";
                if (!own.insert(piece).second) continue;
                auto [it, fresh] = owner.emplace(piece, unit.get());
                EXPECT_TRUE(fresh) << category->name << ": '" << piece << "' names both '" << it->second->names
                                   << "' and '" << unit->names << "'";
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, NoTwoUnitsOfACategoryShareAnAbbreviation) {
    // An abbreviation is looked up with and without the "@" that places the
    // number, so " MB" and "@ MB" are one symbol; within one category a
    // shared symbol would send the second unit's readers to the first.
    for (const auto& category : categories) {
        std::map<std::string, const Unit*> owner;
        for (const auto& unit : category->units) {
            std::set<std::string> own;
            for (std::string symbol : Pieces(unit->abbreviations)) {
                symbol.erase(std::remove(symbol.begin(), symbol.end(), '@'), symbol.end());
                symbol = Trimmed(symbol);
                if (symbol.empty() || !own.insert(symbol).second) continue;
                auto [it, fresh] = owner.emplace(symbol, unit.get());
                EXPECT_TRUE(fresh) << category->name << ": '" << symbol << "' abbreviates both '"
                                   << it->second->names << "' and '" << unit->names << "'";
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, EverySystemOfTheListIsUsed) {
    // A system no unit names is an empty entry in every System/Group list,
    // and usually a second spelling of one that is used.
    std::set<std::string> used;
    for (const auto& category : categories)
        for (const auto& unit : category->units)
            for (const std::string& system : Pieces(unit->systems)) used.insert(system);
    for (const std::string& line : ReadLines(SourceDirectory() + "/data/systems.txt")) {
        const std::string name = Trimmed(line);
        if (name.empty() || name[0] == '#') continue;
        EXPECT_TRUE(used.count(name)) << "data/systems.txt lists '" << name << "', which no unit names";
    }
}

TEST_F(ShippedDatabaseTest, EveryUnitHasAListEntryOfItsOwnInEachOfItsSystems) {
    // The unit lists of a System/Group show each name piece cut before its
    // "[", so "gallon [US]" and "gallon [UK]" both read "gallon". That is
    // fine while they stand in different systems; within one system a unit
    // needs at least one entry that no other unit of the list shows.
    for (const auto& category : categories) {
        std::set<std::string> systems;
        for (const auto& unit : category->units)
            for (const std::string& system : Pieces(unit->systems)) systems.insert(system);
        for (const std::string& system : systems) {
            std::map<std::string, std::set<const Unit*>> shownBy;
            std::vector<const Unit*> members;
            for (const auto& unit : category->units) {
                const std::vector<std::string> own = Pieces(unit->systems);
                if (std::find(own.begin(), own.end(), system) == own.end()) continue;
                members.push_back(unit.get());
                for (int i = 0; i < unit->GetNameCount(); ++i)
                    shownBy[Trimmed(unit->GetName(i, true))].insert(unit.get());
            }
            for (const Unit* unit : members) {
                bool distinct = false;
                for (int i = 0; i < unit->GetNameCount(); ++i)
                    if (shownBy[Trimmed(unit->GetName(i, true))].size() == 1) distinct = true;
                EXPECT_TRUE(distinct) << Where(*category, *unit) << ": no list entry of its own in " << system;
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, NameAndAbbreviationPiecesFitTheirLimit) {
    // Lookups and the editors hold one piece in 255 characters at most.
    for (const auto& category : categories) {
        EXPECT_LE(CharacterCount(category->name), 255u) << category->name;
        for (const auto& unit : category->units) {
            for (const std::string* field : {&unit->names, &unit->abbreviations, &unit->subunits, &unit->superunits})
                for (const std::string& piece : Pieces(*field))
                    EXPECT_LE(CharacterCount(piece), 255u) << Where(*category, *unit) << ": '" << piece << "'";
        }
    }
}

TEST_F(ShippedDatabaseTest, SubunitsAndSuperunitsNameUnitsOfTheirCategory) {
    for (const auto& category : categories) {
        for (const auto& unit : category->units) {
            for (const std::string* field : {&unit->subunits, &unit->superunits}) {
                for (const std::string& piece : Pieces(*field)) {
                    const Unit* other = category->FindUnit(piece, false);
                    EXPECT_NE(other, nullptr) << Where(*category, *unit) << ": '" << piece << "' names no unit";
                    EXPECT_NE(other, unit.get()) << Where(*category, *unit) << ": names itself";
                }
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, EveryFactorEvaluatesWithoutAMessage) {
    for (const auto& category : categories) {
        for (const auto& unit : category->units) {
            if (!unit->numeric) continue;
            const std::string expanded = converter.ExpandFactor(*unit);
            double value = 0.0;
            const bool evaluated = engine.Evaluate(expanded, unit->GetName(0, false) + " Factor", &value);
            const std::vector<std::string> shown = Messages();
            EXPECT_TRUE(evaluated && shown.empty())
                << Where(*category, *unit) << ": factor '" << unit->factor << "' expands to '" << expanded
                << "'" << (shown.empty() ? "" : ": " + shown.front());
            // A unit converted by its expressions never uses its factor.
            if (!unit->useExpressions) {
                EXPECT_TRUE(std::isfinite(value) && value != 0.0)
                    << Where(*category, *unit) << ": factor value " << value;
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, DescriptionsThatGiveTheSizeInTheBaseUnitAgreeWithTheFactor) {
    // "exactly 4.184 J", "(4546.09 mL)" and "of 50 kg" state how large the
    // unit is in the category's base unit: the factor must round to the
    // number as far as its decimals go.
    int checked = 0;
    for (const auto& category : categories) {
        const Unit* base = nullptr;
        for (const auto& unit : category->units)
            if (unit->isBase) base = unit.get();
        if (base == nullptr || Pieces(base->abbreviations).empty()) continue;
        std::string symbol = Pieces(base->abbreviations).front();
        symbol.erase(std::remove(symbol.begin(), symbol.end(), '@'), symbol.end());
        symbol = Trimmed(symbol);
        if (symbol.empty()) continue;
        std::string escaped;
        for (char c : symbol) {
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) escaped += '\\';
            escaped += c;
        }
        const std::regex statement("(?:exactly|\\(|of) ([0-9][0-9 ]*(?:\\.[0-9 ]*[0-9])?) " + escaped);
        for (const auto& unit : category->units) {
            if (!unit->numeric || unit->useExpressions) continue;
            const std::string& text = unit->description;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), statement); it != std::sregex_iterator(); ++it) {
                // "of 5 m" must not be read out of "of 5 m²" or "of 5 m/s".
                const std::size_t after = static_cast<std::size_t>(it->position() + it->length());
                if (after < text.size()) {
                    const unsigned char next = static_cast<unsigned char>(text[after]);
                    if (std::isalnum(next) || next == '/' || next >= 0x80) continue;
                }
                std::string digits = (*it)[1].str();
                digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
                const std::size_t point = digits.find('.');
                const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
                const double stated = std::strtod(digits.c_str(), nullptr);
                const double factor = converter.GetFactorValue(*unit);
                EXPECT_LE(std::fabs(factor - stated), 0.5001 * std::pow(10.0, -decimals))
                    << Where(*category, *unit) << ": says '" << it->str() << "', factor " << ExactText(factor);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 10) << "hardly any description states its size in the base unit";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShippedDatabaseTest, ExpressionPairsAreInverse) {
    // Each point is a base quantity; its value in the unit is carried back
    // to the base and out again, which must give the same value. Starting
    // from the base keeps every value inside the range of the To expression
    // (an angle of slope stays below 90 degrees, a kelvin reading above 0).
    const double basePoints[] = {0.001, 0.5, 2.0, 10.0, 300.0, 1e4};
    for (const auto& category : categories) {
        for (const auto& unit : category->units) {
            if (!unit->numeric || !unit->useExpressions) continue;
            int checked = 0;
            for (double point : basePoints) {
                converter.SetBaseValue(point);
                const std::optional<double> value = converter.GetValueInUnit(*unit);
                if (!value) {
                    ADD_FAILURE() << Where(*category, *unit) << ": To expression fails at base " << point;
                    break;
                }
                if (!std::isfinite(*value)) continue;
                if (!converter.SetInput(*unit, ExactText(*value))) {
                    ADD_FAILURE() << Where(*category, *unit) << ": From expression fails at " << *value;
                    break;
                }
                const std::optional<double> again = converter.GetValueInUnit(*unit);
                if (!again) {
                    ADD_FAILURE() << Where(*category, *unit) << ": To expression fails on the way back";
                    break;
                }
                EXPECT_NEAR(*again, *value, 1e-12 * std::fabs(*value))
                    << Where(*category, *unit) << " at base " << point << " (value " << ExactText(*value) << ")";
                ++checked;
            }
            EXPECT_GE(checked, 3) << Where(*category, *unit) << ": too few finite values to check";
            EXPECT_TRUE(Messages().empty()) << Where(*category, *unit);
        }
    }
}

TEST_F(ShippedDatabaseTest, EveryNumericUnitGivesAnAnswerWithItsAlternativeLines) {
    // A full answer runs the abbreviations, the breakdown into subunits and
    // the related super- and subunit lines, each with its own factor or
    // expression; none of it may show a message, and it starts from the
    // same number as the bare answer.
    for (const auto& category : categories) {
        for (const auto& unit : category->units) {
            if (!unit->numeric) continue;
            converter.SetBaseValue(2.5);
            const std::string number = converter.FormatQuantity(*unit, true, false);
            const std::string answer = converter.FormatQuantity(*unit, false, true);
            const std::vector<std::string> shown = Messages();
            EXPECT_TRUE(shown.empty()) << Where(*category, *unit) << ": " << (shown.empty() ? "" : shown.front());
            EXPECT_FALSE(number.empty()) << Where(*category, *unit);
            EXPECT_NE(answer.find(number), std::string::npos)
                << Where(*category, *unit) << ": answer '" << answer << "' lacks '" << number << "'";
        }
    }
}

TEST_F(ShippedDatabaseTest, EveryNamedValueHasAPartnerInTheSameCategory) {
    // A named value converts to the units whose key equals its own, ignoring
    // case; a key that no other unit of the category holds always answers
    // "No conversion available.".
    for (const auto& category : categories) {
        bool named = false;
        for (const auto& unit : category->units) {
            if (unit->numeric) continue;
            named = true;
            const std::string key = UpperCase(unit->factor);
            EXPECT_FALSE(Trimmed(key).empty()) << Where(*category, *unit) << ": no matching key";
            bool partner = false;
            for (const auto& other : category->units)
                if (other != unit && !other->numeric && UpperCase(other->factor) == key) partner = true;
            EXPECT_TRUE(partner) << Where(*category, *unit) << ": no other unit has the key '" << unit->factor << "'";
        }
        if (named) {
            EXPECT_EQ(category->systemsRelated, 1) << category->name << ": named values need their own To list";
        }
    }
}

}  // namespace
}  // namespace kestu::test
