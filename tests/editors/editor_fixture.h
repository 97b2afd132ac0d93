// The editors' test fixture: scripted answers to the modal dialogs an editor opens.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "gui_fixture.h"

namespace kestu::test {

// Each modal dialog an editor runs is answered by the next scripted step,
// which must be for a dialog of that type; a modal dialog without a step
// fails the test through the watchdog, so nothing can hang. A step runs
// from the dialog's own event loop, so it may open further dialogs, which
// the following steps answer.
template <typename Base>
class WithScriptedDialogs : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        auto earlier = this->onModal;
        this->onModal = [this, earlier](QWidget* modal) {
            if (earlier && earlier(modal)) return true;
            return RunStep(modal);
        };
    }

    void TearDown() override {
        EXPECT_TRUE(steps.empty()) << steps.size() << " scripted dialog steps were not used";
        Base::TearDown();
    }

    // Answers the next modal dialog, which must be a `Dialog`, with `act`;
    // `act` typically fills fields and calls accept() or reject().
    template <typename Dialog>
    void Expect(std::function<void(Dialog&)> act) {
        steps.push_back([act](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (dialog == nullptr) return false;
            act(*dialog);
            return true;
        });
    }

    // The message texts shown so far, forgotten afterwards.
    std::vector<std::string> Shown() { return this->messages.Take(); }

    std::deque<std::function<bool(QWidget*)>> steps;

private:
    bool RunStep(QWidget* modal) {
        // The dialog whose step is under way is left to it.
        if (running_ == modal) return true;
        if (steps.empty()) return false;
        std::function<bool(QWidget*)> step = std::move(steps.front());
        steps.pop_front();
        running_ = modal;
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, modal, [this, step, target] {
            if (target != nullptr && !step(target)) ADD_FAILURE() << "a scripted step met another dialog";
            running_ = nullptr;
        });
        return true;
    }

    QPointer<QWidget> running_;
};

using EditorTest = WithScriptedDialogs<GuiTest>;

}  // namespace kestu::test
