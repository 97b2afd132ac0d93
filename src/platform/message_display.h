// The one way the engine shows a message to the user and gets an answer back.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kestu {

enum class MessageButtons { Ok, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Stop, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Yes, No, Cancel, Retry };

// The desktop program shows a modal box titled "KestuConvert", the command
// line prints the text on standard error, and tests record the text and
// answer with a scripted button. The text arrives finished: numbers and file
// names are already filled in.
class MessageDisplay {
public:
    virtual ~MessageDisplay() = default;
    virtual MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons,
                                      MessageIcon icon) = 0;
};

}  // namespace kestu
