// The commands that reach outside the program: calculator, help, reference topics, program group.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace kestu {

class ConverterApp;
class MessageDisplay;
class frame_c;

// The calculators tried, in order.
QStringList CalculatorPrograms();

// The full path of the first calculator found in the directories of
// `searchPath` (a PATH value); empty when there is none.
QString FindCalculator(const QString& searchPath);

// Starts the first calculator found on `searchPath`, detached from the
// program. False when none was found or it could not be started.
bool StartCalculator(const QString& searchPath);

// The Calculator command: starts the first calculator found, or tells the
// user in a message that none of the known ones is installed.
bool RunCalculatorCommand(const QString& searchPath, MessageDisplay& messages);

// Gives the main window its handlers for the help commands (F1, Shift+F1,
// Index, Using Help), the ten reference topics, the calculator and Install
// Group & Icons, and lets start-up offer the program group.
void ConnectShellCommands(ConverterApp& app, frame_c& frame);

}  // namespace kestu
