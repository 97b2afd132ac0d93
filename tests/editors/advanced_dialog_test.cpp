// The Advanced dialog: what OK accepts, in which order it checks, and Cancel.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "database/unit.h"
#include "editors/advanced_dialog.h"
#include "editor_fixture.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

class AdvancedDialogTest : public EditorTest {};

struct OkCase {
    const char* what;
    bool useExpressions;
    const char* to;
    const char* from;
    bool accepted;
    // The messages shown, in order; "" for none.
    std::vector<std::string> shown;
};

TEST_F(AdvancedDialogTest, OkChecksBothFieldsThenToThenFromStoppingAtTheFirstFailure) {
    const std::string both = StringText(310);
    const std::vector<OkCase> cases = {
        {"without expressions anything goes", false, "", "base+", true, {}},
        {"without expressions a broken To is kept", false, "((", "", true, {}},
        {"To missing", true, "", "input", false, {both}},
        {"From missing", true, "base", "", false, {both}},
        {"both valid", true, "base*9/5+32", "(input-32)*5/9", true, {}},
    };
    for (const OkCase& c : cases) {
        AdvancedSettings start;
        AdvancedDialog dialog(start, engine, messages);
        dialog.UseExpressionsBox()->setChecked(c.useExpressions);
        dialog.ToField()->setText(QString::fromUtf8(c.to));
        dialog.FromField()->setText(QString::fromUtf8(c.from));
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.what;
        EXPECT_EQ(Shown(), c.shown) << c.what;
        // The texts are taken as typed whatever the outcome.
        EXPECT_EQ(dialog.Settings().toExpression, c.to) << c.what;
        EXPECT_EQ(dialog.Settings().fromExpression, c.from) << c.what;
    }
}

TEST_F(AdvancedDialogTest, ABrokenToExpressionIsTheOnlyErrorShownAndNamesItsSource) {
    AdvancedDialog dialog(AdvancedSettings{}, engine, messages);
    dialog.UseExpressionsBox()->setChecked(true);
    dialog.ToField()->setText("base*");
    dialog.FromField()->setText("input)");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("To Expression"), std::string::npos) << shown[0];

    // With the To text mended, the From text is tried and named.
    dialog.ToField()->setText("base");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    const std::vector<std::string> second = Shown();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0].find("From Expression"), std::string::npos) << second[0];
}

TEST_F(AdvancedDialogTest, TheFourFlagsAreTakenFromTheirBoxesAndCopiedBackIntoTheUnit) {
    Unit unit(nullptr);
    unit.isBase = 1;
    unit.toExpression = "base";
    AdvancedDialog dialog(AdvancedSettings::Of(unit), engine, messages);
    EXPECT_TRUE(dialog.BaseUnitBox()->isChecked());
    EXPECT_TRUE(dialog.NumericBox()->isChecked());
    EXPECT_FALSE(dialog.UseExpressionsBox()->isChecked());
    EXPECT_EQ(dialog.ToField()->text(), "base");
    // Nothing is greyed by another control, and Help waits for the viewer.
    EXPECT_TRUE(dialog.ToField()->isEnabled());
    EXPECT_FALSE(dialog.HelpButton()->isEnabled());

    dialog.BaseUnitBox()->setChecked(false);
    dialog.NumericBox()->setChecked(false);
    dialog.InfrequentPrefixBox()->setChecked(true);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    dialog.Settings().CopyTo(unit);
    EXPECT_EQ(unit.isBase, 0);
    EXPECT_EQ(unit.numeric, 0);
    EXPECT_EQ(unit.infrequentPrefix, 1);
    EXPECT_EQ(unit.useExpressions, 0);
    EXPECT_EQ(unit.toExpression, "base");
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace kestu::test
