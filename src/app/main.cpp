// The desktop program's entry point.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include <QApplication>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/program_arguments.h"
#include "app/program_group.h"
#include "app/search_field.h"
#include "platform/qt/qt_message_display.h"

int main(int argc, char* argv[]) {
    // Answered before QApplication exists, so they work without a display.
    if (const std::optional<int> status = kestu::HandleProgramArguments(argc, argv, std::cout, std::cerr))
        return *status;
    QApplication application(argc, argv);
    kestu::NameApplicationForDesktops();
    QApplication::setQuitOnLastWindowClosed(true);

    kestu::QtMessageDisplay messages;
    kestu::AppEnvironment environment;
    environment.files = kestu::ProcessFileEnvironment();
    kestu::ConverterApp app(std::move(environment), messages);
    if (!app.InitInstance()) {
        // Loading the database failed after its message: the program ends
        // abnormally and writes nothing back.
        return 1;
    }
    messages.SetParent(app.MainWindow());
    const kestu::StartRequest request = kestu::ReadStartRequest(argc, argv);
    if (request.convert) {
        app.MainWindow()->Search()->OpenQuestion(QString::fromStdString(*request.convert), request.copy);
    } else if (request.search) {
        app.MainWindow()->Search()->OpenSearch(QString::fromStdString(*request.search));
    }
    return QApplication::exec();
}
