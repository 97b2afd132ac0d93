// tovix-search-provider as the launchers reach it: started by the bus from its installed service file, called over D-Bus.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Run under dbus-run-session with XDG_DATA_DIRS pointing at a temporary
// installation (tests/launcher/CMakeLists.txt sets the environment up), so
// the first call starts the service the way a desktop's bus starts it.
#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include "launcher/search_service.h"

namespace kestu::test {
namespace {

const QString service = QStringLiteral("io.github.kestuconvert.KestuConvert.SearchProvider");
const QString path = QStringLiteral("/io/github/kestuconvert/KestuConvert/SearchProvider");
const QString gnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString krunner = QStringLiteral("org.kde.krunner1");

QString RecordFile() { return qEnvironmentVariable("KESTU_SEARCH_PROVIDER_RECORD"); }

QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10'000);
}

QStringList InitialResults(const QStringList& terms) {
    const QDBusReply<QStringList> reply = Call(gnome, QStringLiteral("GetInitialResultSet"), {terms});
    EXPECT_TRUE(reply.isValid()) << reply.error().message().toStdString();
    return reply.value();
}

// The answer of a call that returns a list of structures, which must not fail.
template <typename List>
List ListReply(const QString& interface, const QString& method, const QVariantList& arguments) {
    const QDBusMessage reply = Call(interface, method, arguments);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    List list;
    if (!reply.arguments().isEmpty()) qvariant_cast<QDBusArgument>(reply.arguments().first()) >> list;
    return list;
}

QList<QVariantMap> Metas(const QStringList& ids) {
    return ListReply<QList<QVariantMap>>(gnome, QStringLiteral("GetResultMetas"), {ids});
}

QList<RunnerMatch> Matches(const QString& query) {
    return ListReply<QList<RunnerMatch>>(krunner, QStringLiteral("Match"), {query});
}

// German, French and Spanish names and question words, on any desktop:
// 15 inches are 38.1 cm exactly (NIST SP 811: 1 in = 2.54 cm).
void ExpectTranslatedQuestionsAnswered() {
    for (const char* typed : {"15 Zoll nach cm", "15 pouces en cm", "15 pulgadas a cm"}) {
        const QList<RunnerMatch> translated = Matches(QString::fromUtf8(typed));
        ASSERT_EQ(translated.size(), 1) << typed;
        EXPECT_EQ(translated[0].text, QStringLiteral("38.1 cm")) << typed;
    }
}

// The process that owns the service's name, or 0 when none does.
uint OwnerProcess() {
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(service);
    return pid.isValid() ? pid.value() : 0;
}

// The commands the service started, each as its arguments after the program.
std::vector<QStringList> RecordedCommands() {
    std::vector<QStringList> commands;
    QFile file(RecordFile());
    if (!file.open(QIODevice::ReadOnly)) return commands;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        QStringList command = QString::fromUtf8(line).split(QChar(u'\0'));
        EXPECT_TRUE(QFileInfo(command.takeFirst()).fileName() == QLatin1String("tovix"));
        commands.push_back(command);
    }
    return commands;
}

// The installed file at `relative` under the prefix the bus searches.
QString Installed(const QString& relative) {
    return QDir(qEnvironmentVariable("XDG_DATA_DIRS")).filePath(relative);
}

// The "key=value" lines of an installed key file, by key.
QMap<QString, QString> KeyFile(const QString& relative) {
    QMap<QString, QString> keys;
    QFile file(Installed(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && !line.startsWith(QLatin1Char('#'))) keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

class SearchProviderTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(RecordFile()); }
};

