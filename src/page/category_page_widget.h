// The page that shows one category and converts between its units.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QTimer;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kestu {

class CategoryPage;
class MessageDisplay;
class UnitResolver;
struct PageQuantity;

// A conversion as a page showed it: the category, the Value box text, the
// From and To entries (without surrounding blanks), the first answer line,
// and the units' names those entries stand for, whole ("gallon [US]" where
// the entry reads "gallon"), which tell two units of one entry apart.
struct ShownConversion {
    std::string category;
    std::string quantity;
    std::string from;
    std::string to;
    std::string answer;
    std::string fromName;
    std::string toName;
};
class Unit;
struct PageContext;

// Shows one CategoryPage of the database: a From side and a To side, each
// with a System/Group list, a unit list and the unit's description, the
// Value box and the Answers box. The remembered selections live in the
// category itself, so the sheet's data writes them at shut-down.
//
// The controls are built the first time the page is shown (Initial display),
// so a start-up with many categories pays only for the first page.
class CategoryPageWidget : public QWidget {
    Q_OBJECT
public:
    CategoryPageWidget(CategoryPage& category, PageContext& context, QWidget* parent = nullptr);

    CategoryPage& Category() const { return category_; }

    // Builds the controls and runs the initial display, once.
    void EnsureCreated();
    bool IsCreated() const { return created_; }

    // Computes the Answers box from the Value box; a value that cannot be
    // read shows its message.
    void Convert();
    // The same without any message box, as the user types: a value that
    // cannot be read keeps the last answer, greyed, and after a short pause
    // the Value box shows that it is invalid. False in that case.
    bool ConvertAsTyped();
    // Exchanges the From and To units, with their System/Group entries.
    void SwapUnits();
    // The first answer line as Copy puts it on the clipboard: the number
    // without grouping, with the locale's decimal point, and the
    // abbreviation; as shown when the option says so.
    QString CopyText();
    // Puts CopyText on the clipboard.
    void CopyAnswer();
    // Whether the Value box shows the invalid state, and its message.
    bool ValueShownInvalid() const { return invalidShown_; }
    bool AnswersGreyed() const { return answersGreyed_; }
    // Shows caption, icon and description again and rebuilds all four lists.
    void Refresh();
    // Selects `unit` as the From unit, searching every System/Group.
    void GoToUnit(const Unit& unit);
    // Selects `unit` as the To unit: in the To side's System/Groups, or,
    // when one System/Group governs both sides, in the one that lists the
    // From unit too when there is such a one. False when no list holds it.
    bool SelectToUnit(const Unit& unit);

    void FillSystemLists();
    void FromSystemChanged();
    void ToSystemChanged();
    void FromUnitChanged();
    void ToUnitChanged();

    // The texts of the boxes; the Answers text with its lines separated by
    // "\r\n" as the converter gave it.
    std::string ValueText() const;
    void SetValueText(const std::string& text);
    std::string AnswersText() const { return answers_; }

    QLineEdit* ValueBox() const { return valueBox_; }
    QComboBox* FromSystemList() const { return fromSystem_; }
    QComboBox* FromUnitList() const { return fromUnit_; }
    QComboBox* ToSystemList() const { return toSystem_; }
    QComboBox* ToUnitList() const { return toUnit_; }
    QPlainTextEdit* FromDescription() const { return fromDescription_; }
    QPlainTextEdit* ToDescription() const { return toDescription_; }
    QPlainTextEdit* AnswersBox() const { return answersBox_; }
    QLabel* DescriptionLine() const { return descriptionLine_; }
    QLabel* CategoryIcon() const { return categoryIcon_; }
    QAbstractButton* SwapButton() const { return swapButton_; }
    QAbstractButton* CopyButton() const { return copyButton_; }
    // The choice of fraction beside the Answers box, shown for the units
    // people read in fractions.
    QComboBox* FractionChoiceBox() const { return fractionChoice_; }

    // How long typing pauses before an invalid value is marked, in
    // milliseconds.
    static constexpr int invalidMarkDelay = 300;

    // The unit carried by entry `index` of a unit list, or nullptr.
    static const Unit* EntryUnit(const QComboBox* list, int index);
    // The stored name of the list's current entry, whatever language the
    // list shows it in; empty without a current entry.
    static std::string StoredEntryName(const QComboBox* list);
    // The whole name (not cut at its bracket) that entry `index` shows.
    static std::string EntryName(const QComboBox* list, int index);

    // The conversion in view, as the user saw it; nothing when no answer is
    // shown (a value that cannot be read, no unit chosen).
    std::optional<ShownConversion> CurrentConversion() const;
    // The user stayed with the answer in view (Convert!, Enter, a copy, a
    // jump from the search, a pause in live conversion): ConversionSettled
    // follows when there is one.
    void Settle();
    // How long live conversion waits, after the last answer, before that
    // answer counts as settled, in milliseconds.
    static constexpr int settleDelay = 2000;
    Q_SIGNAL void ConversionSettled(CategoryPageWidget* page);

