// The main window's menu bar and toolbar, and their handlers.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/state/data_state.h"
#include "platform/dialog.h"
#include "platform/services.h"
#include "ui/common/editor_registry.h"
#include "ui/common/form_language.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_icons.h"

namespace k26 {
namespace {

// A top-level menu whose caption is text `id`.
QMenu* AddMenu(QMenuBar* bar, const char* name, int id) {
    auto* menu = new QMenu(bar);
    menu->setObjectName(QString::fromLatin1(name));
    SetTag(menu, id);
    // The title is the id in decimal, so 1000 shows as "1000". The bar lists menus in the order
    // they are added.
    menu->setTitle(QString::number(id));
    bar->addMenu(menu);
    return menu;
}

// An item whose caption is text `id`, run by `handler`; a ticked item keeps
// its tick under the handler's control (the handler inverts it).
QAction* AddItem(QMenu* menu, const QString& name, int id, std::function<void()> handler,
                 const QKeySequence& shortcut = QKeySequence(), bool checkable = false) {
    // As with AddMenu, the caption is the id in decimal. The object name is what EditorItem later
    // searches for.
    auto* action = new QAction(QString::number(id), menu);
    action->setObjectName(name);
    SetTag(action, id);
    action->setShortcut(shortcut);
    action->setCheckable(checkable);
    menu->addAction(action);
    // The menu is the connection's context, so the connection and the moved-in handler go with the
    // menu.
    QObject::connect(action, &QAction::triggered, menu, [action, handler = std::move(handler), checkable] {
        // Qt has already inverted a ticked item; the handler does that.
        if (checkable) action->setChecked(!action->isChecked());
        handler();
    });
    return action;
}

// A menu item that runs the main window's `handler`.
QAction* AddCommand(FrmMain* window, QMenu* menu, const char* name, int id, void (FrmMain::*handler)(),
                    const QKeySequence& shortcut = QKeySequence(), bool checkable = false) {
    // The lambda keeps the window pointer and the member pointer, and calls that member on that
    // window each time the item is picked.
    return AddItem(menu, QString::fromLatin1(name), id, [window, handler] { (window->*handler)(); }, shortcut,
                   checkable);
}

}  // namespace

void FrmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    // The bar shows menus in call order, not id order: File, Model, Edit, Set, Program, View,
    // Help, although Model has the highest id, 1060.
    BuildFileMenu(bar);
    BuildEditorMenus(bar);
    BuildViewMenu(bar);
    BuildHelpMenu(bar);
}

