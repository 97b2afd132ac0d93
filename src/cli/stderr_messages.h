// The message display of the command line: every message box text goes to standard error.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/cli_output.h"
#include "cli/json_output.h"
#include "platform/message_display.h"

namespace kestu {

// Prints each text on standard error, after the program's name and `prefix`
// (which batch sets to name the input line), and counts them so that a command can tell whether
// the engine reported a failure. A Yes/No question is answered No, so that
// nothing the command line runs can go on to change a file.
class StderrMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons,
                              MessageIcon /*icon*/) override {
        ++count;
        if (quiet) return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
        RecordJsonError(text);
        WriteErrorLine(prefix + text);
        // No one answers here: every question gets its cautious answer.
        switch (buttons) {
            case MessageButtons::Ok: return MessageAnswer::Ok;
            case MessageButtons::YesNo: return MessageAnswer::No;
            case MessageButtons::YesNoCancel:
            case MessageButtons::RetryCancel: return MessageAnswer::Cancel;
        }
        return MessageAnswer::Cancel;
    }

    std::string prefix;
    int count = 0;
    bool quiet = false;  // counted, but not printed

};

}  // namespace kestu
