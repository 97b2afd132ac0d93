// The order of the program's sorted lists.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>

namespace kestu {

// Alphabetical, without regard to case: the order of a sorted list box. One
// collator serves every list, so the pages, the editors and the Find list
// sort alike.
const QCollator& ListCollator();

}  // namespace kestu
