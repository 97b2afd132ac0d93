// Builds the Show All list, jumps from it and writes it to "convert.txt".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/show_all_dialog.h"

#include <vector>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/help_topics.h"
#include "database/category_page.h"
#include "database/file_replacement.h"
#include "conversion/show_all_listing.h"
#include "kestu_version.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "page/category_texts.h"
#include "platform/message_display.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int unitRole = Qt::UserRole;
// The English text of a line the screen shows translated.
constexpr int englishRole = Qt::UserRole + 1;
// The platform's report for a command that failed part-way.
constexpr int internalFailureMessage = 61704;

}  // namespace

ShowAllDialog::ShowAllDialog(CategorySheetWidget& sheet, MessageDisplay& messages,
                             std::string directory, const std::string& noticeLine, QWidget* parent)
    : QDialog(parent), sheet_(sheet), messages_(messages), directory_(std::move(directory)) {
    setObjectName(QStringLiteral("ShowAllDialog"));
    setWindowTitle(tr("Show All"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("list401"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long descriptions are scrolled to, not cut short.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setMinimumSize(list_->fontMetrics().averageCharWidth() * 80, 340);

    done_ = new QPushButton(tr("Done"), this);
    done_->setObjectName(QStringLiteral("doneButton"));
    done_->setDefault(true);
    goTo_ = new QPushButton(tr("Go To"), this);
    goTo_->setObjectName(QStringLiteral("button403"));
    makeConvertText_ = new QPushButton(tr("Make \"convert.txt\""), this);
    makeConvertText_->setObjectName(QStringLiteral("button404"));
    help_ = new QPushButton(HelpButtonText(), this);
    help_->setObjectName(QStringLiteral("helpButton"));
    // Greyed until the command that opens the dialog connects it to the
    // program's help.
    help_->setEnabled(false);

    // Unlike the other dialogs this one can be resized, to see more of the list.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(ButtonsColumn({done_, goTo_, makeConvertText_, help_}));

    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    connect(goTo_, &QPushButton::clicked, this, &ShowAllDialog::GoTo);
    connect(makeConvertText_, &QPushButton::clicked, this, &ShowAllDialog::MakeConvertText);
    connect(list_, &QListWidget::itemSelectionChanged, this, &ShowAllDialog::SelectionChanged);
    connect(list_, &QListWidget::itemDoubleClicked, this, &ShowAllDialog::GoTo);

    BuildList(noticeLine);
    SelectionChanged();
}

void ShowAllDialog::BuildList(const std::string& noticeLine) {
    // The sheet's tabs may be in another order than its `pages`; the
    // listing and the jumps follow the tabs.
    std::vector<CategoryPage*> tabs;
    for (int tab = 0; tab < sheet_.PageCount(); ++tab) {
        if (CategoryPage* category = sheet_.CategoryAt(tab)) tabs.push_back(category);
    }
    // Filled as the lines are made: the listing of a unit of many names
    // would otherwise be held twice over.
    list_->setUpdatesEnabled(false);
    // The screen shows the title, the notice and the categories' headings
    // in the language in use; each line keeps its English text for
    // "convert.txt". After the three lines of the head, each category is its
    // description, the rule, its unit lines and a blank line.
    enum class Next { Description, Rule, Units };
    Next next = Next::Description;
    std::size_t lineNumber = 0;
    std::size_t category = 0;
    ForEachShowAllLine(tabs, noticeLine, [&](const ShowAllLine& line) {
        const QString english = ToQString(line.text);
        QString shown = english;
        if (lineNumber == 0 && line.text == showAllTitle) {
            shown = tr("KestuConvert Available Conversions");
        } else if (lineNumber == 1) {
            // The About box's translation of the same notice.
            shown = QCoreApplication::translate("kestu::AboutDialog", line.text.c_str());
        } else if (lineNumber >= 3) {
            switch (next) {
            case Next::Description:
                if (category < tabs.size() && !line.text.empty()) shown = TranslatedDescription(*tabs[category]);
                next = Next::Rule;
                break;
            case Next::Rule:
                next = Next::Units;
                break;
            case Next::Units:
                if (line.unit == nullptr) {
                    next = Next::Description;
                    ++category;
                }
                break;
            }
        }
        ++lineNumber;
        auto* item = new QListWidgetItem(shown);
        item->setData(unitRole, QVariant::fromValue(reinterpret_cast<quintptr>(line.unit)));
        if (shown != english) item->setData(englishRole, english);
        list_->addItem(item);
    });
    list_->setUpdatesEnabled(true);
}

Unit* ShowAllDialog::LineUnit(int row) const {
    const QListWidgetItem* item = list_->item(row);
    if (item == nullptr) return nullptr;
    return reinterpret_cast<Unit*>(item->data(unitRole).value<quintptr>());
}

void ShowAllDialog::SelectionChanged() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    goTo_->setEnabled(!selected.isEmpty() && LineUnit(list_->row(selected.front())) != nullptr);
}

void ShowAllDialog::GoTo() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    const Unit* unit = LineUnit(list_->row(selected.front()));
    if (unit == nullptr) return;
    sheet_.ActivatePage(unit->categoryIndex);
    // The page shows message 302 itself when the unit is a hidden prefix;
    // the dialog closes either way.
    if (CategoryPageWidget* page = sheet_.PageAt(unit->categoryIndex)) page->GoToUnit(*unit);
    accept();
}

std::string ShowAllDialog::ConvertTextPath() const {
    if (directory_.empty()) return convertTextName;
    std::string path = directory_;
    if (path.back() != '/') path += '/';
    return path + convertTextName;
}

bool ShowAllDialog::MakeConvertText() {
    std::string text;
    for (int row = 0; row < list_->count(); ++row) {
        // The file is English whatever the screen shows.
        const QListWidgetItem* item = list_->item(row);
        const QVariant english = item->data(englishRole);
        text += ToStdString(english.isValid() ? english.toString() : item->text());
        text += "\r\n";
    }
    // The current directory may be one that others write to: the list goes
    // into a new file beside the old one and is renamed over its name, so a
    // link someone left as "convert.txt" is replaced, never written through,
    // and a failure leaves any earlier list whole.
    LocalFileOperations files;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    const WriteResult result = ReplaceFileSafely(files, ConvertTextPath(), bytes).result;
    if (result == WriteResult::WriteFailed) {
        messages_.ShowMessage(StringText(internalFailureMessage), MessageButtons::Ok,
                              MessageIcon::Stop);
        return false;
    }
    if (result != WriteResult::Ok) {
        messages_.ShowMessage(StringText(notCreatedMessage), MessageButtons::Ok, MessageIcon::Stop);
        return false;
    }
    messages_.ShowMessage(StringText(createdMessage), MessageButtons::Ok, MessageIcon::None);
    return true;
}

void RunShowAllCommand(ConverterApp& app, MessageDisplay& messages) {
    frame_c* frame = app.MainWindow();
    if (frame == nullptr || frame->Sheet() == nullptr) return;
    ShowAllDialog dialog(*frame->Sheet(), messages, app.Environment().files.currentDirectory,
                         version::legalCopyright, frame);
    app.Help().ConnectHelpButton(dialog.HelpButton(), helpContexts::DialogContext(ShowAllDialog::templateId));
    dialog.exec();
}

}  // namespace kestu
