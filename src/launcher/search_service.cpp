// Answers GNOME Shell's and KRunner's calls from the launcher answers, and ends the service when idle.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/search_service.h"

#include <QCoreApplication>
#include <QDBusMetaType>
#include <QUrl>

#include "platform/qt/qt_text.h"

namespace kestu {

namespace {

// Limits of one call, checked before anything is read. A launcher sends the
// words typed so far; more than this is a pasted text or a hostile caller.
constexpr qsizetype mostTerms = 64;
constexpr qsizetype longestText = 500;
// Ids asked for in one GetResultMetas call: GNOME Shell asks for the few it
// shows.
constexpr qsizetype mostIdentifiers = 16;

// KRunner's match types (Plasma::QueryMatch::Type).
constexpr int exactMatch = 100;
constexpr int possibleMatch = 30;


// The launcher's terms as one text; empty when over the limits.
QString JoinTerms(const QStringList& terms) {
    if (terms.size() > mostTerms) return {};
    qsizetype length = 0;
    for (const QString& term : terms) length += term.size() + 1;
    if (length > longestText + 1) return {};
    return terms.join(QLatin1Char(' '));
}

SerializedIcon IconOf(const LauncherResult& result) {
    if (!result.iconFile.isEmpty())
        return {QStringLiteral("file"), QDBusVariant(QUrl::fromLocalFile(result.iconFile).toString())};
    return {QStringLiteral("themed"), QDBusVariant(QStringList{QString::fromLatin1(SearchService::programIconName)})};
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const SerializedIcon& icon) {
    argument.beginStructure();
    argument << icon.kind << icon.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SerializedIcon& icon) {
    argument.beginStructure();
    argument >> icon.kind >> icon.value;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

void RegisterSearchServiceTypes() {
    qDBusRegisterMetaType<SerializedIcon>();
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerAction>>();
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

SearchService::SearchService(LauncherAnswers& answers, ProgramStarter& starter, int idleMilliseconds,
                             QObject* parent)
    : QObject(parent), answers_(answers), starter_(starter) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, &SearchService::idleExpired);
    idle_.start();
}

void SearchService::Touch() { idle_.start(); }

std::vector<LauncherResult> SearchService::Results(const QStringList& terms) {
    Touch();
    const QString text = JoinTerms(terms);
    if (text.isEmpty()) return {};
    return answers_.Results(ToStdString(text));
}

std::optional<LauncherResult> SearchService::Result(const QString& id) {
    Touch();
    if (id.isEmpty() || id.size() > longestText) return std::nullopt;
    return answers_.Result(id);
}

void SearchService::Open(const QString& id, bool copy) {
    if (!Result(id)) return;
    QStringList arguments{QStringLiteral("--convert"), id};
    if (copy) arguments << QStringLiteral("--copy");
    starter_.Start(arguments);
}

void SearchService::Search(const QString& text) {
    Touch();
    starter_.Start({QStringLiteral("--search"), text});
}

GnomeSearchAdaptor::GnomeSearchAdaptor(SearchService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList& terms) {
    QStringList ids;
    for (const LauncherResult& result : service_->Results(terms)) ids << result.id;
    return ids;
}

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    // A longer question may read quite differently ("1 m" to "1 m to ft"):
    // the results are found afresh, which costs no more than filtering.
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    for (const QString& id : identifiers.mid(0, mostIdentifiers)) {
        const std::optional<LauncherResult> result = service_->Result(id);
        if (!result) continue;
        QVariantMap meta;
        meta.insert(QStringLiteral("id"), result->id);
        meta.insert(QStringLiteral("name"), result->name);
        meta.insert(QStringLiteral("description"), result->description);
        meta.insert(QStringLiteral("icon"), QVariant::fromValue(IconOf(*result)));
        metas << meta;
    }
    return metas;
}

void GnomeSearchAdaptor::ActivateResult(const QString& identifier, const QStringList&, uint) {
    service_->Open(identifier, true);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList& terms, uint) {
    const QString text = JoinTerms(terms);
    if (!text.isEmpty()) service_->Search(text);
}

KRunnerAdaptor::KRunnerAdaptor(SearchService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QList<RunnerAction> KRunnerAdaptor::Actions() {
    service_->Touch();
    return {{QString::fromLatin1(openActionId), QCoreApplication::translate("SearchService", "Open in KestuConvert"),
             QString::fromLatin1(SearchService::programIconName)}};
}

QList<RunnerMatch> KRunnerAdaptor::Match(const QString& query) {
    QList<RunnerMatch> matches;
    for (const LauncherResult& result : service_->Results({query})) {
        RunnerMatch match;
        match.id = result.id;
        match.text = result.name;
        match.iconName = QString::fromLatin1(SearchService::programIconName);
        match.type = result.relevance >= 1.0 ? exactMatch : possibleMatch;
        match.relevance = result.relevance;
        match.properties.insert(QStringLiteral("subtext"), result.description);
        matches << match;
    }
    return matches;
}

void KRunnerAdaptor::Run(const QString& matchId, const QString& actionId) {
    // The match itself copies the answer; the action only opens the window.
    if (actionId.isEmpty())
        service_->Open(matchId, true);
    else if (actionId == QLatin1String(openActionId))
        service_->Open(matchId, false);
    else
        service_->Touch();
}

void KRunnerAdaptor::Teardown() { service_->Touch(); }

}  // namespace kestu
