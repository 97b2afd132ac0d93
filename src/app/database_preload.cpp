// The database read beside the window's construction, its messages handed back to the window's thread.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/database_preload.h"

#include <utility>

#include "database/file_operations.h"

namespace kestu {

DatabasePreload::DatabasePreload(FileEnvironment environment, std::string userAdditionsFile,
                                 MessageDisplay& messages, ProfileStore& profile)
    : messages_(messages), profile_(profile) {
    // Started last, when every member it uses exists.
    thread_ = std::thread(&DatabasePreload::Read, this, std::move(environment), std::move(userAdditionsFile));
}

DatabasePreload::~DatabasePreload() {
    if (!thread_.joinable()) return;
    // Unfinished: the reading's messages are answered without a box, a
    // question with its safe choice.
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (request_) {
                answer_ = request_->buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
                request_.reset();
                changed_.notify_all();
            }
            changed_.wait(lock);
        }
    }
    thread_.join();
}

void DatabasePreload::Read(FileEnvironment environment, std::string userAdditionsFile) {
    {
        std::lock_guard lock(mutex_);
        readingThread_ = std::this_thread::get_id();
    }
    try {
        LocalFileOperations files;
        DatabaseLocations locations = LocateDatabase(environment, files, userAdditionsFile);
        loaded_.metadata = LoadCategoryMetadata(locations.mainDataFile);
        loaded_.unitNames = LoadUnitNameTranslations(locations.mainDataFile, environment);
        loaded_.mainDataFile = locations.mainDataFile;
        auto sheet = std::make_unique<CategorySheet>(relay_, profile_, std::move(locations));
        sheet->showProgressText = [this](const std::string& text) {
            std::lock_guard lock(mutex_);
            progress_ = text;
            progressNew_ = true;
        };
        if (sheet->LoadDatabase()) {
            sheet->showProgressText = nullptr;
            loaded_.sheet = std::move(sheet);
        }
    } catch (...) {
        failure_ = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    done_ = true;
    changed_.notify_all();
}

MessageAnswer DatabasePreload::Relay::ShowMessage(const std::string& text, MessageButtons buttons,
                                                  MessageIcon icon) {
    DatabasePreload& owner = owner_;
    std::unique_lock lock(owner.mutex_);
    if (std::this_thread::get_id() != owner.readingThread_ || owner.done_) {
        lock.unlock();
        return owner.messages_.ShowMessage(text, buttons, icon);
    }
    owner.request_ = Request{text, buttons, icon};
    owner.answer_.reset();
    owner.changed_.notify_all();
    owner.changed_.wait(lock, [&owner] { return owner.answer_.has_value(); });
    const MessageAnswer answer = *owner.answer_;
    owner.answer_.reset();
    return answer;
}

DatabasePreload::Loaded DatabasePreload::Finish(const std::function<void(const std::string&)>& progress,
                                                std::chrono::milliseconds interval) {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait_for(lock, interval, [this] { return done_ || request_.has_value(); });
        if (request_) {
            const Request request = std::move(*request_);
            request_.reset();
            lock.unlock();
            const MessageAnswer answer = messages_.ShowMessage(request.text, request.buttons, request.icon);
            lock.lock();
            answer_ = answer;
            changed_.notify_all();
            continue;
        }
        if (progressNew_ && progress) {
            const std::string text = progress_;
            progressNew_ = false;
            lock.unlock();
            progress(text);
            lock.lock();
        }
        if (done_) break;
    }
    lock.unlock();
    thread_.join();
    if (failure_) std::rethrow_exception(failure_);
    return std::move(loaded_);
}

}  // namespace kestu
