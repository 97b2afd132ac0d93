// Reads the database on a thread of its own while the main window is being built.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "database/category_sheet.h"
#include "database/file_locations.h"
#include "database/profile_store.h"
#include "platform/message_display.h"
#include "quantity/category_metadata.h"
#include "quantity/unit_name_translations.h"

namespace kestu {

// The start's reading of the files beside the program (the category
// metadata, the translated unit names and both database files) runs on a
// thread of its own from construction, while the window's thread builds
// the menus, the toolbar and the loading window; Finish hands the result
// to the window's thread.
//
// Nothing the reading does reaches the user from the other thread: each
// message it gives waits there until Finish shows it on the window's
// thread, in the order given, and gets its answer. The progress texts are
// passed on by Finish as they come. The profile is only read meanwhile: the
// window's thread must not write it before Finish.
class DatabasePreload {
public:
    struct Loaded {
        std::optional<CategoryMetadataTable> metadata;
        UnitNameTranslations unitNames;
        // The database file found, beside which its translations are.
        std::string mainDataFile;
        // Null when the database did not load (its message has been shown).
        // The generated categories are not added yet; its messages go to
        // the display given to the preload, which it must not outlive.
        std::unique_ptr<CategorySheet> sheet;
    };

    DatabasePreload(FileEnvironment environment, std::string userAdditionsFile, MessageDisplay& messages,
                    ProfileStore& profile);
    // Waits for the thread when Finish was not called.
    ~DatabasePreload();
    DatabasePreload(const DatabasePreload&) = delete;
    DatabasePreload& operator=(const DatabasePreload&) = delete;

    // Waits for the reading on the calling thread. Meanwhile the messages
    // are shown as they come and `progress` gets the newest progress text
    // at most once every `interval`, and the last one at the end. Called
    // once; rethrows what the reading threw.
    Loaded Finish(const std::function<void(const std::string&)>& progress,
                  std::chrono::milliseconds interval = std::chrono::milliseconds(40));

private:
    // The sheet's message display: from the reading thread a message is
    // handed to Finish, from any other it goes straight to the target.
    class Relay : public MessageDisplay {
    public:
        explicit Relay(DatabasePreload& owner) : owner_(owner) {}
        MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon) override;

    private:
        DatabasePreload& owner_;
    };
    struct Request {
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    void Read(FileEnvironment environment, std::string userAdditionsFile);

    MessageDisplay& messages_;
    ProfileStore& profile_;
    Relay relay_{*this};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::optional<Request> request_;
    std::optional<MessageAnswer> answer_;
    std::string progress_;
    bool progressNew_ = false;
    std::exception_ptr failure_;
    Loaded loaded_;
    std::thread::id readingThread_;
    std::thread thread_;
};

}  // namespace kestu
