// The measurement region that settles bare names of national forms ("gallon", "cup", "ton").
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

// None: the answers are the same in every locale (the command line's
// default, for scripts). Us: the U.S. forms (gallon [US], cup [US], short
// ton). Uk: the imperial forms (gallon [UK], long ton). Metric: the metric
// form where there is one (cup [metric], tonne).
enum class MeasurementRegion { None, Us, Uk, Metric };

// "us", "uk", "metric" (letter case aside); nothing for any other text.
std::optional<MeasurementRegion> ParseRegion(std::string_view text);

// The region of a locale name's territory ("en_US.UTF-8" is Us, "en_GB"
// Uk): US, LR and MM use the U.S. forms, GB the imperial ones, every other
// territory, C and POSIX metric.
MeasurementRegion RegionOfLocale(std::string_view locale);

// The region the locale variables give: the first of LC_ALL, LC_MEASUREMENT
// and LANG that is set and not empty.
MeasurementRegion RegionOfEnvironment(const char* lcAll, const char* lcMeasurement, const char* lang);

// A name of national forms as people type it ("gallon", "gal", "tbsp",
// "fl oz", "cwt"), normalised: the bare name its forms are qualified from
// ("gallon", "tablespoon", "fluid ounce", "hundredweight"), and whether the
// forms are all it may mean ("qt", "cwt" and "bu" are never the quettatesla,
// the centiwatt-tonne or the Japanese bu).
struct NationalName {
    std::string_view bare;
    bool onlyTheForms = false;
};
std::optional<NationalName> NationalNameOf(std::string_view normalised);
// The same for a text as typed, singular or plural ("Gallons", "pts").
std::optional<NationalName> NationalNameOfTyped(std::string_view typed);

// True when the resolver may read `typed` as another unit than the one of
// that exact name: a name of national forms under a region, or one whose
// forms are all it means. Such a name is left to the resolver.
bool ReadsAsNationalForm(std::string_view typed, MeasurementRegion region);

// The qualifiers that name a region's forms ("US", "U.S.", "short" for Us).
const std::vector<std::string_view>& RegionQualifiers(MeasurementRegion region);

// A qualifier word typed in front of a name ("US pint", "U.S. gallon",
// "UK pint", "imperial pint", "metric ton", "long ton"), normalised: the
// qualifiers it chooses and the rest of the text; nothing when the text
// starts with no such word.
struct QualifierWord {
    std::vector<std::string_view> qualifiers;
    std::string_view rest;
};
std::optional<QualifierWord> LeadingQualifierWord(std::string_view normalised);

}  // namespace kestu
