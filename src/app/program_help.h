// The program's help: topics opened by context number in the help window.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QPointer>
#include <QStringList>

#include "app/help_topics.h"
#include "database/file_locations.h"

class QAbstractButton;
class QWidget;

namespace kestu {

class ContextHelpMode;
class HelpButtonBinder;
class HelpViewer;
class MessageDisplay;

// The folders the help topics are looked for in, in order: "help" beside
// the executable (the build tree), then "help" in the installed data
// directory.
// The contents page in the language shown, where the help folder has one
// (help/<code>/index.html beside help/index.html); the English one otherwise.
QString ContentsInLanguage(const QString& contents);

QStringList HelpDirectories(const FileEnvironment& environment);

// Opens help topics by context number. The index is read when help is first
// asked for, so a help folder installed while the program runs is found.
// When neither the index nor the topic's file can be read, the user sees
// "Failed to launch help." and nothing opens.
class ProgramHelp {
public:
    ProgramHelp(QStringList directories, MessageDisplay& messages);
    ~ProgramHelp();
    ProgramHelp(const ProgramHelp&) = delete;
    ProgramHelp& operator=(const ProgramHelp&) = delete;

    // Opens the topic of `context`; a number without a topic of its own
    // opens the contents. False after the failure message.
    bool ShowHelp(unsigned context);
    bool ShowContents();
    bool ShowUsingHelp();

    // Shift+F1: the next click picks the topic.
    void EnterContextHelpMode();
    bool InContextHelpMode() const;

    // Enables `button` and makes it open `context`. The button's window (a
    // dialog: give the button its parent first) takes the same topic for F1
    // and for the context-help mode.
    void ConnectHelpButton(QAbstractButton* button, unsigned context);

    // From now on, the greyed Help buttons of the dialogs that cannot reach
    // this object (the editors') are connected as their dialogs show.
    void WatchDialogs();

    // Closes every help window, as the program ends.
    void CloseWindows();

    // The help window that showed the last topic, else nullptr.
    HelpViewer* Viewer() const;
    const HelpTopics& Topics() const { return topics_; }

    static constexpr const char* failedText = QT_TRANSLATE_NOOP("kestu::ProgramHelp", "Failed to launch help.");

private:
    bool Fail();

    QStringList directories_;
    MessageDisplay& messages_;
    HelpTopics topics_;
    std::unique_ptr<HelpViewer> viewer_;
    // A modal dialog blocks every other window, so help asked for while one
    // is open shows in a window owned by that dialog, closed with it.
    QPointer<HelpViewer> dialogViewer_;
    bool lastInDialog_ = false;
    std::unique_ptr<ContextHelpMode> contextMode_;
    std::unique_ptr<HelpButtonBinder> binder_;
};

}  // namespace kestu
