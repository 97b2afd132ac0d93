// The D-Bus object of tovix-search-provider: GNOME Shell's SearchProvider2 and KRunner's runner on one path.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include "launcher/launcher_answers.h"
#include "launcher/program_starter.h"

namespace kestu {

// A serialized GIcon, (sv): ("file", <"file:///…">) or ("themed", <["name"]>).
struct SerializedIcon {
    QString kind;
    QDBusVariant value;
};

// One entry of KRunner's Match answer, (sssida{sv}).
struct RunnerMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// One entry of KRunner's Actions answer, (sss).
struct RunnerAction {
    QString id;
    QString text;
    QString iconName;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SerializedIcon& icon);
const QDBusArgument& operator>>(const QDBusArgument& argument, SerializedIcon& icon);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action);

// Registers the types above with QtDBus; once, before the object is exported.
void RegisterSearchServiceTypes();

// The object both adaptors are attached to. Every call restarts the idle
// timer; when it runs out, `idleExpired` is emitted (the program quits).
class SearchService : public QObject {
    Q_OBJECT
public:
    // The program icon's name in the icon theme, for results without a
    // category icon and for the runner's actions.
    static constexpr const char* programIconName = "tovix";

    SearchService(LauncherAnswers& answers, ProgramStarter& starter, int idleMilliseconds,
                  QObject* parent = nullptr);

    // The results for the terms a launcher sends, joined by blanks. Too
    // many terms or too long a text give none: nobody types such a question.
    std::vector<LauncherResult> Results(const QStringList& terms);
    std::optional<LauncherResult> Result(const QString& id);
    // Starts the desktop program on the result's question; the answer is
    // copied unless `copy` is false. An id that asks no question starts
    // nothing.
    void Open(const QString& id, bool copy);
    // Starts the desktop program with its search field holding `text`.
    void Search(const QString& text);
    void Touch();

signals:
    void idleExpired();

private:
    LauncherAnswers& answers_;
    ProgramStarter& starter_;
    QTimer idle_;
};

// org.gnome.Shell.SearchProvider2.
class GnomeSearchAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    explicit GnomeSearchAdaptor(SearchService* service);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    SearchService* service_;
};

// org.kde.krunner1.
class KRunnerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerAdaptor(SearchService* service);

    // The action that opens the window without copying the answer.
    static constexpr const char* openActionId = "open";

public slots:
    QList<RunnerAction> Actions();
    QList<RunnerMatch> Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);
    void Teardown();

private:
    SearchService* service_;
};

}  // namespace kestu

Q_DECLARE_METATYPE(kestu::SerializedIcon)
Q_DECLARE_METATYPE(kestu::RunnerMatch)
Q_DECLARE_METATYPE(kestu::RunnerAction)
