// The help topics on disk: the folder that holds them and the file of each context number.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

#include <QString>
#include <QStringList>

namespace kestu {

namespace helpContexts {
// A command's topic is numbered from its command id, a dialog's from its
// template id; the main window is the dialog-numbered topic of its resource.
inline constexpr unsigned commandContextBase = 0x10000;
inline constexpr unsigned dialogContextBase = 0x20000;
inline constexpr unsigned mainWindowContext = dialogContextBase + 200;
// The contents page and the page on using help carry the numbers of the
// Help menu's Index and Using Help commands.
inline constexpr unsigned contentsContext = commandContextBase + 57666;
inline constexpr unsigned usingHelpContext = commandContextBase + 57667;

constexpr unsigned CommandContext(int commandId) {
    return commandContextBase + static_cast<unsigned>(commandId);
}
constexpr unsigned DialogContext(int templateId) {
    return dialogContextBase + static_cast<unsigned>(templateId);
}

// The name of the index file inside a help folder.
inline constexpr const char* contextsFileName = "contexts.txt";
}  // namespace helpContexts

// The map from context numbers to topic files, read from "contexts.txt" of
// the first folder that has one. Each of its lines is "0x1XXXX<TAB>file";
// blank lines and lines starting with "#" are skipped.
class HelpTopics {
public:
    // False when none of `directories` holds a readable index.
    bool Load(const QStringList& directories);

    // The folder the index was read from; empty before a successful Load.
    QString Directory() const { return directory_; }
    // The full path of the topic of `context`; empty when the index has no
    // such number.
    QString TopicFile(unsigned context) const;
    const std::map<unsigned, QString>& Contexts() const { return contexts_; }

    // The entries of an index text; malformed lines are left out.
    static std::map<unsigned, QString> ParseContexts(const QString& text);

private:
    QString directory_;
    std::map<unsigned, QString> contexts_;
};

}  // namespace kestu
