// Finds the help topics, opens them in the help window and reports when they are missing.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>

#include "app/context_help_mode.h"
#include "app/help_button_binder.h"
#include "app/help_viewer.h"
#include "platform/message_display.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_language.h"

namespace kestu {

QString ContentsInLanguage(const QString& contents) {
    const QString language = CurrentUiLanguage();
    if (contents.isEmpty() || language == QLatin1String("en")) return contents;
    const QFileInfo english(contents);
    const QString translated = english.dir().filePath(language + QLatin1Char('/') + english.fileName());
    return QFileInfo(translated).isReadable() ? translated : contents;
}

QStringList HelpDirectories(const FileEnvironment& environment) {
    QStringList directories;
    for (const std::string& base : {environment.executableDirectory, environment.installedDataDirectory}) {
        if (!base.empty()) directories << QDir(ToQString(base)).filePath(QStringLiteral("help"));
    }
    return directories;
}

ProgramHelp::ProgramHelp(QStringList directories, MessageDisplay& messages)
    : directories_(std::move(directories)), messages_(messages) {}

ProgramHelp::~ProgramHelp() = default;

bool ProgramHelp::Fail() {
    const QString text = QCoreApplication::translate("kestu::ProgramHelp", failedText);
    messages_.ShowMessage(ToStdString(text), MessageButtons::Ok, MessageIcon::Exclamation);
    return false;
}

bool ProgramHelp::ShowHelp(unsigned context) {
    if (!topics_.Load(directories_)) return Fail();
    const QString contents = ContentsInLanguage(topics_.TopicFile(helpContexts::contentsContext));
    QString file = topics_.TopicFile(context);
    if (file.isEmpty() || context == helpContexts::contentsContext) file = contents;
    if (file.isEmpty() || !QFileInfo(file).isReadable()) return Fail();
    HelpViewer* viewer = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (dialogViewer_ == nullptr || dialogViewer_->parentWidget() != modal) {
            if (dialogViewer_ != nullptr) dialogViewer_->close();
            dialogViewer_ = new HelpViewer(modal);
            dialogViewer_->setAttribute(Qt::WA_DeleteOnClose);
        }
        viewer = dialogViewer_;
        lastInDialog_ = true;
    } else {
        if (viewer_ == nullptr) viewer_ = std::make_unique<HelpViewer>();
        viewer = viewer_.get();
        lastInDialog_ = false;
    }
    viewer->ShowTopic(file, contents);
    return true;
}

HelpViewer* ProgramHelp::Viewer() const {
    if (lastInDialog_ && dialogViewer_ != nullptr) return dialogViewer_;
    return viewer_.get();
}

bool ProgramHelp::ShowContents() { return ShowHelp(helpContexts::contentsContext); }

bool ProgramHelp::ShowUsingHelp() { return ShowHelp(helpContexts::usingHelpContext); }

void ProgramHelp::EnterContextHelpMode() {
    if (contextMode_ == nullptr)
        contextMode_ = std::make_unique<ContextHelpMode>([this](unsigned context) { ShowHelp(context); });
    contextMode_->Start();
}

void ProgramHelp::WatchDialogs() {
    if (binder_ == nullptr)
        binder_ = std::make_unique<HelpButtonBinder>(
            [this](QAbstractButton* button, unsigned context) { ConnectHelpButton(button, context); });
}

bool ProgramHelp::InContextHelpMode() const { return contextMode_ != nullptr && contextMode_->Active(); }

void ProgramHelp::ConnectHelpButton(QAbstractButton* button, unsigned context) {
    if (button == nullptr || button->property(HelpButtonBinder::boundProperty).toBool()) return;
    button->setProperty(HelpButtonBinder::boundProperty, true);
    button->setEnabled(true);
    QObject::connect(button, &QAbstractButton::clicked, button, [this, context] { ShowHelp(context); });
    QWidget* window = button->window();
    if (window == nullptr || window == button) return;
    // F1 inside the dialog opens the same topic, as the button does.
    window->setProperty(ContextHelpMode::helpContextProperty, context);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, window, [this, context] { ShowHelp(context); });
}

void ProgramHelp::CloseWindows() {
    if (viewer_ != nullptr) viewer_->close();
    if (dialogViewer_ != nullptr) dialogViewer_->close();
}

}  // namespace kestu
