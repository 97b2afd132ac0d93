// Finds the units a typed name stands for, in every category, and the pair of units a conversion asks for.
//
// Use:
//   UnitResolver resolver(sheet.pages, metadata);          // metadata may be null
//   resolver.FindCandidates("gallon")   -> every unit the name may mean, each with its step
//   resolver.Suggestions("metr")        -> {"metre", ...}, the closest first names
//   PairResolution pair = resolver.ResolvePair("mile/hour", "km/h", converter);
//   if (pair.error == ResolveError::None) { converter.SetInput(*pair.from.unit, "60"); ... }
//   UnitResolution one = resolver.ResolveUnit("kW*h", converter, page);  // one unit, for a page or alone
// A composed side is handed back as a unit of its own (owned by the answer)
// whose factor is its size in base units of the category it answers in, so
// SetInput, FormatQuantity and FactorText work on it as on any listed unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "quantity/category_metadata.h"
#include "quantity/composed_unit.h"
#include "quantity/measurement_region.h"

namespace kestu {

class NameFormsFile;

// The lookup steps, in the order they are tried; a lower number is a closer
// reading of what was typed.
enum class LookupStep : int {
    Exact = 1,        // FindUnit with abbreviations
    Alternative = 2,  // an alternative abbreviation, stored after "@"
    Normalised = 3,   // case, separators, powers, "u" for "µ", "deg", "per", "hr"
    Plural = 4,       // a trailing "s" or "es", or an irregular plural the names list
    Unqualified = 5,  // the name without its bracketed qualifier
    BareQualifier = 6,  // the qualifier typed without brackets after the name ("US 10 men")
};

// One unit a typed name may stand for.
struct UnitCandidate {
    const CategoryPage* category = nullptr;
    const Unit* unit = nullptr;
    LookupStep step = LookupStep::Exact;
};

enum class ResolveError {
    None,
    Unknown,                 // a name found nowhere; `suggestions` holds the closest
    Ambiguous,               // a name that stands for several units; `candidates` lists them
    NotSameCategory,         // two listed units of different categories
    DimensionMismatch,       // a composed unit of another dimension than the other side
    SharedDimension,         // both composed, several categories of their dimension
    ExpressionInProduct,     // a unit converted by expressions inside a product or power
    CompositionUnavailable,  // composed units asked for without category metadata
    UnknownCategory,         // --category names no category
    Malformed,               // a composed unit that does not read (stray "/", bad power)
};

// One side of a conversion: a listed unit, or a composed unit answering in
// `category` through a unit made for it.
struct ResolvedUnit {
    const CategoryPage* category = nullptr;
    const Unit* unit = nullptr;
    LookupStep step = LookupStep::Exact;
    // Set for a composed side; `unit` then points into `made`.
    std::optional<ComposedUnit> composed;
    std::shared_ptr<Unit> made;
};

// A name the database does not hold for one of its units, such as a
// translation.
struct ExtraUnitName {
    const CategoryPage* category = nullptr;
    const Unit* unit = nullptr;
    std::string text;
};

// The answer of ResolvePair. With `error` None, `category`, `from` and `to`
// are set (or, for a named-value FROM, `toGroup` in place of `to.unit`).
struct PairResolution {
    ResolveError error = ResolveError::None;
    std::string message;  // the finished message for the user when `error` is set
    const CategoryPage* category = nullptr;
    ResolvedUnit from;
    ResolvedUnit to;
    std::string toGroup;
    std::vector<UnitCandidate> candidates;       // for Ambiguous
    std::vector<std::string> suggestions;        // for Unknown
    std::vector<const CategoryPage*> categories; // for SharedDimension
};

// What kind of quantity a category holds, as a message names it: "a torque
// (Torque)", "an energy (Energy)".
std::string KindOf(const CategoryPage& category);
// The same without the category's name: "a torque".
std::string KindWords(const CategoryPage& category);

// "unknown unit 'metr' (did you mean: metre?)"; without suggestions only the first part.
std::string UnknownUnitMessage(std::string_view name, const std::vector<std::string>& suggestions);
// "'gallon' is ambiguous: gallon [US], gallon [UK], gallon [US dry]"
std::string AmbiguousMessage(std::string_view name, const std::vector<UnitCandidate>& candidates);

// The answer of ResolveUnit: `unit` when `error` is None.
struct UnitResolution {
    ResolveError error = ResolveError::None;
    std::string message;
    ResolvedUnit unit;
    std::vector<UnitCandidate> candidates;        // for Ambiguous
    std::vector<const CategoryPage*> categories;  // for SharedDimension
};

class UnitResolver {
public:
    // `pages` (in page order) and `metadata` (may be null: no composition)
    // must outlive the resolver. The names are indexed here, once: after
    // units or categories change, make a new resolver.
    UnitResolver(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                 const CategoryMetadataTable* metadata);

