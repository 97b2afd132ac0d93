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
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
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
            // A text with a count holds one form per plural of the language,
            // read here as the forms' texts together.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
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
            EXPECT_FALSE(entry.translation.trimmed().isEmpty());
            EXPECT_EQ(Placeholders(entry.translation), Placeholders(source)) << entry.translation.toStdString();
            EXPECT_EQ(Mnemonics(entry.translation), Mnemonics(source)) << entry.translation.toStdString();
            // The string table's prompts are "status text\ntool tip", split
            // at the line break; its messages keep their number of lines.
            if (context == QLatin1String("strings")) {
                EXPECT_EQ(entry.translation.count('\n'), source.count('\n')) << entry.translation.toStdString();
            }
        }
    }
}

TEST(TranslationFilesTest, EnglishHasThePluralFormsOfEveryTextWithACountAndNothingElse) {
    QString error;
    const Entries english = ReadTs(QDir(QStringLiteral(KESTU_TS_DIR)).filePath(englishPlurals), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const Entries german = ReadTs(QDir(QStringLiteral(KESTU_TS_DIR)).filePath("kestuconvert_de.ts"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    std::set<std::pair<QString, QString>> counted;
    for (const auto& [key, entry] : german)
        if (key.second.contains(QStringLiteral("%n"))) counted.insert(key);
    std::set<std::pair<QString, QString>> listed;
    for (const auto& [key, entry] : english) {
        listed.insert(key);
        EXPECT_TRUE(entry.type.isEmpty()) << key.second.toStdString();
        EXPECT_TRUE(entry.translation.contains(QStringLiteral("%n"))) << key.second.toStdString();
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
