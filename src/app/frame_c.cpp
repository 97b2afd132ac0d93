// Builds the main window's menus, toolbar and status bar and routes its commands.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_c.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "app/command_ids.h"
#include "app/converter_app.h"
#include "app/category_picker.h"
#include "app/history_window.h"
#include "app/launchers.h"
#include "database/category_page.h"
#include "database/category_sheet.h"
#include "page/category_page_widget.h"
#include "app/pairs_menu.h"
#include "app/search_field.h"
#include "database/profile_store.h"
#include "page/category_sheet_widget.h"
#include "platform/qt/icon_library.h"
#include "platform/qt/lock_key_state.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/toolbar_images.h"
#include "quantity/category_metadata.h"

namespace kestu {
namespace {

struct CommandEntry {
    int id;
    const char* menuText;  // empty for commands reached only by key or toolbar
    QKeySequence key;
    const char* toolbarImage;  // resource name, or nullptr
};

// Every command of the frame with its menu text, accelerator and toolbar image.
const CommandEntry commandTable[] = {
    {command::convert, QT_TRANSLATE_NOOP("kestu::frame_c", "&Convert!"), QKeySequence(Qt::CTRL | Qt::Key_C), "convert"},
    {command::conversionFactor, QT_TRANSLATE_NOOP("kestu::frame_c", "Con&version Factor..."), QKeySequence(Qt::CTRL | Qt::Key_R), "factor"},
    {command::showAll, QT_TRANSLATE_NOOP("kestu::frame_c", "&Show All..."), QKeySequence(Qt::CTRL | Qt::Key_A), "show_all"},
    {command::find, QT_TRANSLATE_NOOP("kestu::frame_c", "&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), "find"},
    {command::table, QT_TRANSLATE_NOOP("kestu::frame_c", "&Table..."), QKeySequence(Qt::CTRL | Qt::Key_T), "table"},
    {command::history, QT_TRANSLATE_NOOP("kestu::frame_c", "&History..."), QKeySequence(Qt::CTRL | Qt::Key_H), nullptr},
    {command::options, QT_TRANSLATE_NOOP("kestu::frame_c", "&Options..."), QKeySequence(Qt::CTRL | Qt::Key_O), nullptr},
    {command::exit, QT_TRANSLATE_NOOP("kestu::frame_c", "E&xit"), QKeySequence(), nullptr},
    {command::categories, QT_TRANSLATE_NOOP("kestu::frame_c", "&Categories..."), QKeySequence(Qt::CTRL | Qt::Key_G), nullptr},
    {command::units, QT_TRANSLATE_NOOP("kestu::frame_c", "&Units..."), QKeySequence(Qt::CTRL | Qt::Key_U), nullptr},
    {command::calculator, QT_TRANSLATE_NOOP("kestu::frame_c", "&Calculator..."), QKeySequence(Qt::CTRL | Qt::Key_L), "calculator"},
    {command::prefixes, QT_TRANSLATE_NOOP("kestu::frame_c", "&Prefixes..."), QKeySequence(Qt::CTRL | Qt::Key_P), "prefixes"},
    {command::physicalConstants, QT_TRANSLATE_NOOP("kestu::frame_c", "Ph&ysical Constants..."), QKeySequence(Qt::CTRL | Qt::Key_S), "constants"},
    {command::si, QT_TRANSLATE_NOOP("kestu::frame_c", "&SI..."), QKeySequence(), nullptr},
    {command::metric, QT_TRANSLATE_NOOP("kestu::frame_c", "&Metric..."), QKeySequence(), nullptr},
    {command::imperial, QT_TRANSLATE_NOOP("kestu::frame_c", "&Imperial..."), QKeySequence(), nullptr},
    {command::usCustomary, QT_TRANSLATE_NOOP("kestu::frame_c", "&U.S. Customary..."), QKeySequence(), nullptr},
    {command::avoirdupois, QT_TRANSLATE_NOOP("kestu::frame_c", "A&voirdupois..."), QKeySequence(), nullptr},
    {command::apothecaries, QT_TRANSLATE_NOOP("kestu::frame_c", "&Apothecaries'..."), QKeySequence(), nullptr},
    {command::troy, QT_TRANSLATE_NOOP("kestu::frame_c", "&Troy..."), QKeySequence(), nullptr},
    {command::otherSystems, QT_TRANSLATE_NOOP("kestu::frame_c", "&Other Systems..."), QKeySequence(), nullptr},
    {command::installGroup, QT_TRANSLATE_NOOP("kestu::frame_c", "Install &Group && Icons"), QKeySequence(), nullptr},
    {command::updateRates, QT_TRANSLATE_NOOP("kestu::frame_c", "Update &Currency Rates..."), QKeySequence(), nullptr},
    {command::helpIndex, QT_TRANSLATE_NOOP("kestu::frame_c", "&Index"), QKeySequence(), nullptr},
    {command::usingHelp, QT_TRANSLATE_NOOP("kestu::frame_c", "&Using Help"), QKeySequence(), nullptr},
    {command::about, QT_TRANSLATE_NOOP("kestu::frame_c", "&About KestuConvert..."), QKeySequence(), "about"},
    {command::help, "", QKeySequence(Qt::Key_F1), nullptr},
    {command::contextHelp, "", QKeySequence(Qt::SHIFT | Qt::Key_F1), "context_help"},
};

// 0 marks a separator.
constexpr int convertMenu[] = {command::convert, 0, command::conversionFactor, command::showAll,
                               command::find, command::table, command::history, 0, command::options, 0, command::exit};
constexpr int editMenu[] = {command::categories, command::units};
constexpr int referenceMenu[] = {command::calculator, 0, command::prefixes,
                                 command::physicalConstants, 0, command::si, command::metric, 0,
                                 command::imperial, command::usCustomary, 0, command::avoirdupois,
                                 command::apothecaries, command::troy, command::otherSystems};
constexpr int setupMenu[] = {command::installGroup, 0, command::updateRates};
constexpr int helpMenu[] = {command::helpIndex, command::usingHelp, 0, command::about};
constexpr int toolbarButtons[] = {command::convert, 0, command::conversionFactor,
                                  command::showAll, command::find, command::table, 0, command::calculator,
                                  command::prefixes, command::physicalConstants, 0,
                                  command::about, command::contextHelp};

// The property that names an action's toolbar image.
constexpr const char* toolbarImageProperty = "toolbarImage";

// Where the window's size and position are remembered.
constexpr const char* windowSection = "Window";

constexpr int indicatorStrings[3] = {59137, 59138, 59139};
constexpr Qt::Key lockKeys[3] = {Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock};

// Whether `widget` is a text box with selected text.
bool HasSelectedText(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->hasSelectedText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return text->textCursor().hasSelection();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return rich->textCursor().hasSelection();
    return false;
}

// Whether `widget` is a text box that takes typed text.
bool TakesText(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
    return false;
}

}  // namespace

frame_c::frame_c(ConverterApp& app) : app_(app) {
    setObjectName(QStringLiteral("frame_c"));
    setWindowTitle(StringQ(200));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    CreateActions();
    CreateMenus();
    handlers_[command::convert] = [this] {
        if (sheet_ == nullptr) return;
        sheet_->ConvertActivePage();
        // Convert! is the user's own: its answer counts as a conversion made.
        if (CategoryPageWidget* page = sheet_->ActivePage()) page->Settle();
    };
    handlers_[command::exit] = [this] { close(); };
    handlers_[command::about] = [this] { app_.ShowAboutBox(false); };
}

frame_c::~frame_c() {
    qApp->removeEventFilter(this);
    // The sheet is deleted with the frame; it writes the remembered
    // selections of every category as it goes.
    delete sheet_;
    sheet_ = nullptr;
    app_.MainWindowDestroyed(this);
}

void frame_c::CreateActions() {
    for (const CommandEntry& entry : commandTable) {
        auto* action = new QAction(*entry.menuText != 0 ? tr(entry.menuText) : QString(), this);
        actions_[entry.id] = action;
        action->setObjectName(QStringLiteral("command%1").arg(entry.id));
        action->setData(entry.id);
        action->setStatusTip(CommandStatusText(entry.id));
        action->setToolTip(CommandTipText(entry.id));
        if (!entry.key.isEmpty()) {
            action->setShortcut(entry.key);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        if (entry.toolbarImage != nullptr) action->setProperty(toolbarImageProperty, QLatin1String(entry.toolbarImage));
        // Icons belong to the toolbar; the menus stay text only.
        action->setIconVisibleInMenu(false);
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        // Keys reach the commands wherever the focus is in the window.
        addAction(action);
    }
    ShowToolbarImages();
}

void frame_c::ShowToolbarImages() {
    for (const auto& [id, action] : actions_) {
        const QString image = action->property(toolbarImageProperty).toString();
        if (!image.isEmpty()) action->setIcon(ToolbarImage(image, palette()));
    }
}

void frame_c::changeEvent(QEvent* event) {
    // A switch between light and dark palettes while the program runs.
    if (event->type() == QEvent::PaletteChange) ShowToolbarImages();
    QMainWindow::changeEvent(event);
}

void frame_c::CreateMenus() {
    auto fill = [this](const QString& title, auto&& ids) {
        QMenu* menu = menuBar()->addMenu(title);
        for (int id : ids) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(actions_.at(id));
        }
        connect(menu, &QMenu::aboutToShow, this, &frame_c::UpdateCommandStates);
    };
    fill(tr("&Convert"), convertMenu);
    fill(tr("&Edit"), editMenu);
    fill(tr("&Reference"), referenceMenu);
    fill(tr("&Setup"), setupMenu);
    fill(tr("&Help"), helpMenu);
}

bool frame_c::CreateToolBar() {
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(16, 15));
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (int id : toolbarButtons) {
        if (id == 0)
            toolbar->addSeparator();
        else
            toolbar->addAction(actions_.at(id));
    }
    addToolBar(Qt::TopToolBarArea, toolbar);
    return true;
}

bool frame_c::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(false);
    // The idle prompt is an ordinary pane: a command's prompt, shown as the
    // bar's temporary message while the pointer is on it, hides it and it
    // comes back when the pointer leaves.
    idlePrompt_ = new QLabel(StringQ(57345), bar);
    idlePrompt_->setObjectName(QStringLiteral("idlePrompt"));
    bar->addWidget(idlePrompt_, 1);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("indicator%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(StringQ(indicatorStrings[i])) + 10);
        bar->addPermanentWidget(label);
        indicators_[i] = label;
    }
    qApp->installEventFilter(this);
    UpdateIndicators();
    return true;
}

bool frame_c::Create() {
    if (!CreateToolBar()) return false;
    if (!CreateStatusBar()) return false;
    auto sheet = app_.CreateSheet(this);
    if (sheet == nullptr) return false;
    sheet_ = sheet.release();
    // The search field above the tabs, the category drop-down beside them.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(4, 4, 4, 0);
    search_ = new SearchField(app_, *sheet_, central);
    column->addWidget(search_);
    column->addWidget(sheet_, 1);
    auto* pickerBox = new QWidget(sheet_);
    auto* pickerRow = new QHBoxLayout(pickerBox);
    pickerRow->setContentsMargins(4, 0, 0, 0);
    picker_ = new CategoryPicker(*sheet_, pickerBox, [this](const CategoryPage& category) {
        return IsNamedOnly(app_.Metadata(), category.name);
    });
    auto* pickerLabel = new QLabel(tr("Ca&tegory:"), pickerBox);
    pickerLabel->setBuddy(picker_);
    pickerRow->addWidget(pickerLabel);
    pickerRow->addWidget(picker_);
    sheet_->SetCornerWidget(pickerBox);
    setCentralWidget(central);
    // After Setup, before Help: the menus the program has always had keep
    // their places.
    auto* recentMenu = new QMenu(tr("Rece&nt"), this);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    menuBar()->insertMenu(menuBar()->actions().constLast(), recentMenu);
    pairs_ = new PairsMenu(*sheet_, app_.Profile(), recentMenu);
    // Every conversion the user stays with goes to the history too.
    history_ = std::make_unique<ConversionHistory>(app_);
    history_->Load();
    connect(sheet_, &CategorySheetWidget::ConversionSettled, this, [this](CategoryPageWidget* page) {
        if (const std::optional<ShownConversion> shown = page->CurrentConversion()) history_->Record(*shown);
    });
    searchAction_ = new QAction(this);
    searchAction_->setObjectName(QStringLiteral("searchAction"));
    searchAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    searchAction_->setShortcutContext(Qt::WindowShortcut);
    connect(searchAction_, &QAction::triggered, search_, &SearchField::Focus);
    addAction(searchAction_);
    SizeAroundSheet();
    ConnectShellCommands(app_, *this);
    UpdateCommandStates();
    return true;
}

void frame_c::SizeAroundSheet() {
    // The sheet decides the first size; the frame adds its toolbar, menu bar
    // and status bar. The window can grow from there (the page's boxes take
    // the room) but not shrink below it, where controls would be cut.
    adjustSize();
    resize(sizeHint());
    setMinimumSize(sizeHint());
}

void frame_c::RestoreGeometry() {
    ProfileStore& profile = app_.Profile();
    const int width = profile.GetInt(windowSection, "Width", 0);
    const int height = profile.GetInt(windowSection, "Height", 0);
    const QPoint position(profile.GetInt(windowSection, "Left", 0), profile.GetInt(windowSection, "Top", 0));
    if (width > 0 && height > 0) {
        resize(QSize(width, height).expandedTo(minimumSize()));
        // Only a position on one of today's screens: a monitor unplugged
        // since would leave the window out of reach.
        const QRect wanted(position, size());
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().intersects(wanted)) {
                move(position);
                break;
            }
        }
        geometryRestored_ = true;
    }
    if (profile.GetInt(windowSection, "Maximized", 0) != 0) setWindowState(windowState() | Qt::WindowMaximized);
}