    // Takes the normalised forms of the names the file holds from it
    // instead of working them out; call before the first lookup.
    void UseNameForms(std::shared_ptr<const NameFormsFile> forms);

    // The region whose forms bare names of national forms take ("gallon"
    // is gallon [US] for Us); None, the default, leaves them as the
    // database has them (ambiguous, or the form it names so).
    void SetRegion(MeasurementRegion region) { region_ = region; }
    MeasurementRegion Region() const { return region_; }

    // Adds names the database does not hold, for units of `pages`. They are
    // kept in a small index of their own beside the database's and compared
    // from the normalised step on, so a name stored in the database always
    // comes first. A second call replaces the names of the first.
    void AddNames(const std::vector<ExtraUnitName>& names);
    // AddNames with names that are worked out (and files read) only when a
    // lookup first compares names beside the database: from the normalised
    // step on, and in the suggestions' second pass. Every answer is the one
    // AddNames(names()) would give; a run whose names are all found as
    // written never calls `names`. It is called at most once, also when
    // several threads look up at the same time, and replaces earlier names.
    // With `mayHold`, a lookup asks it first about every form it would
    // compare the names in (its normalised form, and its plural stems as
    // typed and normalised), and needs the names only when it answers true
    // for one: `mayHold` must answer true for every such form of every name
    // `names` gives (a false true costs only the work saved).
    void AddNamesWhenNeeded(std::function<std::vector<ExtraUnitName>()> names,
                            std::function<bool(std::string_view form)> mayHold = {});

    // Restricts every later lookup to the category of that exact name;
    // false (and no restriction) when there is none.
    bool RestrictTo(std::string_view categoryName);
    const CategoryPage* Restriction() const { return only_; }

    // Every unit the typed name stands for, in page and list order, each
    // with the first step that found it. The steps after the alternative
    // abbreviations are tried only when neither of those two finds the name.
    std::vector<UnitCandidate> FindCandidates(std::string_view typed) const;

    // FindCandidates without the restriction: the parts of a composed unit
    // may come from any category.
    std::vector<UnitCandidate> FindCandidatesAnywhere(std::string_view typed) const;

    // Up to `count` first names of different units whose names or
    // abbreviations are closest to `typed` (letter case aside): those at the
    // smallest edit distance found, shorter names first. None when nothing
    // is within one edit per three characters of `typed`.
    std::vector<std::string> Suggestions(std::string_view typed, std::size_t count = 5) const;

    // Reads a product or quotient of units ("mile/hour", "W/(m^2*K)",
    // "1/s"); `error` tells why it does not. Values through `converter`.
    ComposedUnit ParseComposed(std::string_view text, UnitConverter& converter,
                               ResolveError& error, std::string& message) const;

    // FROM and TO as the conversion commands take them: the category with
    // the lowest sum of steps; among equals one where both convert by factor
    // over one where they convert by expressions when the two are of
    // different dimensions; then page order. A composed side answers in the
    // listed side's category, or in the one category of its dimension.
    PairResolution ResolvePair(std::string_view from, std::string_view to,
                               UnitConverter& converter) const;

    // The category holding every one of `texts` as a listed unit (the
    // terms of a quantity and the units of a mixed answer), chosen by
    // ChooseCategory over the sum of their best steps; nullptr when no
    // category holds them all.
    const CategoryPage* CategoryOfAll(const std::vector<std::string>& texts) const;

