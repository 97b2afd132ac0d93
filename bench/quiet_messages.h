// A message display for benchmarks: every message is answered with OK and shown nowhere.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/message_display.h"

namespace kestu::bench {

class QuietMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string&, MessageButtons, MessageIcon) override {
        return MessageAnswer::Ok;
    }
};

}  // namespace kestu::bench
