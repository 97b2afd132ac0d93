// The help window: one topic at a time, with Contents, Back and Forward.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QTextBrowser;

namespace kestu {

// Shows the HTML topics of one help folder. Links between topics stay in
// the window, links to the web open in the desktop's browser. The window
// lives on between topics, so Back and Forward keep the whole history of
// the run.
class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Opens `file` (a full path) and brings the window to the front;
    // `contentsFile` is what the Contents button opens from then on.
    void ShowTopic(const QString& file, const QString& contentsFile);

    // The file of the topic on show, as a full path; empty before the first.
    QString CurrentFile() const;
    QTextBrowser* Browser() const { return browser_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }
    QAction* ContentsAction() const { return contents_; }

private:
    void ShowContents();
    void UpdateTitle();

    QTextBrowser* browser_;
    QAction* contents_;
    QAction* back_;
    QAction* forward_;
    QString contentsFile_;
    QString styleFile_;
};

}  // namespace kestu