void FrmMain::BuildFileMenu(QMenuBar* bar) {
    mnuFile = AddMenu(bar, "mnuFile", 1000);
    mnuFileNew = AddCommand(this, mnuFile, "mnuFileNew", 1001, &FrmMain::mnuFileNew_Click,
                            QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = AddCommand(this, mnuFile, "mnuFileOpen", 1002, &FrmMain::mnuFileOpen_Click,
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave = AddCommand(this, mnuFile, "mnuFileSave", 1003, &FrmMain::mnuFileSave_Click,
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = AddCommand(this, mnuFile, "mnuFileSaveAs", 1004, &FrmMain::mnuFileSaveAs_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    // The File editor items sit between the two separators, with Exit after them.
    AddEditorItems(mnuFile, EditorMenu::File);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    mnuFileExit = AddCommand(this, mnuFile, "mnuFileExit", 1006, &FrmMain::mnuFileExit_Click);
}

// The model, edit, settings and program menus: mostly the editors' items.
void FrmMain::BuildEditorMenus(QMenuBar* bar) {
    MnuModel = AddMenu(bar, "MnuModel", 1060);
    AddEditorItems(MnuModel, EditorMenu::Model);

    mnuEdit = AddMenu(bar, "mnuEdit", 1010);
    AddEditorItems(mnuEdit, EditorMenu::Edit);

    MnuSet = AddMenu(bar, "MnuSet", 1030);
    AddEditorItems(MnuSet, EditorMenu::Set);
    // Init comes after the Set editor items. In the Program menu, read and write come before its
    // editor items.
    MnuSetInit = AddCommand(this, MnuSet, "MnuSetInit", 1033, &FrmMain::MnuSetInit_Click);

    mnuPro = AddMenu(bar, "mnuPro", 1040);
    mnuProRead = AddCommand(this, mnuPro, "mnuProRead", 1041, &FrmMain::mnuProRead_Click);
    MnuProWrite = AddCommand(this, mnuPro, "MnuProWrite", 1042, &FrmMain::MnuProWrite_Click);
    AddEditorItems(mnuPro, EditorMenu::Program);
}

void FrmMain::BuildViewMenu(QMenuBar* bar) {
    MnuView = AddMenu(bar, "MnuView", 1020);
    // Both view items are tickable, so their handlers control the tick through AddItem's
    // inversion.
    MnuViewToolBar = AddCommand(this, MnuView, "MnuViewToolBar", 1026, &FrmMain::MnuViewToolBar_Click,
                                QKeySequence(), true);
    MnuViewStatusBar = AddCommand(this, MnuView, "MnuViewStatusBar", 1027, &FrmMain::MnuViewStatusBar_Click,
                                  QKeySequence(), true);
}

void FrmMain::BuildHelpMenu(QMenuBar* bar) {
    MnuHelp = AddMenu(bar, "MnuHelp", 1050);
    MnuHelpDTMF = AddCommand(this, MnuHelp, "MnuHelpDTMF", 1053, &FrmMain::MnuHelpDTMF_Click, QKeySequence(), true);
    MnuHelp2Tone = AddCommand(this, MnuHelp, "MnuHelp2Tone", 1054, &FrmMain::MnuHelp2Tone_Click, QKeySequence(), true);
    MnuHelp5Tone = AddCommand(this, MnuHelp, "MnuHelp5Tone", 1055, &FrmMain::MnuHelp5Tone_Click, QKeySequence(), true);
    // Designed ticked; the switches decide at load.
    for (QAction* a : {MnuHelpDTMF, MnuHelp2Tone, MnuHelp5Tone}) a->setChecked(true);
    AddEditorItems(MnuHelp, EditorMenu::Help);
}

void FrmMain::AddEditorItems(QMenu* menu, EditorMenu place) {
    // Editors appear in registry order, each in the one menu its row names. The action's object
    // name is the row's MenuAction, which EditorItem searches for.
    for (const EditorRow& row : Editors()) {
        if (row.Menu != place) continue;
        // By name: the item finds its row when it is picked.
        AddItem(menu, QString::fromStdString(row.MenuAction), row.MenuTextId,
                [this, name = row.Name] { StartEditor(name); });
    }
}

QAction* FrmMain::EditorItem(std::string_view name) const {
    const EditorRow* row = FindEditor(name);
    // An unknown name, or a row without a menu, gives null. Otherwise findChild searches the bar's
    // menus recursively and also gives null when no action has that name.
    if (!row || row->Menu == EditorMenu::None) return nullptr;
    return menuBar()->findChild<QAction*>(QString::fromStdString(row->MenuAction));
}

void FrmMain::ShowOfferedEditorItems() {
    const FeatureSwitches& f = Data().FeatureSwitches;
    for (const EditorRow& row : Editors())
        if (QAction* action = EditorItem(row.Name)) action->setVisible(EditorOffered(row, f));
}

void FrmMain::StartEditor(const std::string& name) {
    const EditorRow& row = EditorNamed(name);
    // CurrentChannel goes through the grid's double click, so it opens only when a data cell is
    // current. InformationRead reads from the radio, and Open opens the editor by name.
    switch (row.Start) {
        case EditorStart::CurrentChannel: MSFlexGrid1_DblClick(); break;
        case EditorStart::InformationRead: ReadRMGDataFromRadio(); break;
        case EditorStart::Open: OpenEditor(name, this); break;
    }
}

void FrmMain::BuildToolbar() {
    tbToolBar = new QToolBar(client);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The window's own buttons at their places; the editors' buttons take
    // the places their rows give. The tool tips are text ids until the
    // relabelling.
    struct Button {
        int place;
        QString key;  // empty: a separator
        int toolTipId;  // 0: no tool tip
        std::function<void()> run;
    };
    auto own = [this](int place, const char* key, int toolTipId, void (FrmMain::*run)()) {
        return Button{place, QString::fromLatin1(key), toolTipId, [this, run] { (this->*run)(); }};
    };
    // The window's own buttons take places 1, 2, 3, 5 and 7, with a separator at 4. Their tool tip
    // ids are the menu ids of the same commands.
    std::vector<Button> buttons = {own(1, "TNewFile", 1001, &FrmMain::mnuFileNew_Click),
                                   own(2, "TOpenFile", 1002, &FrmMain::mnuFileOpen_Click),
                                   own(3, "TSaveFile", 1003, &FrmMain::mnuFileSave_Click),
                                   Button{4, QString(), 0, {}},
                                   own(5, "TCommRead", 1041, &FrmMain::mnuProRead_Click),
                                   own(7, "TCommWrite", 1042, &FrmMain::MnuProWrite_Click)};
    for (const EditorRow& row : Editors()) {
        const ToolbarButton& b = row.Toolbar;
        // Only rows with a place above zero get a button.
        if (b.Place > 0)
            buttons.push_back({b.Place, QString::fromStdString(b.Key), b.ToolTipId,
                               [this, name = row.Name] { StartEditor(name); }});
    }
    // The sort is stable, so equal places keep insertion order. An own button precedes an editor
    // button at the same place, and an editor at place 6 lands between read (5) and write (7).
    std::stable_sort(buttons.begin(), buttons.end(), [](const Button& a, const Button& b) { return a.place < b.place; });
    for (const Button& b : buttons) {
        if (b.key.isEmpty()) {
            tbToolBar->addSeparator();
            continue;
        }
        // The button shows only an icon. The key becomes the object name, which
        // tbToolBar_ButtonClick matches.
        auto* action = new QAction(ToolbarIcon(b.key), QString(), tbToolBar);
        action->setObjectName(b.key);
        // The tip is the id in decimal, like the menu captions.
        if (b.toolTipId != 0) action->setToolTip(QString::number(b.toolTipId));
        tbToolBar->addAction(action);
        // The window is the connection's context, so the button's command goes with the window.
        connect(action, &QAction::triggered, this, b.run);
    }
}

void FrmMain::tbToolBar_ButtonClick(const QString& key) {
    // Every non-separator action with this name is triggered, as a click would; a key no button
    // has triggers nothing.
    for (QAction* action : tbToolBar->actions())
        if (!action->isSeparator() && action->objectName() == key) action->trigger();
}

// The file commands' steps are in file_commands.cpp, the radio commands in
// radio_commands.cpp.

void FrmMain::mnuFileNew_Click() { NewCommand(DataFileFilter()); }
// Each file command gets the data file filter. Init is reached from the Set menu.
void FrmMain::MnuSetInit_Click() { InitCommand(DataFileFilter()); }
void FrmMain::mnuFileOpen_Click() { OpenCommand(DataFileFilter()); }
void FrmMain::mnuFileSave_Click() { SaveCommand(DataFileFilter()); }
void FrmMain::mnuFileSaveAs_Click() { SaveAsCommand(DataFileFilter()); }
void FrmMain::mnuFileExit_Click() { close(); }

void ShowLanguageDialog(QWidget* parent) {
    // qobject_cast gives null when parent is not the main window, and then the callback reloads
    // nothing.
    auto* window = qobject_cast<FrmMain*>(parent);
    // A null parent falls back to ModalParent as the dialog's owner.
    OpenModal<FrmLanguage>([window] { if (window) window->Form_ReLoad(); }, parent ? parent : ModalParent());
}

}  // namespace k26
