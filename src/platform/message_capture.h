// A message display that can be told to keep messages to itself for a while.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "platform/message_display.h"

namespace kestu {

// Passes every message on to `target`, except while a Quiet scope is open:
// then the first text is kept for the caller and no box appears. Converting
// as the user types runs quietly, so a half-typed value never interrupts
// with a message; Enter and Convert! run outside any scope and show it.
class MessageCapture : public MessageDisplay {
public:
    explicit MessageCapture(MessageDisplay& target) : target_(target) {}

    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon) override {
        if (quietDepth_ == 0) return target_.ShowMessage(text, buttons, icon);
        if (captured_.empty()) captured_ = text;
        ++heldBack_;
        // A question asked while quiet is answered as the safe choice.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }

    // Open while it lives; Text() is the first message held back in it.
    class Quiet {
    public:
        explicit Quiet(MessageCapture& capture) : capture_(capture) {
            if (capture_.quietDepth_++ == 0) capture_.captured_.clear();
        }
        ~Quiet() { --capture_.quietDepth_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
        const std::string& Text() const { return capture_.captured_; }
        // How many messages have been held back so far, in this scope and
        // every earlier one: a nested scope compares it to see its own.
        std::size_t HeldBack() const { return capture_.heldBack_; }

    private:
        MessageCapture& capture_;
    };

private:
    MessageDisplay& target_;
    int quietDepth_ = 0;
    std::string captured_;
    std::size_t heldBack_ = 0;
};

}  // namespace kestu