TEST(SearchProviderFiles, GnomeShellAndKRunnerFindTheServiceWhereItIs) {
    const QMap<QString, QString> gnomeFile =
        KeyFile(QStringLiteral("gnome-shell/search-providers/io.github.kestuconvert.KestuConvert.search-provider.ini"));
    EXPECT_EQ(gnomeFile.value("BusName"), service);
    EXPECT_EQ(gnomeFile.value("ObjectPath"), path);
    EXPECT_EQ(gnomeFile.value("Version"), QStringLiteral("2"));
    EXPECT_TRUE(QFileInfo::exists(Installed(QStringLiteral("applications/") + gnomeFile.value("DesktopId"))));

    const QMap<QString, QString> runner = KeyFile(QStringLiteral("krunner/dbusplugins/kestuconvert.desktop"));
    EXPECT_EQ(runner.value("X-Plasma-API-Minimum-Version"), QStringLiteral("2.0"));
    EXPECT_EQ(runner.value("X-Plasma-DBusRunner-Service"), service);
    EXPECT_EQ(runner.value("X-Plasma-DBusRunner-Path"), path);
    // KRunner asks only about texts with a digit or a word of a question.
    const QRegularExpression pattern(runner.value("X-Plasma-Runner-Match-Regex"));
    ASSERT_TRUE(pattern.isValid());
    for (const char* passed : {"60 mph in km/h", "5'3\"", "mph to km/h", "ft -> m", "in cm", "2", "Zoll nach cm",
                               "pieds en m", "pulgadas a cm"})
        EXPECT_TRUE(pattern.match(QString::fromUtf8(passed)).hasMatch()) << passed;
    for (const char* refused : {"firefox", "mail", "into", "tomato", "konsole", "nachher", "ende", ""})
        EXPECT_FALSE(pattern.match(QString::fromUtf8(refused)).hasMatch()) << refused;

    const QMap<QString, QString> bus =
        KeyFile(QStringLiteral("dbus-1/services/io.github.kestuconvert.KestuConvert.SearchProvider.service"));
    EXPECT_EQ(bus.value("Name"), service);
    EXPECT_TRUE(QFileInfo(bus.value("Exec")).isExecutable()) << bus.value("Exec").toStdString();
}

// The answers are the published definitions: 1 mi = 1.609 344 km and 1 in
// = 2.54 cm (NIST SP 811, appendix B), 1 gal [US] = 3.785 411 784 L, 1 gal
// [UK] = 4.546 09 L, 1 gal [US dry] = 4.404 883 770 86 L (NIST Handbook
// 44, appendix C); the rates are the test's own.
struct Asked {
    const char* typed;
    const char* name;
    const char* description;
};
const Asked questions[] = {
    {"60 mph in km/h", "96.560 64 km/h", "60 mile per hour \u2192 kilometre per hour \u00b7 Speed"},
    {"5 ft 3 in to cm", "160.02 cm", "5 foot 3 inch \u2192 centimetre \u00b7 Length"},
    {"175 cm ft;in", "5 ft 8.897 637 795 in", "175 centimetre \u2192 foot; inch \u00b7 Length"},
    {"2 km -> mi", "1.242 742 384 mi", "2 kilometre \u2192 mile \u00b7 Length"},
    // Arithmetic on quantities, computed as the command line computes it:
    // 6 m² (NIST SP 811 B.8: 1 ft = 0.3048 m).
    {"2 m * 3 m to ft^2", "64.583 462 5 ft\u00b2", "2 m * 3 m \u2192 square foot \u00b7 Area"},
    // Named values, matched as the size charts match them: U.S. men's 10 =
    // UK 9, a foot of 272.9 mm (a UK size n fits a last of n + 25
    // barleycorns of 1/3 in, the foot 15 mm shorter), in the row of EU 43.5
    // (a last of 43.5 Paris points of 2/3 cm); EU 43 (foot 271.7 mm) is in
    // the row of UK 8.5 (foot 268.6 mm); U.S. ring size 7 has a diameter of
    // 11.63 + 0.8128 x 7 mm, a circumference of 54.41 mm = 37.5 + 13.5 x
    // 1.25 mm, the UK letter N and a half.
    {"US 10 [men] to EU", "EU 43.5 [men]", "US 10 [men] \u2192 EU \u00b7 Shoe sizes (men)"},
    {"EU 43 [men] in UK", "UK 8.5 [men]", "EU 43 [men] \u2192 UK \u00b7 Shoe sizes (men)"},
    {"US 7 [ring] to UK", "UK N\u00bd [ring]", "US 7 [ring] \u2192 UK \u00b7 Ring sizes"},
};

