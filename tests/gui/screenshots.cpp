// Saves pictures of the main window on chosen categories, for a person to look at.
//
// gui_screenshots OUTPUT-DIR [CATEGORY[=VALUE]]...
// Uses the shipped Tovix.tvd beside the program when there is one, else the
// tests' small database. With a VALUE the page converts it before the picture.
#include <cstdio>
#include <iostream>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/about_dialog.h"
#include "app/converter_app.h"
#include "app/loading_dialog.h"
#include "app/frame_c.h"
#include "kestu_version.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "platform/message_display.h"
#include "test_database.h"

namespace {

// Prints each message and answers No, so nothing is saved.
class PrintedMessages : public kestu::MessageDisplay {
public:
    kestu::MessageAnswer ShowMessage(const std::string& text, kestu::MessageButtons,
                                     kestu::MessageIcon) override {
        std::cerr << "message: " << text << '\n';
        return kestu::MessageAnswer::No;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: gui_screenshots OUTPUT-DIR [CATEGORY[=VALUE]]...\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("config/kestuconvert");
    QFile settings(folder.filePath("config/kestuconvert/tovix.ini"));
    if (!settings.open(QIODevice::WriteOnly)) return 1;
    settings.write(QByteArray("[Previous]\nInstalled Version=") + kestu::version::productVersion + "\n");
    settings.close();

    const QString shipped = QDir(QCoreApplication::applicationDirPath()).filePath("Tovix.tvd");
    const QString current = folder.filePath("current");
    QDir().mkpath(current);
    if (QFileInfo::exists(shipped)) {
        QFile::copy(shipped, QDir(current).filePath("Tovix.tvd"));
        std::cerr << "using " << shipped.toStdString() << '\n';
    } else {
        kestu::test::WriteTestDatabase(QDir(current).filePath("Tovix.tvd").toStdString(),
                                       kestu::test::TestCategories());
        std::cerr << "using the test database\n";
    }

    PrintedMessages messages;
    kestu::AppEnvironment environment;
    environment.files.home = folder.path().toStdString();
    environment.files.configHome = folder.filePath("config").toStdString();
    environment.files.dataHome = folder.filePath("data").toStdString();
    environment.files.currentDirectory = current.toStdString();
    environment.splashMilliseconds = 1;
    kestu::ConverterApp app(std::move(environment), messages);
    if (!app.InitInstance()) return 1;
    kestu::CategorySheetWidget* sheet = app.MainWindow()->Sheet();
    for (int i = 2; i < argc; ++i) {
        const QString request = QString::fromUtf8(argv[i]);
        const QString name = request.section('=', 0, 0);
        int tab = -1;
        for (int t = 0; t < sheet->count(); ++t) {
            if (sheet->PageAt(t)->Category().name == name.toStdString()) tab = t;
        }
        if (tab < 0) {
            std::cerr << "no category " << name.toStdString() << '\n';
            continue;
        }
        sheet->setCurrentIndex(tab);
        if (request.contains('=')) {
            sheet->ActivePage()->ValueBox()->setText(request.section('=', 1));
            sheet->ConvertActivePage();
        }
        QApplication::processEvents();
        QString file = name.toLower();
        file.replace(QRegularExpression("[^a-z0-9]+"), "-");
        const QString path = QDir(output).filePath(file + ".png");
        app.MainWindow()->grab().save(path);
        std::cout << path.toStdString() << '\n';
    }
    // The About box and the loading window as they look on their own.
    kestu::AboutDialog about(app.Version(), false, app.MainWindow());
    about.show();
    QApplication::processEvents();
    about.grab().save(QDir(output).filePath("about.png"));
    kestu::LoadingDialog loading;
    loading.show();
    loading.ShowProgressText(QStringLiteral("Loading unit metre.\n1250 total units."));
    QApplication::processEvents();
    loading.grab().save(QDir(output).filePath("loading.png"));
    return 0;
}
