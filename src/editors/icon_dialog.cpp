// The Icon dialog, its owner-drawn icon list and the choice of an icon file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/icon_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "editors/editor_fields.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/icon_library.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

constexpr int noIconsInFile = 319;
constexpr int iconRole = Qt::UserRole;
// Rows of icons the list shows before it needs another column.
constexpr int visibleRows = 2;
constexpr int visibleColumns = 6;

}  // namespace

int IconItemDelegate::IconSize() {
    return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
}

QSize IconItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(IconSize() + 2 * margin, IconSize() + 2 * margin);
}

void IconItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (!index.isValid()) return;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    const QIcon icon = index.data(iconRole).value<QIcon>();
    if (icon.isNull()) return;
    const int size = IconSize();
    icon.paint(painter, QRect(option.rect.topLeft() + QPoint(margin, margin), QSize(size, size)));
}

IconDialog::IconDialog(const std::string& fileName, std::int32_t iconIndex,
                       MessageDisplay& messages, QWidget* parent)
    : QDialog(parent), fileName_(fileName), iconIndex_(iconIndex), messages_(messages) {
    setWindowTitle(tr("Icon"));
    setObjectName(QStringLiteral("iconDialog"));
    chooseFile = [this](const QString& initialFile, const QString& filter) {
        // Qt's dialog never changes the process's current directory and has
        // no read-only check box, as wanted here.
        return QFileDialog::getOpenFileName(this, QString(), initialFile, filter);
    };

    auto* fileLabel = new QLabel(tr("&Filename:"), this);
    fileField_ = new QLineEdit(this);
    fileField_->setObjectName(QStringLiteral("fileName"));
    fileLabel->setBuddy(fileField_);

    auto* listLabel = new QLabel(tr("&Current Icon:"), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("iconList"));
    list_->setItemDelegate(new IconItemDelegate(list_));
    // Several columns: the icons run down a column, then on into the next,
    // with a horizontal scroll bar when they do not all fit.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setSpacing(0);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int cell = IconItemDelegate::IconSize() + 2 * IconItemDelegate::margin;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A little room beyond the cells: the list lays out a column only when
    // the whole of its last cell fits.
    const int slack = 4;
    list_->setFixedSize(visibleColumns * cell + 2 * list_->frameWidth() + slack,
                        visibleRows * cell + scrollBar + 2 * list_->frameWidth() + slack);
    listLabel->setBuddy(list_);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    browse_ = new QPushButton(tr("&Browse..."), this);
    help_ = new QPushButton(HelpButtonText(), this);
    // Greyed until the program's help connects it to the editor's topic.
    help_->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &IconDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &IconDialog::reject);
    connect(browse_, &QPushButton::clicked, this, &IconDialog::Browse);

    auto* fields = new QVBoxLayout;
    fields->addWidget(fileLabel);
    fields->addWidget(fileField_);
    fields->addSpacing(6);
    fields->addWidget(listLabel);
    fields->addWidget(list_);
    fields->addStretch(1);
    LayOutBesideButtons(*this, fields, {ok, cancel, browse_, help_});

    FillIconList();
    fileField_->setText(ToQString(fileName_));
}

QString IconDialog::FileFilter() {
    return tr("Icon Files (*.ico *.exe *.dll *.png *.svg);;Programs (*.exe);;Libraries (*.dll);;Icons (*.ico);;"
              "Pictures (*.png *.svg);;All Files (*)");
}

void IconDialog::FillIconList() {
    // Refilling drops the icons extracted for the previous file.
    list_->clear();
    const int count = IconCount(fileName_);
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(list_);
        item->setData(iconRole, ExtractIcon(fileName_, i));
        item->setToolTip(QString::number(i));
    }
    if (iconIndex_ >= 0 && iconIndex_ < count) {
        list_->setCurrentRow(iconIndex_);
    } else {
        list_->setCurrentRow(-1);
        list_->clearSelection();
    }
}

void IconDialog::Browse() {
    // Starts at the file the dialog holds, not at what was typed since.
    const QString chosen = chooseFile(ToQString(fileName_), FileFilter());
    if (chosen.isEmpty()) return;
    fileName_ = ToStdString(chosen);
    iconIndex_ = 0;
    FillIconList();
    fileField_->setText(chosen);
    list_->setCurrentRow(0);
}

void IconDialog::accept() {
    fileName_ = ToStdString(fileField_->text());
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    iconIndex_ = selected.isEmpty() ? -1 : list_->row(selected.first());
    // The list is not refilled from a typed name; the index is the position
    // in the list as shown.
    if (IconCount(fileName_) <= 0) {
        RefuseField(noIconsInFile, messages_, fileField_);
        return;
    }
    QDialog::accept();
}

}  // namespace kestu
