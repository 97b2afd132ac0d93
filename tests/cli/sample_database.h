// A small units database in source form that the command-line tests build and run against.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestu::test {

// Categories are given out of name order on purpose: the program sorts them
// when it loads the database, so "Aaa Hands" comes first and its "foot"
// is found before the one of "Length" when both units are there.
inline constexpr const char* sampleSource = R"(# A length category with the units of the conversion examples.
[category]
name = Length
description = Distance, in metres.
icon-index = 1

[unit]
names = metre|meter
systems = SI|Metric
abbreviations = " m"
factor = 1
base = 1

[unit]
names = foot|feet
systems = Imperial
abbreviations = " ft|@ feet"
subunits = inch
superunits = yard|mile
factor = 0.3048

[unit]
names = inch
systems = Imperial
abbreviations = " in"
factor = 0.0254

[unit]
names = yard
systems = Imperial
abbreviations = " yd"
factor = 3 * foot

[unit]
names = mile
systems = Imperial
abbreviations = " mi"
factor = 1609.344

[unit]
names = broken
systems = Faulty
factor = 2 * (3

[unit]
names = loop
systems = Faulty
factor = 2 * loop

[category]
name = Temperature
description = How hot, in kelvins.

[unit]
names = kelvin
systems = SI
abbreviations = " K"
factor = 1
base = 1

[unit]
names = degree Celsius|celsius
systems = SI
abbreviations = " °C"
use-expressions = 1
from-expression = input + 273.15
to-expression = base - 273.15

[unit]
names = degree Fahrenheit|fahrenheit
systems = U.S. Customary
abbreviations = " °F"
use-expressions = 1
from-expression = (input + 459.67) * 5 / 9
to-expression = base * 9 / 5 - 459.67

[category]
name = Shoe size
description = Shoe sizes, matched by foot length.
systems-related = 1

[unit]
names = size 8 [UK]|UK 8
systems = UK
factor = m8
numeric = 0

[unit]
names = size 9 [US]|US 9
systems = US
factor = M9
numeric = 0

[unit]
names = size 10 [US]|US 10
systems = US
factor = M8
numeric = 0

[unit]
names = size 42 [EU]|EU 42
systems = EU
factor = M10
numeric = 0

[category]
name = Aaa Hands
description = Horse heights.

[unit]
names = hand
systems = Old
abbreviations = " hh"
factor = 4
base = 1

[unit]
names = foot
systems = Old
factor = 12
)";

}  // namespace kestu::test