    // Emitted when Refresh asks for the tab caption to be shown again.
    Q_SIGNAL void CaptionChanged(CategoryPageWidget* page);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    QLayout* BuildHeaderRow();
    QComboBox* MakeUnitList(const char* name);
    QPlainTextEdit* MakeTextBox(const char* name, int lines);
    void BuildListsAndBoxes();
    QGroupBox* BuildSideGroup(const QString& title, QComboBox* system, QComboBox* unit,
                              QPlainTextEdit* description);
    QLayout* BuildValueRow();
    void SetControlsTabOrder();
    void ConnectSelectionLists();
    void ConnectTimersAndBoxes();
    QLayout* BuildSwapColumn();
    QLayout* BuildAnswersRow();
    void ShowAnswersMenu(const QPoint& at);
    void ValueEdited();
    bool LiveConversion() const;
    // After the user's own change: the settle timer starts when live
    // conversion shows an answer.
    void AwaitSettling();
    // After a change of unit: quietly when converting as the user types.
    void ConvertAfterChange();
    // The invalid state of the Value box and the greyed answers, set and
    // taken away.
    void MarkInvalid();
    void ClearInvalid();
    void SetAnswersGreyed(bool greyed);
    void FillUnitList(QComboBox* list, const std::string& system);
    void AddSorted(QComboBox* list, const std::vector<std::pair<QString, const Unit*>>& entries);
    void SetAnswersText(const std::string& text);
    // Answers a Value box text that is no plain number but a quantity of
    // this category ("5 ft 3 in"); false, with nothing shown, for any other.
    bool ConvertTypedQuantity(const Unit& from, const Unit& to, const std::string& text);
    // The answer with the fraction line after its first line, when `to`
    // is a unit the data marks as read in fractions; from BASE.
    std::string WithFractionLine(const std::string& answer, const Unit& to);
    // Shows the fraction choice when `to` has a fraction line, set to the
    // settings' choice.
    void ShowFractionChoice(const Unit* to);
    void FractionChosen(int index);
    // The answer to the Value box read as a quantity of the page's category
    // ("5 ft 3 in"), its messages going to `messages`: not a quantity when the
    // text is no such quantity, a quantity without an answer after a message.
    PageQuantity TypedQuantityAnswer(const Unit& from, const Unit& to, const std::string& text,
                                     MessageDisplay& messages);
    // The reader over every page's names, in the Options' region and with
    // the translated names; `context_.pages` must be set.
    UnitResolver Resolver() const;
    // The one named value of this page that the reader finds for a typed
    // text ("US 10 men" for US 10 [men]); nullptr when it finds none or
    // several.
    const Unit* ReadNamedValue(const std::string& text) const;
    // The first entry of `list` whose unit `matches`, the current one first;
    // -1 when none does.
    static int MatchingEntry(const QComboBox* list, const std::function<bool(const Unit&)>& matches);
    // A page shown for the first time: its own remembered quantity or 1 of
    // its From unit in the Value box, converted.
    void ShowStartingQuantity();
    // Whether `text` reads as a quantity in `from`, without any message.
    bool ReadsQuietly(const Unit& from, const std::string& text);
    // The longest Value box text the page remembers.
    static constexpr std::size_t maxValueText = 255;
    // "No conversion available." in the Value box and the Answers box.
    void ShowNoConversion();
    // The unit's description, in the language in use where it has one.
    void SetDescription(QPlainTextEdit* box, const Unit& unit);
    // A page shown for the first time with nothing remembered: its base
    // unit as From and a common unit as To, by name.
    void ChooseStartingSelection();
    // Copies the entries selected in the four lists into the category's
    // remembered names.
    void RecordSelectionNames();
    // Fills the System/Group and unit lists again, choosing the remembered
    // names, and records the names chosen.
    void RefillListsByName();
    // The index of entry `name` of `list`, or `fallback` when there is none.
    static int IndexOfName(const QComboBox* list, const std::string& name, int fallback);
    // Selects entry `index` (none when out of range) without it counting as
    // the user's change.
    static void Select(QComboBox* list, int index);

    CategoryPage& category_;
    PageContext& context_;
    bool created_ = false;
    // Convert may lead back into itself through the non-numeric matching
    // (From unit, To unit, Convert again); the name match runs only in the
    // outermost call.
    int convertDepth_ = 0;
    // Set when the matching of named values found no counterpart during the
    // current Convert.
    bool noConversionShown_ = false;
    // Set while Refresh rebuilds the lists: the remembered names pick the
    // entries, and the intermediate selections are not recorded.
    bool restoringNames_ = false;
    std::string answers_;

    QLabel* categoryIcon_ = nullptr;
    QLabel* descriptionLine_ = nullptr;
    QLabel* pageIcon_ = nullptr;
    QLineEdit* valueBox_ = nullptr;
    QComboBox* fromSystem_ = nullptr;
    QComboBox* fromUnit_ = nullptr;
    QPlainTextEdit* fromDescription_ = nullptr;
    QComboBox* toSystem_ = nullptr;
    QComboBox* toUnit_ = nullptr;
    QPlainTextEdit* toDescription_ = nullptr;
    QPlainTextEdit* answersBox_ = nullptr;
    QAbstractButton* swapButton_ = nullptr;
    QAbstractButton* copyButton_ = nullptr;
    QComboBox* fractionChoice_ = nullptr;
    std::string fractionChoiceText_;  // the choice when the settings cannot keep it
    QTimer* invalidTimer_ = nullptr;
    QTimer* settleTimer_ = nullptr;
    // The message of the value last typed that could not be read.
    QString invalidMessage_;
    bool invalidShown_ = false;
    bool answersGreyed_ = false;
};

}  // namespace kestu
