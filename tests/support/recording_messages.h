// A MessageDisplay for tests: records every message and answers from a script.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/message_display.h"

namespace kestu::test {

struct RecordedMessage {
    std::string text;
    MessageButtons buttons;
    MessageIcon icon;
};

// Yes/No questions are answered from `answers` in order; a question with no
// scripted answer fails the test, so an unexpected box never goes unnoticed.
class RecordingMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons,
                              MessageIcon icon) override {
        messages.push_back({text, buttons, icon});
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return MessageAnswer::No;
        }
        MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The texts shown so far, and forget them.
    std::vector<std::string> Take() {
        std::vector<std::string> texts;
        for (const auto& m : messages) texts.push_back(m.text);
        messages.clear();
        return texts;
    }

    std::vector<RecordedMessage> messages;
    std::deque<MessageAnswer> answers;
};

}  // namespace kestu::test
