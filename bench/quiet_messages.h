// A message display for benchmarks: every message is answered with OK and shown nowhere.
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
