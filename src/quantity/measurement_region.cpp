// The regions, the names of national forms and the qualifiers that choose among them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/measurement_region.h"

#include <algorithm>
#include <array>
#include <utility>

#include "quantity/name_forms.h"

namespace kestu {

std::optional<MeasurementRegion> ParseRegion(std::string_view text) {
    std::string folded(text);
    FoldLetterCase(folded);
    if (folded == "us") return MeasurementRegion::Us;
    if (folded == "uk") return MeasurementRegion::Uk;
    if (folded == "metric") return MeasurementRegion::Metric;
    return std::nullopt;
}

MeasurementRegion RegionOfLocale(std::string_view locale) {
    // language[_TERRITORY][.codeset][@modifier]
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return MeasurementRegion::Metric;
    std::string_view territory = locale.substr(underscore + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
    if (territory == "US" || territory == "LR" || territory == "MM") return MeasurementRegion::Us;
    if (territory == "GB") return MeasurementRegion::Uk;
    return MeasurementRegion::Metric;
}

MeasurementRegion RegionOfEnvironment(const char* lcAll, const char* lcMeasurement, const char* lang) {
    for (const char* value : {lcAll, lcMeasurement, lang})
        if (value != nullptr && *value != '\0') return RegionOfLocale(value);
    return MeasurementRegion::Metric;
}

std::optional<NationalName> NationalNameOf(std::string_view normalised) {
    // Names in NormaliseName's form. Keep in step with RegionQualifiers: a
    // bare name here is qualified by those words in the database.
    static constexpr std::array<std::pair<std::string_view, NationalName>, 20> names = {{
        {"gallon", {"gallon"}},
        {"gal", {"gallon"}},
        {"pint", {"pint"}},
        {"pt", {"pint"}},
        {"quart", {"quart"}},
        {"qt", {"quart", true}},
        {"cup", {"cup"}},
        {"tablespoon", {"tablespoon"}},
        {"tbsp", {"tablespoon"}},
        {"teaspoon", {"teaspoon"}},
        {"tsp", {"teaspoon"}},
        {"fluid ounce", {"fluid ounce"}},
        {"fl oz", {"fluid ounce"}},
        {"ton", {"ton"}},
        {"hundredweight", {"hundredweight"}},
        {"cwt", {"hundredweight", true}},
        {"mpg", {"mile/gallon"}},
        {"therm", {"therm"}},
        {"bushel", {"bushel"}},
        {"bu", {"bushel", true}},
    }};
    for (const auto& [typed, name] : names)
        if (typed == normalised) return name;
    return std::nullopt;
}

std::optional<NationalName> NationalNameOfTyped(std::string_view typed) {
    // Every such name is short and starts with one of these pairs of
    // letters (kept in step with NationalNameOf); most names are told apart
    // here, before they are normalised.
    const std::size_t start = typed.find_first_not_of(' ');
    if (start == std::string_view::npos || typed.size() - start > 20 || typed.size() - start < 2) return std::nullopt;
    const char pair[2] = {static_cast<char>(typed[start] | 0x20), static_cast<char>(typed[start + 1] | 0x20)};
    static constexpr std::string_view starts[] = {"ga", "pi", "pt", "qu", "qt", "cu", "ta", "tb", "te",
                                                  "ts", "fl", "to", "hu", "cw", "mp", "th", "bu"};
    if (std::find(std::begin(starts), std::end(starts), std::string_view(pair, 2)) == std::end(starts))
        return std::nullopt;
    const std::string normalised = NormaliseName(typed);
    std::optional<NationalName> national = NationalNameOf(normalised);
    for (const std::string& stem : PluralStems(normalised))
        if (!national) national = NationalNameOf(stem);
    return national;
}

bool ReadsAsNationalForm(std::string_view typed, MeasurementRegion region) {
    const std::optional<NationalName> national = NationalNameOfTyped(typed);
    return national && (region != MeasurementRegion::None || national->onlyTheForms);
}

const std::vector<std::string_view>& RegionQualifiers(MeasurementRegion region) {
    static const std::vector<std::string_view> none;
    static const std::vector<std::string_view> us = {"us", "u.s.", "short"};
    static const std::vector<std::string_view> uk = {"uk", "long"};
    static const std::vector<std::string_view> metric = {"metric"};
    switch (region) {
        case MeasurementRegion::Us: return us;
        case MeasurementRegion::Uk: return uk;
        case MeasurementRegion::Metric: return metric;
        case MeasurementRegion::None: break;
    }
    return none;
}

std::optional<QualifierWord> LeadingQualifierWord(std::string_view normalised) {
    static const std::array<std::pair<std::string_view, std::vector<std::string_view>>, 9> words = {{
        {"u s ", {"us", "u.s."}},
        {"us ", {"us", "u.s."}},
        {"american ", {"us", "u.s."}},
        {"uk ", {"uk"}},
        {"british ", {"uk"}},
        {"imperial ", {"uk", "imperial"}},
        {"metric ", {"metric"}},
        {"long ", {"long"}},
        {"short ", {"short"}},
    }};
    for (const auto& [word, qualifiers] : words)
        if (normalised.starts_with(word) && normalised.size() > word.size())
            return QualifierWord{qualifiers, normalised.substr(word.size())};
    return std::nullopt;
}

}  // namespace kestu
