// Builds the main window's menus, toolbar and status bar and routes its commands.
#include "app/frame_c.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/command_ids.h"
#include "app/converter_app.h"
#include "app/launchers.h"
#include "page/category_sheet_widget.h"
#include "platform/qt/icon_library.h"
#include "platform/qt/lock_key_state.h"
#include "platform/qt/qt_text.h"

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
    {command::convert, "&Convert!", QKeySequence(Qt::CTRL | Qt::Key_C), "convert"},
    {command::conversionFactor, "Con&version Factor...", QKeySequence(Qt::CTRL | Qt::Key_R), "factor"},
    {command::showAll, "&Show All...", QKeySequence(Qt::CTRL | Qt::Key_A), "show_all"},
    {command::find, "&Find...", QKeySequence(Qt::CTRL | Qt::Key_F), "find"},
    {command::options, "&Options...", QKeySequence(Qt::CTRL | Qt::Key_O), nullptr},
    {command::exit, "E&xit", QKeySequence(), nullptr},
    {command::categories, "&Categories...", QKeySequence(Qt::CTRL | Qt::Key_G), nullptr},
    {command::units, "&Units...", QKeySequence(Qt::CTRL | Qt::Key_U), nullptr},
    {command::calculator, "&Calculator...", QKeySequence(Qt::CTRL | Qt::Key_L), "calculator"},
    {command::prefixes, "&Prefixes...", QKeySequence(Qt::CTRL | Qt::Key_P), "prefixes"},
    {command::physicalConstants, "Ph&ysical Constants...", QKeySequence(Qt::CTRL | Qt::Key_S), "constants"},
    {command::si, "&SI...", QKeySequence(), nullptr},
    {command::metric, "&Metric...", QKeySequence(), nullptr},
    {command::imperial, "&Imperial...", QKeySequence(), nullptr},
    {command::usCustomary, "&U.S. Customary...", QKeySequence(), nullptr},
    {command::avoirdupois, "A&voirdupois...", QKeySequence(), nullptr},
    {command::apothecaries, "&Apothecaries'...", QKeySequence(), nullptr},
    {command::troy, "&Troy...", QKeySequence(), nullptr},
    {command::otherSystems, "&Other Systems...", QKeySequence(), nullptr},
    {command::installGroup, "Install &Group && Icons", QKeySequence(), nullptr},
    {command::updateRates, "Update &Currency Rates...", QKeySequence(), nullptr},
    {command::helpIndex, "&Index", QKeySequence(), nullptr},
    {command::usingHelp, "&Using Help", QKeySequence(), nullptr},
    {command::about, "&About KestuConvert...", QKeySequence(), "about"},
    {command::help, "", QKeySequence(Qt::Key_F1), nullptr},
    {command::contextHelp, "", QKeySequence(Qt::SHIFT | Qt::Key_F1), "context_help"},
};

// 0 marks a separator.
constexpr int convertMenu[] = {command::convert, 0, command::conversionFactor, command::showAll,
                               command::find, 0, command::options, 0, command::exit};
constexpr int editMenu[] = {command::categories, command::units};
constexpr int referenceMenu[] = {command::calculator, 0, command::prefixes,
                                 command::physicalConstants, 0, command::si, command::metric, 0,
                                 command::imperial, command::usCustomary, 0, command::avoirdupois,
                                 command::apothecaries, command::troy, command::otherSystems};
constexpr int setupMenu[] = {command::installGroup, 0, command::updateRates};
constexpr int helpMenu[] = {command::helpIndex, command::usingHelp, 0, command::about};
constexpr int toolbarButtons[] = {command::convert, 0, command::conversionFactor,
                                  command::showAll, command::find, 0, command::calculator,
                                  command::prefixes, command::physicalConstants, 0,
                                  command::about, command::contextHelp};

constexpr int indicatorStrings[3] = {59137, 59138, 59139};
constexpr Qt::Key lockKeys[3] = {Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock};

}  // namespace

frame_c::frame_c(ConverterApp& app) : app_(app) {
    setObjectName(QStringLiteral("frame_c"));
    setWindowTitle(StringQ(200));
    setWindowIcon(ProgramIcon());
    // A caption, a system menu and a minimise box: no sizing border and no
    // maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    CreateActions();
    CreateMenus();
    handlers_[command::convert] = [this] {
        if (sheet_ != nullptr) sheet_->ConvertActivePage();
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
        auto* action = new QAction(QString::fromUtf8(entry.menuText), this);
        action->setObjectName(QStringLiteral("command%1").arg(entry.id));
        action->setData(entry.id);
        action->setStatusTip(CommandStatusText(entry.id));
        action->setToolTip(CommandTipText(entry.id));
        if (!entry.key.isEmpty()) {
            action->setShortcut(entry.key);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        if (entry.toolbarImage != nullptr)
            action->setIcon(QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(entry.toolbarImage))));
        // Icons belong to the toolbar; the menus stay text only.
        action->setIconVisibleInMenu(false);
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        // Keys reach the commands wherever the focus is in the window.
        addAction(action);
        actions_[entry.id] = action;
    }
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
    fill(QStringLiteral("&Convert"), convertMenu);
    fill(QStringLiteral("&Edit"), editMenu);
    fill(QStringLiteral("&Reference"), referenceMenu);
    fill(QStringLiteral("&Setup"), setupMenu);
    fill(QStringLiteral("&Help"), helpMenu);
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
    setCentralWidget(sheet_);
    SizeAroundSheet();
    ConnectShellCommands(app_, *this);
    UpdateCommandStates();
    return true;
}

void frame_c::SizeAroundSheet() {
    // The sheet decides the size; the frame adds its toolbar, menu bar and
    // status bar and then keeps that size.
    sheet_->setFixedSize(sheet_->sizeHint());
    if (layout() != nullptr) layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    setFixedSize(sizeHint());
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
    sheet_->ResetRememberedSelections();
    unitsEditor_();
    sheet_->SetDataChanged();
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
        // the frame's accelerators win, as they do in the menus. Copy stays
        // on the boxes' context menus.
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const auto& [id, action] : actions_) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) return true;
        }
    }
    if (inFrame && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < 3; ++i) {
            if (key->key() == lockKeys[i] && !key->isAutoRepeat()) lockStates_[i] = !lockStates_[i];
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
        if (sheet_ != nullptr) sheet_->SaveDatabase();
    }
    event->accept();
}

}  // namespace kestu
