// Conversions between the engine's UTF-8 texts and Qt's strings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QString>

namespace kestu {

inline QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string ToStdString(const QString& text) { return text.toUtf8().toStdString(); }

// String `id` of the string table as a QString.
QString StringQ(int id);

// The status-bar prompt and the tool tip of command `id`: its string holds
// both, separated by a line feed.
QString CommandStatusText(int id);
QString CommandTipText(int id);

}  // namespace kestu
