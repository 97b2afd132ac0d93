// The Qt platform pieces: message boxes and the icon library.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

#include "gui_fixture.h"
#include "platform/qt/icon_library.h"
#include "platform/qt/prerendered_icon.h"
#include "platform/qt/qt_message_display.h"

namespace kestu::test {
namespace {

class PlatformTest : public GuiTest {};

TEST_F(PlatformTest, MessageBoxesCarryTheTitleTheIconAndTheButtonsAsked) {
    struct Case {
        MessageButtons buttons;
        MessageIcon icon;
        QMessageBox::Icon boxIcon;
        QMessageBox::StandardButtons boxButtons;
        QMessageBox::StandardButton press;
        MessageAnswer answer;
    };
    const Case cases[] = {
        {MessageButtons::Ok, MessageIcon::None, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, MessageAnswer::No},
        {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MessageAnswer::Yes},
        {MessageButtons::Ok, MessageIcon::Stop, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
         MessageAnswer::Ok},
    };
    QtMessageDisplay display;
    for (const Case& c : cases) {
        bool seen = false;
        onModal = [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) return false;
            seen = true;
            EXPECT_EQ(box->windowTitle(), "KestuConvert");
            EXPECT_EQ(box->text(), "First line\n<b>second</b>");
            EXPECT_EQ(box->icon(), c.boxIcon);
            EXPECT_EQ(box->standardButtons(), c.boxButtons);
            box->button(c.press)->click();
            return true;
        };
        EXPECT_EQ(display.ShowMessage("First line\n<b>second</b>", c.buttons, c.icon), c.answer);
        EXPECT_TRUE(seen);
    }
}

TEST_F(PlatformTest, BuiltinIconSetAndImageFiles) {
    EXPECT_TRUE(IsBuiltinIconFile("tovix.exe"));
    EXPECT_TRUE(IsBuiltinIconFile("C:\\Program Files\\TOVIX.EXE"));
    EXPECT_TRUE(IsBuiltinIconFile("/opt/kestu/Tovix.exe"));
    EXPECT_FALSE(IsBuiltinIconFile("other.exe"));
    const QImage program = ProgramIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(program.isNull());
    EXPECT_EQ(ExtractIcon("tovix.exe", 0).pixmap(32, 32).toImage(), program);
    // An index without a drawing of its own gives the program icon.
    EXPECT_EQ(ExtractIcon("tovix.exe", 4000).pixmap(32, 32).toImage(), program);
    EXPECT_GE(IconCount("tovix.exe"), 1);
    if (IconCount("tovix.exe") > 1) {
        const QImage category = ExtractIcon("tovix.exe", 1).pixmap(32, 32).toImage();
        EXPECT_FALSE(category.isNull());
        EXPECT_NE(category, program);
    }

    const std::string png = Path("one.png");
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(png)));
    EXPECT_EQ(IconCount(png), 1);
    EXPECT_FALSE(ExtractIcon(png, 0).isNull());
    EXPECT_TRUE(ExtractIcon(png, 1).isNull());
    EXPECT_EQ(IconCount(Path("missing.ico")), 0);
    EXPECT_TRUE(ExtractIcon(Path("missing.ico"), 0).isNull());
}

// The pictures the build drew stand in for the SVG pixel for pixel, in
// every mode; a size it did not draw is drawn from the SVG.
TEST_F(PlatformTest, PrerenderedIconsLookLikeTheirSvg) {
    struct Case {
        const char* svg;
        QSize size;
        qreal ratio;
        bool drawnByTheBuild;
    };
    const Case cases[] = {
        {":/toolbar/convert.svg", {16, 15}, 1.0, true},
        {":/toolbar/context_help.svg", {16, 15}, 2.0, true},
        {":/toolbar/factor.svg", {16, 16}, 1.0, false},
        {":/icons/page.svg", {32, 32}, 2.0, true},
        {":/icons/tovix.svg", {32, 32}, 1.0, true},
        {":/icons/tovix.svg", {48, 48}, 2.0, true},
        {":/icons/categories/001-length.svg", {32, 32}, 1.0, true},
        {":/icons/categories/001-length.svg", {32, 32}, 1.5, false},
        {":/icons/categories/001-length.svg", {20, 20}, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.svg) + " " + std::to_string(c.size.width()) + " x" + std::to_string(c.ratio));
        const QString svg = QString::fromLatin1(c.svg);
        const QSize pixels = (QSizeF(c.size) * c.ratio).toSize();
        // Checked first: a window that asks for another size must have the
        // build draw it too, or that picture is parsed from SVG at start.
        EXPECT_EQ(QFile::exists(PrerenderedPath(svg, pixels)), c.drawnByTheBuild);
        const QIcon plain(svg);
        const QIcon prerendered = PrerenderedIcon(svg);
        EXPECT_EQ(prerendered.actualSize(c.size), plain.actualSize(c.size));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
            const QPixmap expected = plain.pixmap(c.size, c.ratio, mode);
            const QPixmap got = prerendered.pixmap(c.size, c.ratio, mode);
            ASSERT_FALSE(got.isNull());
            EXPECT_EQ(got.devicePixelRatio(), expected.devicePixelRatio());
            EXPECT_EQ(got.toImage().convertToFormat(QImage::Format_ARGB32),
                      expected.toImage().convertToFormat(QImage::Format_ARGB32))
                << "mode " << mode;
        }
    }
}

}  // namespace
}  // namespace kestu::test