TEST_F(SearchProviderTest, GnomeShellGetsTheAnswerAsNameAndTheQuestionAsReadAsDescription) {
    for (const Asked& asked : questions) {
        const QString typed = QString::fromUtf8(asked.typed);
        // GNOME Shell sends the words typed as separate terms.
        const QStringList ids = InitialResults(typed.split(QLatin1Char(' ')));
        ASSERT_EQ(ids.size(), 1) << asked.typed;
        EXPECT_EQ(InitialResults({typed}), ids);
        EXPECT_EQ(Call(gnome, QStringLiteral("GetSubsearchResultSet"), {QStringList(), QStringList{typed}})
                      .arguments()
                      .value(0)
                      .toStringList(),
                  ids);
        const QList<QVariantMap> metas = Metas(ids);
        ASSERT_EQ(metas.size(), 1) << asked.typed;
        EXPECT_EQ(metas[0].value("id").toString(), ids[0]);
        EXPECT_EQ(metas[0].value("name").toString(), QString::fromUtf8(asked.name)) << asked.typed;
        EXPECT_EQ(metas[0].value("description").toString(), QString::fromUtf8(asked.description)) << asked.typed;
        // The category's icon, installed as a file, as a serialized GIcon.
        SerializedIcon icon;
        qvariant_cast<QDBusArgument>(metas[0].value("icon")) >> icon;
        EXPECT_EQ(icon.kind, QStringLiteral("file")) << asked.typed;
        const QString iconFile = QUrl(icon.value.variant().toString()).toLocalFile();
        EXPECT_TRUE(QFileInfo(iconFile).isFile()) << iconFile.toStdString();
        EXPECT_TRUE(iconFile.endsWith(QStringLiteral(".svg")));
    }
}

TEST_F(SearchProviderTest, KRunnerGetsTheSameAnswersWithTheQuestionAsSubtext) {
    for (const Asked& asked : questions) {
        const QList<RunnerMatch> matches = Matches(QString::fromUtf8(asked.typed));
        ASSERT_EQ(matches.size(), 1) << asked.typed;
        EXPECT_EQ(matches[0].text, QString::fromUtf8(asked.name));
        EXPECT_EQ(matches[0].properties.value("subtext").toString(), QString::fromUtf8(asked.description));
        // Every name found as written: the question read completely.
        EXPECT_DOUBLE_EQ(matches[0].relevance, 1.0) << asked.typed;
        EXPECT_EQ(matches[0].type, 100);
    }
    // Names read less literally count for less.
    const QList<RunnerMatch> loose = Matches(QStringLiteral("3 Feet to Metres"));
    ASSERT_EQ(loose.size(), 1);
    EXPECT_EQ(loose[0].text, QStringLiteral("0.914 4 m"));
    EXPECT_GT(loose[0].relevance, 0.0);
    EXPECT_LT(loose[0].relevance, 1.0);

    ExpectTranslatedQuestionsAnswered();

    const auto listed = ListReply<QList<RunnerAction>>(krunner, QStringLiteral("Actions"), {});
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].id, QStringLiteral("open"));
    EXPECT_EQ(listed[0].text, QStringLiteral("Open in KestuConvert"));
}

TEST_F(SearchProviderTest, TextsThatAreNoQuestionGetNothing) {
    for (const char* typed : {"firefox", "mail", "", "   ", "12", "5 ft 3 in", "to", "m to ft", "1 to 2",
                              "1 xyzzy to m", "60 mph in kg"}) {
        EXPECT_TRUE(InitialResults({QString::fromUtf8(typed)}).isEmpty()) << typed;
        EXPECT_TRUE(Matches(QString::fromUtf8(typed)).isEmpty()) << typed;
    }
    EXPECT_TRUE(InitialResults({}).isEmpty());
}

TEST_F(SearchProviderTest, AnAmbiguousNameGivesEachReadingAsItsOwnResult) {
    const QStringList ids = InitialResults({QStringLiteral("1 gallon to l")});
    ASSERT_EQ(ids.size(), 3);
    QStringList names;
    QStringList descriptions;
    for (const QVariantMap& meta : Metas(ids)) {
        names << meta.value("name").toString();
        descriptions << meta.value("description").toString().section(QStringLiteral(" \u00b7 "), 0, 0);
    }
    EXPECT_EQ(names, QStringList({"3.785 411 784 L", "4.546 09 L", "4.404 883 771 L"}));
    EXPECT_EQ(descriptions, QStringList({"1 gallon [US] \u2192 litre", "1 gallon [UK] \u2192 litre",
                                         "1 gallon [US dry] \u2192 litre"}));
    // Each is opened by its own reading, never a guess of the name.
    EXPECT_EQ(ids[1], QStringLiteral("1 gallon [UK] to l"));
    const QList<RunnerMatch> matches = Matches(QStringLiteral("1 gallon to l"));
    ASSERT_EQ(matches.size(), 3);
    for (const RunnerMatch& match : matches) EXPECT_LT(match.relevance, 1.0);
    EXPECT_GT(matches[0].relevance, matches[2].relevance);
}

