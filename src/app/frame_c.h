// The main window: menus, toolbar, status bar and the category sheet.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QKeySequence>
#include <QMainWindow>

class QAction;
class QLabel;

namespace kestu {

class CategoryPicker;
class ConversionHistory;
class CategorySheetWidget;
class ConverterApp;
class PairsMenu;
class SearchField;

// The frame keeps the program's own name. It routes the commands of its
// menus, accelerators and toolbar and sizes itself around the sheet at
// first; it can be resized and maximised, and remembers its size and
// position in the settings. A command without a handler stays greyed.
class frame_c : public QMainWindow {
    Q_OBJECT
public:
    explicit frame_c(ConverterApp& app);
    ~frame_c() override;

    // The frame's create handler: toolbar, status bar, then the sheet, whose
    // creation loads the database. False when any of them fails; the
    // database loader has then shown its own message.
    bool Create();

    CategorySheetWidget* Sheet() const { return sheet_; }
    SearchField* Search() const { return search_; }
    CategoryPicker* Picker() const { return picker_; }
    PairsMenu* Pairs() const { return pairs_; }
    ConversionHistory* History() const { return history_.get(); }

    // The size, position and maximised state of the last run, when the
    // settings hold them; GeometryRestored tells whether there was a size.
    void RestoreGeometry();
    bool GeometryRestored() const { return geometryRestored_; }
    QAction* Action(int id) const;

    // Gives command `id` its handler; a command without one is greyed. The
    // Categories and Units commands take the editor that their handler opens.
    void SetCommandHandler(int id, std::function<void()> handler);
    bool HasCommandHandler(int id) const;
    void SetCategoriesEditor(std::function<void()> editor);
    void SetUnitsEditor(std::function<void()> editor);

    // Brings the enabled state of every command up to date; run before a
    // menu drops down and after the settings change.
    void UpdateCommandStates();

    // A save waits for another program's lock on `path`: a wait cursor,
    // the status bar naming the wait, and the window kept painted (input
    // waits until the save is done). LockWaitOver puts things back.
    void WaitingForLock(const QString& path);
    void LockWaitOver();

    // The text of the status bar's message pane and its three indicators.
    QString StatusPrompt() const;
    QString IndicatorText(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    // The toolbar images drawn for the current palette.
    void ShowToolbarImages();
    bool CreateToolBar();
    bool CreateStatusBar();
    void SizeAroundSheet();
    void SaveGeometry();
    void RunCommand(int id);
    void CategoriesCommand();
    void UnitsCommand();
    void UpdateIndicators();

    ConverterApp& app_;
    CategorySheetWidget* sheet_ = nullptr;
    SearchField* search_ = nullptr;
    CategoryPicker* picker_ = nullptr;
    QAction* searchAction_ = nullptr;
    PairsMenu* pairs_ = nullptr;
    std::unique_ptr<ConversionHistory> history_;
    std::map<int, QAction*> actions_;
    std::map<int, std::function<void()>> handlers_;
    std::function<void()> categoriesEditor_;
    std::function<void()> unitsEditor_;
    QLabel* idlePrompt_ = nullptr;
    QLabel* indicators_[3] = {nullptr, nullptr, nullptr};
    // Lock states kept from the key presses seen, for platforms that cannot
    // report the keyboard's lamps.
    bool lockStates_[3] = {false, false, false};
    bool closing_ = false;
    bool lockWaitShown_ = false;
    bool geometryRestored_ = false;
};

}  // namespace kestu
