// Reads the index of the help topics and finds the file of a context number.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_topics.h"

#include <QDir>
#include <QFile>

namespace kestu {

bool HelpTopics::Load(const QStringList& directories) {
    for (const QString& candidate : directories) {
        if (candidate.isEmpty()) continue;
        QFile index(QDir(candidate).filePath(QString::fromLatin1(helpContexts::contextsFileName)));
        if (!index.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        contexts_ = ParseContexts(QString::fromUtf8(index.readAll()));
        directory_ = QDir(candidate).absolutePath();
        return true;
    }
    directory_.clear();
    contexts_.clear();
    return false;
}

QString HelpTopics::TopicFile(unsigned context) const {
    const auto found = contexts_.find(context);
    if (found == contexts_.end() || directory_.isEmpty()) return {};
    return QDir(directory_).filePath(found->second);
}

std::map<unsigned, QString> HelpTopics::ParseContexts(const QString& text) {
    std::map<unsigned, QString> contexts;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() != 2) continue;
        bool ok = false;
        const unsigned context = fields[0].trimmed().toUInt(&ok, 0);
        const QString file = fields[1].trimmed();
        // A topic names a file inside the help folder, never a path out of it.
        if (!ok || file.isEmpty() || file.contains(QLatin1Char('/')) || file.startsWith(QLatin1Char('.')))
            continue;
        contexts.emplace(context, file);
    }
    return contexts;
}

}  // namespace kestu