void frame_c::SaveGeometry() {
    ProfileStore& profile = app_.Profile();
    // A maximised window remembers the size it returns to.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    profile.WriteInt(windowSection, "Left", normal.x());
    profile.WriteInt(windowSection, "Top", normal.y());
    profile.WriteInt(windowSection, "Width", normal.width());
    profile.WriteInt(windowSection, "Height", normal.height());
    profile.WriteInt(windowSection, "Maximized", isMaximized() ? 1 : 0);
}

QAction* frame_c::Action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void frame_c::SetCommandHandler(int id, std::function<void()> handler) {
    handlers_[id] = std::move(handler);
    UpdateCommandStates();
}

bool frame_c::HasCommandHandler(int id) const {
    if (id == command::categories) return categoriesEditor_ != nullptr;
    if (id == command::units) return unitsEditor_ != nullptr;
    const auto found = handlers_.find(id);
    return found != handlers_.end() && found->second != nullptr;
}

void frame_c::SetCategoriesEditor(std::function<void()> editor) {
    categoriesEditor_ = std::move(editor);
    UpdateCommandStates();
}

void frame_c::SetUnitsEditor(std::function<void()> editor) {
    unitsEditor_ = std::move(editor);
    UpdateCommandStates();
}

void frame_c::UpdateCommandStates() {
    const bool editing = app_.settings.allowEditing != 0;
    for (const auto& [id, action] : actions_) {
        const bool editingCommand = id == command::categories || id == command::units;
        action->setEnabled(HasCommandHandler(id) && (editing || !editingCommand));
    }
}