    // The category that answers only when named (an ingredient) whose name
    // the last words of `unitText` give, when `unitText` as a whole names
    // no unit: "cups flour" names All-purpose flour, the first in page order
    // of the names holding "flour", and "cup bread flour" Bread flour.
    // `unitText` is then cut before those words. nullptr, and no cut, when
    // there is none.
    const CategoryPage* NamedCategoryOf(std::string& unitText) const;

    // One unit alone, as a quantity's term or a search names it. With
    // `category`, only that category's units are taken, and a composed unit
    // must be of its dimension; without, a listed unit must be one unit
    // and a composed one answers in the one category of its dimension (in
    // coherent SI units when there is none).
    UnitResolution ResolveUnit(std::string_view text, UnitConverter& converter,
                               const CategoryPage* category = nullptr) const;

    // The category metadata of `category`, or nullptr.
    const CategoryMetadata* MetadataOf(const CategoryPage& category) const;

    // The size of the category's base unit in coherent SI units; nothing
    // for a category without a dimension or whose size does not evaluate.
    std::optional<double> SiSizeOf(const CategoryPage& category, UnitConverter& converter) const;

    struct NameIndex;

private:
    std::vector<UnitCandidate> CollectCandidates(std::string_view typed, const CategoryPage* only) const;
    PairResolution ResolveListedPair(std::string_view from, std::string_view to,
                                     const std::vector<UnitCandidate>& fromCandidates,
                                     const std::vector<UnitCandidate>& toCandidates) const;
    PairResolution ResolveComposedPair(std::string_view from, std::string_view to,
                                       std::vector<UnitCandidate> fromCandidates,
                                       std::vector<UnitCandidate> toCandidates,
                                       UnitConverter& converter) const;
    struct PairSide;
    bool ComposeSide(PairSide& side, UnitConverter& converter, PairResolution& answer) const;
    std::vector<const CategoryPage*> CategoriesOfDimension(const Dimension& dimension,
                                                           UnitConverter& converter) const;
    std::string DescribeSide(const PairSide& side, UnitConverter& converter) const;
    PairResolution MismatchAnswer(std::string_view from, std::string_view to, const PairSide& fromSide,
                                  const PairSide& toSide, UnitConverter& converter) const;
    ResolvedUnit ComposedSideUnit(const PairSide& side, const CategoryPage* category,
                                  UnitConverter& converter) const;
    PairResolution ResolveBothComposed(std::string_view from, std::string_view to, const PairSide& fromSide,
                                       const PairSide& toSide, UnitConverter& converter) const;
    PairResolution ResolveOneComposed(std::string_view from, std::string_view to, const PairSide& fromSide,
                                      const PairSide& toSide, UnitConverter& converter) const;
    std::shared_ptr<Unit> MakeUnit(const ComposedUnit& composed, const CategoryPage* category,
                                   UnitConverter& converter) const;
    std::optional<std::string> MismatchMessage(std::string_view from, std::string_view to,
                                               const std::vector<UnitCandidate>& fromCandidates,
                                               const std::vector<UnitCandidate>& toCandidates) const;
    bool DifferentDimensions(const CategoryPage& first, const CategoryPage& second) const;
    bool InScope(const CategoryPage& category) const {
        return only_ != nullptr ? only_ == &category : !IsNamedOnly(metadata_, category.name);
    }

    const std::vector<std::unique_ptr<CategoryPage>>& pages_;
    const CategoryMetadataTable* metadata_;
    const CategoryPage* only_ = nullptr;
    MeasurementRegion region_ = MeasurementRegion::None;
    std::shared_ptr<const NameIndex> index_;
    // The index of the names beside the database, or null; through Extra(),
    // which first works out the names AddNamesWhenNeeded left for later.
    const NameIndex* Extra() const;
    // False when no name beside the database can be compared equal to
    // `form` (AddNamesWhenNeeded's `mayHold`), without working them out.
    bool ExtraMayHold(std::string_view form) const;
    std::shared_ptr<const NameIndex> ExtraIndex(const std::vector<ExtraUnitName>& names) const;
    struct PendingNames;
    std::shared_ptr<PendingNames> pendingNames_;
    mutable std::shared_ptr<const NameIndex> extra_;  // AddNames, or null
    mutable std::unordered_map<const CategoryPage*, std::optional<double>> siSizes_;
};

}  // namespace kestu