TEST_F(SearchProviderTest, AnAmbiguousNamedValueGivesEachSizeItMayBeAsItsOwnResult) {
    // "US 10" is a size of rings and of men's, children's and women's
    // shoes, each with a UK partner: U.S. ring 10 (circumference 62.07 mm,
    // 37.5 + 19.5 x 1.25 mm) is UK T and a half; U.S. children's 10 = UK
    // 9.5, a foot of 167.0 mm, in the 165 mm row with UK 9 (foot 162.8 mm;
    // a last of n + 12 barleycorns); U.S. men's = UK + 1, women's = UK + 2.
    const QStringList ids = InitialResults({QStringLiteral("US 10 to UK")});
    ASSERT_EQ(ids.size(), 4);
    QStringList names;
    for (const QVariantMap& meta : Metas(ids)) names << meta.value("name").toString();
    EXPECT_EQ(names, QStringList({"UK T\u00bd [ring]", "UK 9 [children]", "UK 9 [men]", "UK 8 [women]"}));
    EXPECT_EQ(ids, QStringList({"US 10 [ring] to UK", "US 10 [children] to UK", "US 10 [men] to UK",
                                "US 10 [women] to UK"}));
    for (const RunnerMatch& match : Matches(QStringLiteral("US 10 to UK"))) EXPECT_LT(match.relevance, 1.0);
    // The qualifier typed without brackets finds the one size it names.
    const QList<RunnerMatch> men = Matches(QStringLiteral("US 10 men to EU"));
    ASSERT_EQ(men.size(), 1);
    EXPECT_EQ(men[0].text, QStringLiteral("EU 43.5 [men]"));
    EXPECT_LT(men[0].relevance, 1.0);
    // A size without a partner there is no answer.
    EXPECT_TRUE(InitialResults({QStringLiteral("US 10 men to EU 40 [men]")}).isEmpty());
}

