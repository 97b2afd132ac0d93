// The page that shows one category and converts between its units.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kestu {

class CategoryPage;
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

    // Computes the Answers box from the Value box.
    void Convert();
    // Shows caption, icon and description again and rebuilds all four lists.
    void Refresh();
    // Selects `unit` as the From unit, searching every System/Group.
    void GoToUnit(const Unit& unit);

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

    // The unit carried by entry `index` of a unit list, or nullptr.
    static const Unit* EntryUnit(const QComboBox* list, int index);

    // Emitted when Refresh asks for the tab caption to be shown again.
    Q_SIGNAL void CaptionChanged(CategoryPageWidget* page);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void FillUnitList(QComboBox* list, const std::string& system);
    void AddSorted(QComboBox* list, const std::vector<std::pair<QString, const Unit*>>& entries);
    void SetAnswersText(const std::string& text);
    // Answers a Value box text that is no plain number but a quantity of
    // this category ("5 ft 3 in"); false, with nothing shown, for any other.
    bool ConvertTypedQuantity(const Unit& from, const Unit& to, const std::string& text);
    // "No conversion available." in the Value box and the Answers box.
    void ShowNoConversion();
    void SetDescription(QPlainTextEdit* box, const std::string& text);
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
};

}  // namespace kestu
