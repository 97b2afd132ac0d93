// The Icon dialog: picks one of the icons a file holds.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QDialog>
#include <QStyledItemDelegate>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kestu {

class MessageDisplay;

// Draws one icon of the Icon dialog's list: a cell 10 pixels wider and
// higher than the system icon size, filled with the highlight colour when
// selected and the window colour otherwise, the icon 5 pixels in from its
// top left corner.
class IconItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit IconItemDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    // The system icon size the cells are built around.
    static int IconSize();
    static constexpr int margin = 5;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Holds a file name and an icon index (-1 when no item is selected). Its
// list shows every icon of the file; the position of the selected item is
// the index.
class IconDialog : public QDialog {
    Q_OBJECT
public:
    IconDialog(const std::string& fileName, std::int32_t iconIndex, MessageDisplay& messages,
               QWidget* parent = nullptr);

    const std::string& FileName() const { return fileName_; }
    std::int32_t IconIndex() const { return iconIndex_; }

    QLineEdit* FileNameField() const { return fileField_; }
    QListWidget* IconList() const { return list_; }
    QPushButton* BrowseButton() const { return browse_; }
    QPushButton* HelpButton() const { return help_; }

    // Asks for a file to take the icons from, given the file to start at and
    // the filter; an empty answer means Cancel. An open-file dialog unless a
    // test puts something else here.
    std::function<QString(const QString& initialFile, const QString& filter)> chooseFile;

    // The filter of the open-file dialog, in QFileDialog's form.
    static QString FileFilter();

    void Browse();
    void accept() override;

private:
    void FillIconList();

    std::string fileName_;
    std::int32_t iconIndex_;
    MessageDisplay& messages_;
    QLineEdit* fileField_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kestu
