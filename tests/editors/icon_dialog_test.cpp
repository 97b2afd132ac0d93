// The Icon dialog: the list of a file's icons, how its cells are drawn, Browse and OK's refusal.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editor_fixture.h"
#include "editors/icon_dialog.h"
#include "platform/qt/icon_library.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

void Put16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

// An .ico file of `count` square 32-bit images of `size` pixels, image i
// filled with colours[i % colours.size()].
bool WriteIconFile(const QString& path, int count, int size, const std::vector<QColor>& colours) {
    const int maskRow = ((size + 31) / 32) * 4;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(40 + size * size * 4 + maskRow * size);
    QByteArray file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, count);
    for (int i = 0; i < count; ++i) {
        file.append(static_cast<char>(size));
        file.append(static_cast<char>(size));
        file.append('\0');
        file.append('\0');
        Put16(file, 1);
        Put16(file, 32);
        Put32(file, imageBytes);
        Put32(file, static_cast<std::uint32_t>(6 + 16 * count) + imageBytes * static_cast<std::uint32_t>(i));
    }
    for (int i = 0; i < count; ++i) {
        const QColor colour = colours[static_cast<std::size_t>(i) % colours.size()];
        Put32(file, 40);
        Put32(file, static_cast<std::uint32_t>(size));
        Put32(file, static_cast<std::uint32_t>(2 * size));
        Put16(file, 1);
        Put16(file, 32);
        for (int field = 0; field < 6; ++field) Put32(file, 0);
        for (int pixel = 0; pixel < size * size; ++pixel) {
            file.append(static_cast<char>(colour.blue()));
            file.append(static_cast<char>(colour.green()));
            file.append(static_cast<char>(colour.red()));
            file.append(static_cast<char>(0xFF));
        }
        file.append(QByteArray(maskRow * size, '\0'));
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

class IconDialogTest : public EditorTest {
protected:
    std::string IconFile(int count, int size = 32) {
        const std::string path = Path("icons" + std::to_string(count) + ".ico");
        EXPECT_TRUE(WriteIconFile(QString::fromStdString(path), count, size, {Qt::red, Qt::blue}));
        return path;
    }
};

TEST_F(IconDialogTest, OpenListsEveryIconOfTheFileAndSelectsTheStoredIndex) {
    IconDialog dialog("tovix.exe", 2, messages);
    EXPECT_EQ(dialog.IconList()->count(), IconCount("tovix.exe"));
    EXPECT_GT(dialog.IconList()->count(), 3);
    EXPECT_EQ(dialog.IconList()->currentRow(), 2);
    EXPECT_EQ(dialog.FileNameField()->text(), "tovix.exe");
    EXPECT_FALSE(dialog.HelpButton()->isEnabled());

    // A stored index past the file's icons selects nothing, and OK says so
    // with -1.
    IconDialog outside(IconFile(3), 3, messages);
    EXPECT_EQ(outside.IconList()->count(), 3);
    EXPECT_TRUE(outside.IconList()->selectedItems().isEmpty());
    outside.accept();
    EXPECT_EQ(outside.result(), QDialog::Accepted);
    EXPECT_EQ(outside.IconIndex(), -1);
}

TEST_F(IconDialogTest, BrowsingToAFileWithTwelveIconsShowsTwelveAndOkStoresTheFirst) {
    const std::string twelve = IconFile(12);
    IconDialog dialog("tovix.exe", 3, messages);
    QString initial;
    QString filter;
    dialog.chooseFile = [&](const QString& start, const QString& filters) {
        initial = start;
        filter = filters;
        return QString::fromStdString(twelve);
    };
    // Browse starts at the file the dialog holds, not at the text typed since.
    dialog.FileNameField()->setText("typed.ico");
    dialog.BrowseButton()->click();
    EXPECT_EQ(initial, "tovix.exe");
    // The pictures the icon library reads are offered with the rest.
    EXPECT_EQ(filter, "Icon Files (*.ico *.exe *.dll *.png *.svg);;Programs (*.exe);;Libraries (*.dll);;"
                      "Icons (*.ico);;Pictures (*.png *.svg);;All Files (*)");
    EXPECT_EQ(dialog.IconList()->count(), 12);
    EXPECT_EQ(dialog.IconList()->currentRow(), 0);
    EXPECT_EQ(dialog.FileNameField()->text().toStdString(), twelve);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.FileName(), twelve);
    EXPECT_EQ(dialog.IconIndex(), 0);
}

