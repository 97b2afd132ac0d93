// The program started on a small database for the tests of the Show All, Find, Options and Conversion Factor dialogs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include <QAbstractButton>
#include <QComboBox>

#include "app/help_viewer.h"
#include "app_fixture.h"
#include "database/category_page.h"
#include "page/category_page_widget.h"

namespace kestu::test {

// The tests' three categories with a few more units: "nautical mile" with
// three names, "pace" without abbreviations, and a fourth category,
// "Storage", whose "Rare" group holds only an infrequently used prefix, so
// that its list is empty while such prefixes are hidden.
inline CategoryList DialogTestCategories() {
    CategoryList pages = TestCategories();
    AddTestUnit(*pages[0], "nautical mile|sea mile|NM [obsolete]", "Metric", "1852", " nmi");
    AddTestUnit(*pages[0], "pace", "Imperial", "0.762");
    auto storage = std::make_unique<CategoryPage>();
    storage->name = "Storage";
    storage->description = "Data storage";
    AddTestUnit(*storage, "byte", "Common", "1", " B").isBase = 1;
    AddTestUnit(*storage, "yottabyte", "Rare", "1e24", " YB").infrequentPrefix = 1;
    pages.push_back(std::move(storage));
    return pages;
}

// Tab order of DialogTestCategories: the categories' names in order.
enum DialogTestTab { lengthTab = 0, shirtTab = 1, storageTab = 2, temperatureTab = 3 };

class DialogTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(WriteTestDatabase(MainDataFile(), DialogTestCategories()));
        WriteSettings();
        // The program finds its help beside itself, as it does in the build.
        files.executableDirectory = KESTU_BUILD_BIN_DIR;
        ASSERT_TRUE(Start());
        messages.Take();
    }

    CategoryPageWidget* Page(int tab) const { return Sheet()->PageAt(tab); }
    CategoryPageWidget* ActivePage() const { return Sheet()->ActivePage(); }
    QString FromUnitText() const { return ActivePage()->FromUnitList()->currentText(); }

    // Clicks a dialog's "&Help" button, which must open the topic file
    // `topic` of the program's help.
    void ExpectHelpTopic(QAbstractButton* help, const QString& topic) {
        ASSERT_TRUE(help->isEnabled());
        help->click();
        const HelpViewer* viewer = app->Help().Viewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->CurrentFile().endsWith("/" + topic)) << viewer->CurrentFile().toStdString();
        EXPECT_TRUE(messages.messages.empty());
    }

    // Lets the next modal dialog of type `Dialog` through the watchdog and
    // hands it to `drive`, which closes it (else it is cancelled). Returns a counter of how
    // many such dialogs were seen.
    template <typename Dialog>
    std::shared_ptr<int> ExpectModal(std::function<void(Dialog&)> drive) {
        auto seen = std::make_shared<int>(0);
        onModal = [this, seen, drive](QWidget* modal) {
            if (AllowSplash(modal)) return true;
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (dialog == nullptr) return false;
            ++*seen;
            drive(*dialog);
            // A failed check inside `drive` must not leave the test waiting.
            if (dialog->isVisible()) dialog->reject();
            return true;
        };
        return seen;
    }
};

}  // namespace kestu::test
