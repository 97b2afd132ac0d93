// Chooses the language of the desktop program and loads its translations.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

namespace kestu {

// A language the desktop program can show, by its code ("de") and by the name
// its speakers give it ("Deutsch"). English is the source text and needs no
// translation file.
struct UiLanguage {
    const char* code;
    const char* nativeName;
};

// English first, then the translations in the order of their native names.
const std::vector<UiLanguage>& UiLanguages();

// The language to show. `setting` (the Options choice, stored in the
// profile) wins when it names one of UiLanguages; empty means the system's.
// Otherwise the environment decides as gettext does: the first entry of the
// colon-separated LANGUAGE list that we have, unless the locale is "C" or
// "POSIX"; then the first set one of LC_ALL, LC_MESSAGES and LANG, which
// gives English when it names a language we lack. `environment` reads a
// variable (empty when unset).
QString ChooseLanguage(const QString& setting, const std::function<QString(const char*)>& environment);

// The language code of a locale name such as "de_AT.UTF-8@euro" ("de"), or
// empty for "C", "POSIX" and an empty name.
QString LocaleLanguage(const QString& locale);

// The folders that may hold our .qm files: "translations" beside the
// executable (a build tree) and under the installed data folder.
QStringList TranslationDirectories(const QString& executableDirectory, const QString& installedDataDirectory);

// Installs the translators of `language` on the application: ours from the
// first of `directories` that has it, and Qt's own for its standard buttons;
// then translates the string table. A language without our file, English
// included, leaves everything English and returns false; for English the
// file of its plural forms ("1 day") is installed when one of `directories`
// has it. A second call
// replaces what the first installed.
bool InstallUiLanguage(const QString& language, const QStringList& directories);

// The language installed last ("en" before any).
QString CurrentUiLanguage();

}  // namespace kestu
