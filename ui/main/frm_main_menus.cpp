// The main window's menu bar and toolbar, and their handlers.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "core/program_state.h"
#include "platform/dialog.h"
#include "platform/services.h"
#include "ui/common/dialog_openers.h"
#include "ui/common/form_language.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_password.h"
#include "ui/main/main_icons.h"

namespace k26 {
namespace {

// A top-level menu whose caption is text `id`.
QMenu* AddMenu(QMenuBar* bar, const char* name, int id) {
    auto* menu = new QMenu(bar);
    menu->setObjectName(QString::fromLatin1(name));
    SetTag(menu, id);
    menu->setTitle(QString::number(id));
    bar->addMenu(menu);
    return menu;
}

}  // namespace

void FrmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    // An item whose caption is text `id`; a ticked item keeps its tick
    // under the handler's control (the handler inverts it).
    auto item = [this](QMenu* menu, const char* name, int id, void (FrmMain::*handler)(),
                       const QKeySequence& shortcut = QKeySequence(), bool checkable = false) {
        auto* action = new QAction(QString::number(id), menu);
        action->setObjectName(QString::fromLatin1(name));
        SetTag(action, id);
        action->setShortcut(shortcut);
        action->setCheckable(checkable);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, action, handler, checkable] {
            // Qt has already inverted a ticked item; the handler does that.
            if (checkable) action->setChecked(!action->isChecked());
            (this->*handler)();
        });
        return action;
    };

    mnuFile = AddMenu(bar, "mnuFile", 1000);
    mnuFileNew = item(mnuFile, "mnuFileNew", 1001, &FrmMain::mnuFileNew_Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = item(mnuFile, "mnuFileOpen", 1002, &FrmMain::mnuFileOpen_Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave = item(mnuFile, "mnuFileSave", 1003, &FrmMain::mnuFileSave_Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = item(mnuFile, "mnuFileSaveAs", 1004, &FrmMain::mnuFileSaveAs_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    mnuFilePrint = item(mnuFile, "mnuFilePrint", 1005, &FrmMain::mnuFilePrint_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    mnuFileExit = item(mnuFile, "mnuFileExit", 1006, &FrmMain::mnuFileExit_Click);

    MnuModel = AddMenu(bar, "MnuModel", 1060);
    MnuModelInfo = item(MnuModel, "MnuModelInfo", 1061, &FrmMain::MnuModelInfo_Click);

    mnuEdit = AddMenu(bar, "mnuEdit", 1010);
    mnuEditCH = item(mnuEdit, "mnuEditCH", 1011, &FrmMain::mnuEditCH_Click);
    MnuViewSetMode = item(mnuEdit, "MnuViewSetMode", 1021, &FrmMain::MnuViewSetMode_Click);
    MnuViewDTMF = item(mnuEdit, "MnuViewDTMF", 1023, &FrmMain::MnuViewDTMF_Click);
    MnuView2Tone = item(mnuEdit, "MnuView2Tone", 1024, &FrmMain::MnuView2Tone_Click);
    MnuView5Tone = item(mnuEdit, "MnuView5Tone", 1025, &FrmMain::MnuView5Tone_Click);
    MnuViewScan = item(mnuEdit, "MnuViewScan", 2401, &FrmMain::MnuViewScan_Click);
    MnuViewAlert = item(mnuEdit, "MnuViewAlert", 2601, &FrmMain::MnuViewAlert_Click);
    MnuViewKey = item(mnuEdit, "MnuViewKey", 1029, &FrmMain::MnuViewKey_Click);
    MnuCommBook = item(mnuEdit, "MnuCommBook", 1804, &FrmMain::MnuCommBook_Click);
    MnuEMg = item(mnuEdit, "MnuEMg", 1028, &FrmMain::MnuEMg_Click);

    MnuSet = AddMenu(bar, "MnuSet", 1030);
    MnuSetCom = item(MnuSet, "MnuSetCom", 1031, &FrmMain::MnuSetCom_Click);
    MnuSetLanguage = item(MnuSet, "MnuSetLanguage", 1032, &FrmMain::MnuSetLanguage_Click);
    MnuSetInit = item(MnuSet, "MnuSetInit", 1033, &FrmMain::MnuSetInit_Click);

    mnuPro = AddMenu(bar, "mnuPro", 1040);
    mnuProRead = item(mnuPro, "mnuProRead", 1041, &FrmMain::mnuProRead_Click);
    MnuProWrite = item(mnuPro, "MnuProWrite", 1042, &FrmMain::MnuProWrite_Click);
    MnuProPassWord = item(mnuPro, "MnuProPassWord", 1043, &FrmMain::MnuProPassWord_Click);

    MnuView = AddMenu(bar, "MnuView", 1020);
    MnuViewToolBar = item(MnuView, "MnuViewToolBar", 1026, &FrmMain::MnuViewToolBar_Click, QKeySequence(), true);
    MnuViewStatusBar =
        item(MnuView, "MnuViewStatusBar", 1027, &FrmMain::MnuViewStatusBar_Click, QKeySequence(), true);

    MnuHelp = AddMenu(bar, "MnuHelp", 1050);
    MnuHelpDTMF = item(MnuHelp, "MnuHelpDTMF", 1053, &FrmMain::MnuHelpDTMF_Click, QKeySequence(), true);
    MnuHelp2Tone = item(MnuHelp, "MnuHelp2Tone", 1054, &FrmMain::MnuHelp2Tone_Click, QKeySequence(), true);
    MnuHelp5Tone = item(MnuHelp, "MnuHelp5Tone", 1055, &FrmMain::MnuHelp5Tone_Click, QKeySequence(), true);
    // Designed ticked; the switches decide at load.
    for (QAction* a : {MnuHelpDTMF, MnuHelp2Tone, MnuHelp5Tone}) a->setChecked(true);
    MnuHelpAbout = item(MnuHelp, "MnuHelpAbout", 1052, &FrmMain::MnuHelpAbout_Click);
}

void FrmMain::BuildToolbar() {
    tbToolBar = new QToolBar(client);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Buttons by key; the tool tips are text ids until the relabelling.
    struct Button {
        const char* key;
        int toolTipId;  // 0: no tool tip
    };
    const Button buttons[] = {{"TNewFile", 1001}, {"TOpenFile", 1002}, {"TSaveFile", 1003}, {nullptr, 0},
                              {"TCommRead", 1041}, {"TCommPort", 0},   {"TCommWrite", 1042}, {"TAbout", 1052}};
    for (const Button& b : buttons) {
        if (!b.key) {
            tbToolBar->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        auto* action = new QAction(ToolbarIcon(key), QString(), tbToolBar);
        action->setObjectName(key);
        if (b.toolTipId != 0) action->setToolTip(QString::number(b.toolTipId));
        tbToolBar->addAction(action);
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }
}

void FrmMain::tbToolBar_ButtonClick(const QString& key) {
    if (key == QLatin1String("TNewFile")) mnuFileNew_Click();
    else if (key == QLatin1String("TOpenFile")) mnuFileOpen_Click();
    else if (key == QLatin1String("TSaveFile")) mnuFileSave_Click();
    else if (key == QLatin1String("TCommRead")) mnuProRead_Click();
    else if (key == QLatin1String("TCommPort")) MnuSetCom_Click();
    else if (key == QLatin1String("TCommWrite")) MnuProWrite_Click();
    else if (key == QLatin1String("TAbout")) MnuHelpAbout_Click();
}

// The file commands are in file_commands.cpp, the radio commands in
// radio_commands.cpp.

void FrmMain::mnuFilePrint_Click() { OpenIfInstalled(Openers().PrintList); }
void FrmMain::mnuFileExit_Click() { close(); }
void FrmMain::MnuModelInfo_Click() { OpenIfInstalled(Openers().BandLimits); }
void FrmMain::mnuEditCH_Click() { MSFlexGrid1_DblClick(); }
void FrmMain::MnuViewSetMode_Click() { OpenIfInstalled(Openers().Options); }
void FrmMain::MnuViewDTMF_Click() { OpenIfInstalled(Openers().Dtmf); }
void FrmMain::MnuView2Tone_Click() { OpenIfInstalled(Openers().TwoTone); }
void FrmMain::MnuView5Tone_Click() { OpenIfInstalled(Openers().FiveTone); }
void FrmMain::MnuViewScan_Click() { OpenIfInstalled(Openers().Scan); }
void FrmMain::MnuViewAlert_Click() { OpenIfInstalled(Openers().Alert); }
void FrmMain::MnuViewKey_Click() { OpenIfInstalled(Openers().KeySet); }
void FrmMain::MnuCommBook_Click() { OpenIfInstalled(Openers().CommBook); }
void FrmMain::MnuSetCom_Click() { ShowPortDialog(this); }
void FrmMain::MnuProPassWord_Click() { EnterProgrammingPassword(this); }
void FrmMain::MnuHelpAbout_Click() { ShowAboutBox(this); }

void FrmMain::MnuSetLanguage_Click() { OpenModal<FrmLanguage>([this] { Form_ReLoad(); }, this); }

}  // namespace k26
