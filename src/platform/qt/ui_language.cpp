// Chooses the desktop program's language and installs its translators.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ui_language.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/qt/qt_text.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

bool Available(const QString& code) {
    for (const UiLanguage& language : UiLanguages())
        if (code == QLatin1String(language.code)) return true;
    return false;
}

struct InstalledTranslators {
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
    QString language = QStringLiteral("en");
};

InstalledTranslators& Installed() {
    static InstalledTranslators installed;
    return installed;
}

void RemoveInstalled() {
    InstalledTranslators& installed = Installed();
    if (installed.ours) QCoreApplication::removeTranslator(installed.ours.get());
    if (installed.qt) QCoreApplication::removeTranslator(installed.qt.get());
    installed.ours.reset();
    installed.qt.reset();
    installed.language = QStringLiteral("en");
}

}  // namespace

const std::vector<UiLanguage>& UiLanguages() {
    static const std::vector<UiLanguage> languages = {
        {"en", "English"}, {"de", "Deutsch"}, {"es", "Español"}, {"fr", "Français"}};
    return languages;
}

QString LocaleLanguage(const QString& locale) {
    QString language = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language = language.section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("c") || language == QLatin1String("posix")) return {};
    return language;
}

QString ChooseLanguage(const QString& setting, const std::function<QString(const char*)>& environment) {
    if (Available(setting)) return setting;
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty()) break;
    }
    const QString localeLanguage = LocaleLanguage(locale);
    // gettext reads LANGUAGE only when a locale other than "C" is in force.
    if (!localeLanguage.isEmpty()) {
        const QStringList list = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString& entry : list) {
            const QString code = LocaleLanguage(entry);
            if (Available(code)) return code;
        }
    }
    return Available(localeLanguage) ? localeLanguage : QStringLiteral("en");
}

QStringList TranslationDirectories(const QString& executableDirectory, const QString& installedDataDirectory) {
    QStringList directories;
    for (const QString& base : {executableDirectory, installedDataDirectory}) {
        if (!base.isEmpty()) directories << QDir(base).filePath(QStringLiteral("translations"));
    }
    return directories;
}

bool InstallUiLanguage(const QString& language, const QStringList& directories) {
    RemoveInstalled();
    ResetStringTable();
    const bool english = language == QLatin1String("en") || !Available(language);
    auto ours = std::make_unique<QTranslator>();
    bool loaded = false;
    for (const QString& directory : directories) {
        if (ours->load(QStringLiteral("kestuconvert_%1").arg(english ? QStringLiteral("en") : language), directory)) {
            loaded = true;
            break;
        }
    }
    InstalledTranslators& installed = Installed();
    if (english) {
        // The English texts are the source; only the plural forms of those
        // with a count ("1 day", "2 days") come from a file.
        if (loaded) {
            QCoreApplication::installTranslator(ours.get());
            installed.ours = std::move(ours);
        }
        return false;
    }
    if (!loaded) return false;
    QCoreApplication::installTranslator(ours.get());
    installed.ours = std::move(ours);
    // Qt's own texts: the standard buttons of message boxes and dialogs. A
    // system without them keeps those few English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
    }
    installed.language = language;
    // The texts with a count are asked of our translator alone, which
    // answers nothing for a text it lacks: the table then keeps its English
    // forms.
    const QTranslator* translator = installed.ours.get();
    TranslateStringTable(
        [](const std::string& source) {
            return ToStdString(QCoreApplication::translate("strings", source.c_str()));
        },
        [translator](const std::string& source, int count) {
            return ToStdString(translator->translate("strings", source.c_str(), nullptr, count));
        });
    return true;
}

QString CurrentUiLanguage() { return Installed().language; }

}  // namespace kestu