TEST_F(IconDialogTest, CancellingTheFileChoiceChangesNothing) {
    IconDialog dialog("tovix.exe", 1, messages);
    dialog.chooseFile = [](const QString&, const QString&) { return QString(); };
    const int count = dialog.IconList()->count();
    dialog.BrowseButton()->click();
    EXPECT_EQ(dialog.IconList()->count(), count);
    EXPECT_EQ(dialog.IconList()->currentRow(), 1);
    EXPECT_EQ(dialog.FileName(), "tovix.exe");
}

TEST_F(IconDialogTest, OkRefusesAFileWithoutIconsAndTakesTheShownPositionOtherwise) {
    QFile text(QString::fromStdString(Path("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no pictures here\n");
    text.close();
    for (const std::string& name : {Path("notes.txt"), Path("missing.ico")}) {
        IconDialog dialog("tovix.exe", 1, messages);
        dialog.show();
        dialog.FileNameField()->setText(QString::fromStdString(name));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << name;
        EXPECT_NE(dialog.result(), QDialog::Accepted) << name;
        EXPECT_EQ(Shown(), std::vector<std::string>({StringText(319)})) << name;
        dialog.reject();
    }
    // A typed file with icons is taken without refilling the list: the index
    // is the position selected in the list as shown.
    IconDialog dialog("tovix.exe", 1, messages);
    const std::string three = IconFile(3);
    dialog.FileNameField()->setText(QString::fromStdString(three));
    dialog.IconList()->setCurrentRow(5);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.FileName(), three);
    EXPECT_EQ(dialog.IconIndex(), 5);
    EXPECT_GT(dialog.IconList()->count(), 5);
}

TEST_F(IconDialogTest, CellsAreTheIconSizePlusTenWithTheIconFivePixelsIn) {
    const int icon = IconItemDelegate::IconSize();
    IconDialog dialog(IconFile(2, icon), 0, messages);
    QListWidget* list = dialog.IconList();
    dialog.show();
    list->doItemsLayout();
    const QRect selected = list->visualItemRect(list->item(0));
    const QRect plain = list->visualItemRect(list->item(1));
    EXPECT_EQ(selected.size(), QSize(icon + 10, icon + 10));
    EXPECT_EQ(plain.size(), QSize(icon + 10, icon + 10));

    const QImage image = list->viewport()->grab().toImage();
    const QColor highlight = list->palette().color(QPalette::Highlight);
    const QColor window = list->palette().color(QPalette::Base);
    auto at = [&](const QRect& cell, int dx, int dy) {
        return image.pixelColor(cell.topLeft() + QPoint(dx, dy)).rgb();
    };
    // The margin shows the cell's fill; the icon starts 5 pixels in.
    EXPECT_EQ(at(selected, 4, 4), highlight.rgb());
    EXPECT_EQ(at(selected, 5, 5), QColor(Qt::red).rgb());
    EXPECT_EQ(at(selected, 4 + icon, 4 + icon), QColor(Qt::red).rgb());
    EXPECT_EQ(at(selected, 5 + icon, 5 + icon), highlight.rgb());
    EXPECT_EQ(at(plain, 1, 1), window.rgb());
    EXPECT_EQ(at(plain, 5, 5), QColor(Qt::blue).rgb());
}

}  // namespace
}  // namespace kestu::test