TEST_F(SearchProviderTest, ACurrencyAnswerSaysTheDayOfItsRates) {
    const QStringList ids = InitialResults({QStringLiteral("100 USD in EUR")});
    ASSERT_EQ(ids.size(), 1);
    const QList<QVariantMap> metas = Metas(ids);
    ASSERT_EQ(metas.size(), 1);
    // 1.25 dollars to the euro.
    EXPECT_EQ(metas[0].value("name").toString(), QStringLiteral("80.00 EUR"));
    const QString description = metas[0].value("description").toString();
    EXPECT_TRUE(description.contains(QStringLiteral("Currency"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("2026-12-18"))) << description.toStdString();
}

TEST_F(SearchProviderTest, ActivatingStartsTheDesktopProgramOnTheQuestion) {
    Call(gnome, QStringLiteral("ActivateResult"), {QStringLiteral("1 gallon [UK] to l"), QStringList{"1 gallon to l"}, 0u});
    Call(gnome, QStringLiteral("LaunchSearch"), {QStringList{"gallon", "US"}, 0u});
    Call(krunner, QStringLiteral("Run"), {QStringLiteral("60 mph in km/h"), QString()});
    Call(krunner, QStringLiteral("Run"), {QStringLiteral("60 mph in km/h"), QStringLiteral("open")});
    // What asks no question, or an action nobody offered, starts nothing.
    Call(gnome, QStringLiteral("ActivateResult"), {QStringLiteral("firefox"), QStringList(), 0u});
    Call(krunner, QStringLiteral("Run"), {QStringLiteral("--help"), QString()});
    Call(krunner, QStringLiteral("Run"), {QStringLiteral("60 mph in km/h"), QStringLiteral("delete")});
    const std::vector<QStringList> expected = {
        {"--convert", "1 gallon [UK] to l", "--copy"},
        {"--search", "gallon US"},
        {"--convert", "60 mph in km/h", "--copy"},
        {"--convert", "60 mph in km/h"},
    };
    EXPECT_EQ(RecordedCommands(), expected);
}

TEST_F(SearchProviderTest, MalformedCallsAreRefusedOrAnsweredEmptyAndTheServiceLivesOn) {
    ASSERT_FALSE(InitialResults({QStringLiteral("1 m to ft")}).isEmpty());
    const uint before = OwnerProcess();
    ASSERT_NE(before, 0u);
    // Wrong argument types and unknown methods: D-Bus errors.
    EXPECT_EQ(Call(gnome, QStringLiteral("GetInitialResultSet"), {42}).type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(Call(gnome, QStringLiteral("GetResultMetas"), {QStringLiteral("x")}).type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(Call(krunner, QStringLiteral("Match"), {QStringList{"1 m to ft"}}).type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(Call(krunner, QStringLiteral("Run"), {QStringLiteral("1 m to ft")}).type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(Call(gnome, QStringLiteral("Explode")).type(), QDBusMessage::ErrorMessage);
    // Too much to be typed: nothing.
    QStringList many;
    for (int i = 0; i < 10'000; ++i) many << QStringLiteral("1");
    many << QStringLiteral("m to ft");
    EXPECT_TRUE(InitialResults(many).isEmpty());
    const QString huge = QStringLiteral("1 m to ft ") + QString(1 << 20, QLatin1Char('m'));
    EXPECT_TRUE(InitialResults({huge}).isEmpty());
    EXPECT_TRUE(Matches(huge).isEmpty());
    EXPECT_TRUE(Metas({huge, QString(), QStringLiteral("firefox")}).isEmpty());
    // Texts no keyboard makes: controls, a lone surrogate's replacement, NULs.
    for (const QString& odd : {QStringLiteral("1 m\u0001 to ft"), QString(QChar(0xFFFD)) + QStringLiteral("1 m to ft"),
                               QStringLiteral("1 m to ft\u0000x")})
        EXPECT_LE(InitialResults({odd}).size(), 1);
    EXPECT_EQ(OwnerProcess(), before);
    EXPECT_EQ(InitialResults({QStringLiteral("1 m to ft")}).size(), 1);
}

// Run by its own test entry, whose desktop speaks German (LANG=de_DE.UTF-8).
TEST_F(SearchProviderTest, GermanDesktopGetsItsCategoryNamesAndActions) {
    const QList<RunnerMatch> matches = Matches(QStringLiteral("60 mph in km/h"));
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches[0].text, QStringLiteral("96.560 64 km/h"));
    EXPECT_EQ(matches[0].properties.value("subtext").toString(),
              QStringLiteral("60 Meile pro Stunde \u2192 Kilometer pro Stunde \u00b7 Geschwindigkeit"));
    ExpectTranslatedQuestionsAnswered();

    const auto listed = ListReply<QList<RunnerAction>>(krunner, QStringLiteral("Actions"), {});
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].text, QStringLiteral("In KestuConvert \u00f6ffnen"));
}

// Last: the service ends itself once idle (the test environment gives it a
// short idle time), and the next call starts it again.
TEST_F(SearchProviderTest, TheServiceEndsWhenIdleAndTheBusStartsItAgain) {
    ASSERT_EQ(InitialResults({QStringLiteral("1 m to ft")}).size(), 1);
    const uint first = OwnerProcess();
    ASSERT_NE(first, 0u);
    // Ended: the name released and the process gone (or only waiting for
    // the bus to collect its status).
    const auto ended = [first] {
        if (QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value()) return false;
        QFile status(QStringLiteral("/proc/%1/status").arg(first));
        return !status.open(QIODevice::ReadOnly) || status.readAll().contains("State:\tZ");
    };
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gone = ended();
    }
    EXPECT_TRUE(gone);
    EXPECT_EQ(InitialResults({QStringLiteral("1 m to ft")}).size(), 1);
    EXPECT_NE(OwnerProcess(), 0u);
}

}  // namespace
}  // namespace kestu::test

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    kestu::RegisterSearchServiceTypes();
    ::testing::InitGoogleTest(&argc, argv);
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "no session bus: run the tests under dbus-run-session\n");
        return 1;
    }
    // The rates the service finds at its start, in the user data folder of
    // the test's own home.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/kestuconvert");
    QDir().mkpath(data);
    QFile rates(data + QStringLiteral("/currency-rates.txt"));
    if (!rates.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    rates.write("source /somewhere/rates.txt\n2026-12-18\nUSD 1.25\nGBP 0.8\n");
    rates.close();
    return RUN_ALL_TESTS();
}
