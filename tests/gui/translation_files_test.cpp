// The translation sources: complete, in step with each other, and every
// translation keeps the markers its English text has.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>

#include <gtest/gtest.h>

namespace kestu::test {
namespace {

struct Entry {
    QStringList forms;  // the translation; a text with a count, one per plural form of the language
    QString type;       // "unfinished", "vanished", "obsolete" or empty
};
using Entries = std::map<std::pair<QString, QString>, Entry>;  // {context, source}

Entries ReadTs(const QString& path, QString* error) {
    Entries entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Entry entry;
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // A text with a count holds one <numerusform> per plural of the
            // language, any other its text.
            QString text;
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::Characters) {
                    text += xml.text();
                } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform")) {
                    entry.forms << xml.readElementText();
                } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation")) {
                    break;
                }
            }
            if (entry.forms.isEmpty()) entry.forms << text;
            entries[{context, source}] = entry;
        }
    }
    if (xml.hasError()) *error = path + ": " + xml.errorString();
    return entries;
}

// The placeholders of a text, sorted: %1 to %9 and the loading window's %s and %i.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%[1-9si]"));
    QStringList found;
    for (const auto& match : mark.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

// The number of mnemonic markers: an "&" before a letter; "&&" is a plain
// ampersand.
int Mnemonics(QString text) {
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression mark(QStringLiteral("&[^\\s&]"));
    int count = 0;
    for (auto it = mark.globalMatch(text); it.hasNext(); it.next()) ++count;
    return count;
}

// The translations; English, the source, has a file of its plural forms only.
const QString englishPlurals = QStringLiteral("kestuconvert_en.ts");

QStringList TsFiles() {
    QStringList files = QDir(QStringLiteral(KESTU_TS_DIR)).entryList({QStringLiteral("kestuconvert_*.ts")}, QDir::Files);
    files.removeAll(englishPlurals);
    return files;
}

TEST(TranslationFilesTest, OneFilePerLanguageWithTheSameTexts) {
    EXPECT_EQ(TsFiles(), QStringList({"kestuconvert_de.ts", "kestuconvert_es.ts", "kestuconvert_fr.ts"}));
    std::set<std::pair<QString, QString>> first;
    for (const QString& name : TsFiles()) {
        QString error;
        const Entries entries = ReadTs(QDir(QStringLiteral(KESTU_TS_DIR)).filePath(name), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        std::set<std::pair<QString, QString>> keys;
        for (const auto& [key, entry] : entries) keys.insert(key);
        if (first.empty())
            first = keys;
        else
            EXPECT_TRUE(keys == first) << name.toStdString() << " holds other texts than " << TsFiles()[0].toStdString();
        // The string table and the database are in the files.
        EXPECT_TRUE(keys.count({"strings", "No conversion available."}) == 1) << name.toStdString();
        EXPECT_TRUE(keys.count({"categories", "Length"}) == 1) << name.toStdString();
    }
}

TEST(TranslationFilesTest, EveryTranslationIsFinishedAndKeepsItsMarkers) {
    for (const QString& name : TsFiles()) {
        QString error;
        const Entries entries = ReadTs(QDir(QStringLiteral(KESTU_TS_DIR)).filePath(name), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_GT(entries.size(), 300U);
        for (const auto& [key, entry] : entries) {
            const auto& [context, source] = key;
            SCOPED_TRACE(name.toStdString() + " " + context.toStdString() + ": " + source.toStdString());
            EXPECT_TRUE(entry.type.isEmpty()) << entry.type.toStdString();
            // German, French and Spanish have two plural forms.
            EXPECT_EQ(entry.forms.size(), source.contains(QStringLiteral("%n")) ? 2 : 1);
            for (const QString& translation : entry.forms) {
                EXPECT_FALSE(translation.trimmed().isEmpty());
                EXPECT_EQ(Placeholders(translation), Placeholders(source)) << translation.toStdString();
                EXPECT_EQ(Mnemonics(translation), Mnemonics(source)) << translation.toStdString();
                EXPECT_EQ(translation.contains(QStringLiteral("%n")), source.contains(QStringLiteral("%n")))
                    << translation.toStdString();
                // The string table's prompts are "status text\ntool tip", split
                // at the line break; its messages keep their number of lines.
                if (context == QLatin1String("strings")) {
                    EXPECT_EQ(translation.count('\n'), source.count('\n')) << translation.toStdString();
                }
            }
        }
    }
}

TEST(TranslationFilesTest, EnglishHasThePluralFormsOfEveryTrTextWithACountAndNothingElse) {
    QString error;
    const Entries english = ReadTs(QDir(QStringLiteral(KESTU_TS_DIR)).filePath(englishPlurals), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const Entries german = ReadTs(QDir(QStringLiteral(KESTU_TS_DIR)).filePath("kestuconvert_de.ts"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The string table holds the English forms of its own texts with a
    // count, since tovix-cli, which prints them too, reads no translation.
    std::set<std::pair<QString, QString>> counted;
    for (const auto& [key, entry] : german)
        if (key.second.contains(QStringLiteral("%n")) && key.first != QLatin1String("strings")) counted.insert(key);
    std::set<std::pair<QString, QString>> listed;
    for (const auto& [key, entry] : english) {
        listed.insert(key);
        EXPECT_TRUE(entry.type.isEmpty()) << key.second.toStdString();
        EXPECT_EQ(entry.forms.size(), 2) << key.second.toStdString();
        for (const QString& form : entry.forms)
            EXPECT_TRUE(form.contains(QStringLiteral("%n"))) << key.second.toStdString();
    }
    EXPECT_FALSE(counted.empty());
    EXPECT_EQ(listed, counted);
}

// The markers the checks above rely on, on texts of their own.
TEST(TranslationFilesTest, MarkerCounting) {
    EXPECT_EQ(Mnemonics("Install &Group && Icons"), 1);
    EXPECT_EQ(Mnemonics("Tom && Jerry"), 0);
    EXPECT_EQ(Mnemonics("&Umrechnen"), 1);
    EXPECT_EQ(Mnemonics("A & B"), 0);
    EXPECT_EQ(Placeholders("between %2 and %1"), QStringList({"%1", "%2"}));
    EXPECT_EQ(Placeholders("Loading unit %s.\n%i total units."), QStringList({"%i", "%s"}));
    EXPECT_EQ(Placeholders("100% sure"), QStringList());
}

}  // namespace
}  // namespace kestu::test