void frame_c::RunCommand(int id) {
    // A key may arrive before the next state update; check again here.
    UpdateCommandStates();
    QAction* action = Action(id);
    if (action == nullptr || !action->isEnabled()) return;
    if (id == command::categories) {
        CategoriesCommand();
        return;
    }
    if (id == command::units) {
        UnitsCommand();
        return;
    }
    const auto found = handlers_.find(id);
    if (found != handlers_.end() && found->second) found->second();
}

void frame_c::CategoriesCommand() {
    categoriesEditor_();
    // Whatever the editor did: the first page, new categories as the last
    // tabs, the other pages refreshed, and the data counts as changed.
    sheet_->ActivatePage(0);
    sheet_->ShowPendingPages();
    sheet_->SetDataChanged();
}

void frame_c::UnitsCommand() {
    // The editor may reorder units, so every category forgets its
    // remembered selections first.
    CategoryPageWidget* page = sheet_->ActivePage();
    const std::vector<std::uint8_t> before = page != nullptr ? CategorySnapshot(page->Category())
                                                             : std::vector<std::uint8_t>();
    sheet_->ResetRememberedSelections();
    unitsEditor_();
    // Only an edit counts as a change: opening the editor and leaving it as
    // it was asks nothing at exit.
    if (page == nullptr || CategorySnapshot(page->Category()) != before) sheet_->SetDataChanged();
}

