// The numbers of the main window's commands; each also numbers its prompt string.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestu::command {

inline constexpr int showAll = 101;
inline constexpr int options = 102;
inline constexpr int convert = 103;
inline constexpr int find = 104;
inline constexpr int conversionFactor = 105;
inline constexpr int categories = 106;
inline constexpr int units = 107;
inline constexpr int installGroup = 113;
inline constexpr int physicalConstants = 114;
inline constexpr int prefixes = 115;
inline constexpr int calculator = 116;
inline constexpr int si = 117;
inline constexpr int metric = 118;
inline constexpr int avoirdupois = 119;
inline constexpr int apothecaries = 120;
inline constexpr int troy = 121;
inline constexpr int imperial = 122;
inline constexpr int usCustomary = 123;
inline constexpr int otherSystems = 124;
inline constexpr int table = 125;
inline constexpr int history = 126;
inline constexpr int updateRates = 450;
inline constexpr int about = 57664;
inline constexpr int exit = 57665;
inline constexpr int helpIndex = 57666;
inline constexpr int usingHelp = 57667;
inline constexpr int contextHelp = 57668;
inline constexpr int help = 57669;

}  // namespace kestu::command
