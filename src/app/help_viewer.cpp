// Builds the help window and moves through its topics.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_viewer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

#include "platform/qt/icon_library.h"

namespace kestu {

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(tr("KestuConvert Help"));
    setWindowIcon(ProgramIcon());
    // A window of its own even when it has an owner, so that it can stay
    // open beside the main window.
    setWindowFlag(Qt::Window);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setOpenLinks(true);
    setCentralWidget(browser_);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("helpToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    contents_ = toolbar->addAction(tr("&Contents"));
    back_ = toolbar->addAction(tr("&Back"));
    forward_ = toolbar->addAction(tr("&Forward"));
    contents_->setObjectName(QStringLiteral("helpContents"));
    back_->setObjectName(QStringLiteral("helpBack"));
    forward_->setObjectName(QStringLiteral("helpForward"));
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, toolbar);

    connect(contents_, &QAction::triggered, this, &HelpViewer::ShowContents);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::UpdateTitle);

    resize(760, 600);
}

void HelpViewer::ShowTopic(const QString& file, const QString& contentsFile) {
    contentsFile_ = contentsFile;
    // The topics share one style sheet; Qt's rich text does not follow the
    // topics' link to it, so it becomes the document's default style.
    // A translated contents page sits one folder below the English topics
    // and shares their style sheet.
    QDir folder = QFileInfo(file).dir();
    if (!folder.exists(QStringLiteral("help.css"))) folder.cdUp();
    const QString styleFile = folder.filePath(QStringLiteral("help.css"));
    if (styleFile != styleFile_) {
        styleFile_ = styleFile;
        QFile css(styleFile);
        browser_->document()->setDefaultStyleSheet(
            css.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(css.readAll()) : QString());
    }
    const QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    // Opening the topic on show again would add it to the history twice.
    if (browser_->source() != url) browser_->setSource(url);
    UpdateTitle();
    show();
    raise();
    activateWindow();
}

QString HelpViewer::CurrentFile() const {
    const QUrl source = browser_->source();
    return source.isLocalFile() ? source.toLocalFile() : QString();
}

void HelpViewer::ShowContents() {
    if (!contentsFile_.isEmpty()) ShowTopic(contentsFile_, contentsFile_);
}

void HelpViewer::UpdateTitle() {
    const QString topic = browser_->documentTitle();
    const bool contents = topic.isEmpty() || topic == QLatin1String("KestuConvert Help") ||
                          topic == tr("KestuConvert Help");
    setWindowTitle(contents ? tr("KestuConvert Help") : tr("KestuConvert Help - %1").arg(topic));
}

}  // namespace kestu