void frame_c::WaitingForLock(const QString& path) {
    if (!lockWaitShown_) {
        lockWaitShown_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        statusBar()->showMessage(tr("Waiting for another program to finish saving %1...").arg(path));
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
}

void frame_c::LockWaitOver() {
    if (!lockWaitShown_) return;
    lockWaitShown_ = false;
    QApplication::restoreOverrideCursor();
    statusBar()->clearMessage();
}

QString frame_c::StatusPrompt() const {
    const QString message = statusBar()->currentMessage();
    return message.isEmpty() ? idlePrompt_->text() : message;
}

QString frame_c::IndicatorText(int index) const {
    if (index < 0 || index > 2 || indicators_[index] == nullptr) return {};
    return indicators_[index]->text();
}

void frame_c::UpdateIndicators() {
    bool known = false;
    const LockKeys keys = QueryLockKeys(known);
    if (known) {
        lockStates_[0] = keys.capsLock;
        lockStates_[1] = keys.numLock;
        lockStates_[2] = keys.scrollLock;
    }
    for (int i = 0; i < 3; ++i) {
        if (indicators_[i] != nullptr)
            indicators_[i]->setText(lockStates_[i] ? StringQ(indicatorStrings[i]) : QString());
    }
}

bool frame_c::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inFrame = widget != nullptr && (widget == this || isAncestorOf(widget));
    if (inFrame && event->type() == QEvent::ShortcutOverride) {
        // The commands' states are brought up to date before a key can
        // reach them, as the menus are before they drop down.
        UpdateCommandStates();
        // Text boxes claim Ctrl+C, Ctrl+A and the like for themselves; here
        // the frame's accelerators win, as they do in the menus, except
        // that Ctrl+C copies a box's selected text. Select All stays on the
        // boxes' context menus.
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (key->matches(QKeySequence::Copy) && HasSelectedText(widget)) return false;
        if (searchAction_ != nullptr && searchAction_->shortcut() == pressed) return true;
        for (const auto& [id, action] : actions_) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) return true;
        }
    }
    if (inFrame && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // "/" starts a search wherever no text box takes it as text.
        if (key->text() == QStringLiteral("/") && search_ != nullptr && !TakesText(widget)) {
            search_->Focus();
            return true;
        }
        // A key the focus widget leaves alone travels up through its parents,
        // and the filter sees it at each: it counts once, where it arrives.
        QWidget* focus = QApplication::focusWidget();
        if (widget == focus || (focus == nullptr && widget == this)) {
            for (int i = 0; i < 3; ++i) {
                if (key->key() == lockKeys[i] && !key->isAutoRepeat()) lockStates_[i] = !lockStates_[i];
            }
        }
        UpdateIndicators();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frame_c::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) UpdateIndicators();
    return QMainWindow::event(event);
}

void frame_c::closeEvent(QCloseEvent* event) {
    // Closing destroys the sheet's window first: it records the last
    // category and offers to save changed data, once.
    if (!closing_) {
        closing_ = true;
        SaveGeometry();
        if (pairs_ != nullptr) pairs_->Save();
        if (sheet_ != nullptr) {
            sheet_->SaveDatabase();
            // Told that another program has the file, the user chose not to
            // save yet: the program stays open with his changes.
            if (sheet_->Data().SaveCancelled()) {
                closing_ = false;
                event->ignore();
                return;
            }
        }
        // A help window left open would keep the program, and the writing
        // of its settings, waiting until it too was closed.
        app_.CloseHelpWindows();
    }
    event->accept();
}

}  // namespace kestu
