/*
 * Builds and runs the main window. The constructor first creates every control, then runs the load
 * steps in a fixed order: feature switches, language font and labels, geometry, lookup lists,
 * grid, tree and layout. Layout works in twips: Frame() reports the client area, the free
 * SizeControls function fills panes_, and ApplyPanes converts those boxes back to pixels. A
 * splitter drag moves only the grey bar until mouse-up, when the layout is redone at the bar's
 * position. Closing asks about modified data, then Form_Unload closes the other windows and saves
 * geometry and switches, once.
 */
#include "ui/main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "core/state/config_files.h"
#include "core/state/data_state.h"
#include "core/state/feature_switches.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/reply_timer.h"
#include "platform/serial_comm.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "ui/common/form_language.h"
#include "ui/main/file_commands.h"
#include "ui/main/main_icons.h"
#include "ui/main/splitter_handle.h"
#include "ui/main/window_geometry.h"

namespace k26 {
namespace {

// Set by the constructor and cleared by the destructor only while it still points at that window,
// so MainWindow() gives nullptr once the window is gone.
FrmMain* g_mainWindow = nullptr;

double ToTwipsX(int pixels) { return PixelsToTwipsX(pixels); }
double ToTwipsY(int pixels) { return PixelsToTwipsY(pixels); }
// The pixel direction rounds the twips to the nearest whole number first, so 1439.6 twips converts
// as 1440.
int ToPixelsX(double twips) { return TwipsToPixelsX(qRound(twips)); }
int ToPixelsY(double twips) { return TwipsToPixelsY(qRound(twips)); }

}  // namespace

FrmMain* MainWindow() { return g_mainWindow; }

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // The screen services are installed before any load step; the destructor drops them only after
    // g_mainWindow is cleared.
    uiGuard_.emplace(this);
    g_mainWindow = this;

    // The load steps below read the controls (menu actions, picSplitter, timers), so these must
    // exist first.
    BuildControls();

    // The load, in its order.
    ApplyFeatureSwitchesAtLoad();
    // Raised above the other children of the client area so that the drag bar paints over tree and
    // grid.
    picSplitter->raise();
    // The dialogs opened from here take the language's font too.
    UseLanguageFont();
    LoadFormLanguage(this);
    MnuViewToolBar->setChecked(true);
    MnuViewStatusBar->setChecked(true);
    WaitTimer->SetEnabled(false);
    RestoreGeometry();
    FillLookupLists();
    FormatGrid();
    LoadShowTree();
    ShowListByData();
    // Last, so the first layout uses the current splitter position once the grid and tree are
    // filled.
    Form_Resize();
}

FrmMain::~FrmMain() {
    if (g_mainWindow == this) g_mainWindow = nullptr;
    uiGuard_.reset();
}

void FrmMain::BuildControls() {
    // The client area comes first because the later controls are its children. The splitter is
    // created after grid and tree, so it starts above them in the stacking order.
    BuildClientArea();
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    BuildGrid();
    BuildTree();
    BuildSplitter();
    BuildLinkControls();
    BuildLookupLists();
}

void FrmMain::BuildClientArea() {
    setWindowIcon(MainWindowIcon());
    client = NewControl<QWidget>(this, QStringLiteral("client"));
    setCentralWidget(client);
    // Every resize of the client area reaches eventFilter, which re-lays out the panes.
    client->installEventFilter(this);
    // The smallest window either way; the layout rules assume it.
    client->setMinimumSize(TwipsToPixelsX(static_cast<int>(kMinWindowSize)),
                           TwipsToPixelsY(static_cast<int>(kMinWindowSize)));
}

// The handle between tree and grid, and the bar that shows where a drag of
// it would leave it.
void FrmMain::BuildSplitter() {
    imgSplitter = NewControl<SplitterHandle>(client, QStringLiteral("imgSplitter"));
    imgSplitter->OnMouseDown = [this] { imgSplitter_MouseDown(); };
    imgSplitter->OnMouseMove = [this](double x) { imgSplitter_MouseMove(x); };
    imgSplitter->OnMouseUp = [this] { imgSplitter_MouseUp(); };

    picSplitter = NewControl<QWidget>(client, QStringLiteral("picSplitter"));
    picSplitter->setAutoFillBackground(true);
    QPalette pal = picSplitter->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    picSplitter->setPalette(pal);
    picSplitter->hide();
}

// The link's serial control and reply time-out; the link handles their
// events.
void FrmMain::BuildLinkControls() {
    MSComm1 = new SerialComm(this);
    MSComm1->setObjectName(QStringLiteral("MSComm1"));
    // The reply time-out of 300 ms; the constructor disables it after the load's language step.
    WaitTimer = new ReplyTimer(300, this);
    WaitTimer->setObjectName(QStringLiteral("WaitTimer"));
}

// Lookup lists: never shown, read by index.
void FrmMain::BuildLookupLists() {
    ComboCTCSS = NewControl<ListBox>(client, QStringLiteral("ComboCTCSS"));
    ComboDCS = NewControl<ListBox>(client, QStringLiteral("ComboDCS"));
    Combo1 = NewControl<ListBox>(client, QStringLiteral("Combo1"));
    Combo1->hide();
}

void FrmMain::BuildStatusBar() {
    sbStatusBar = new QStatusBar(client);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setSizeGripEnabled(false);
    // The text panel gets stretch 1 and fills the bar; date and time sit as permanent panels at
    // its right end.
    statusPanelText = new QLabel(QStringLiteral("Status"), sbStatusBar);
    statusPanelDate = new QLabel(sbStatusBar);
    statusPanelTime = new QLabel(sbStatusBar);
    for (QLabel* panel : {statusPanelText, statusPanelDate, statusPanelTime}) {
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
    }
    sbStatusBar->addWidget(statusPanelText, 1);
    sbStatusBar->addPermanentWidget(statusPanelDate);
    sbStatusBar->addPermanentWidget(statusPanelTime);
    // The date and time panels keep themselves up to date.
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &FrmMain::UpdateClock);
    clock_->start();
    // Filled once now, so the panels are not blank for the first second.
    UpdateClock();
}

void FrmMain::UpdateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    statusPanelDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    // Hours and minutes only, on a 24-hour clock; with the one-second tick a minute change shows
    // within a second.
    statusPanelTime->setText(now.toString(QStringLiteral("HH:mm")));
}

// ---------------------------------------------------------------- switches

void FrmMain::ApplyFeatureSwitchesAtLoad() {
    FeatureSwitches& f = Data().FeatureSwitches;
    // Revealed: the three signalling items show with their stored checks. Otherwise they are
    // hidden and unchecked, and the three switches plus IdentFlag are zeroed in the data, so no
    // unrevealed feature stays on.
    if (f.Revealed != 0) {
        for (QAction* item : {MnuHelpDTMF, MnuHelp2Tone, MnuHelp5Tone}) item->setVisible(true);
        MnuHelpDTMF->setChecked(f.DtmfOn != 0);
        MnuHelp2Tone->setChecked(f.TwoToneOn != 0);
        MnuHelp5Tone->setChecked(f.FiveToneOn != 0);
    } else {
        for (QAction* item : {MnuHelpDTMF, MnuHelp2Tone, MnuHelp5Tone}) {
            item->setVisible(false);
            item->setChecked(false);
        }
        f.FiveToneOn = 0;
        f.TwoToneOn = 0;
        f.DtmfOn = 0;
        f.IdentFlag = 0;
    }
    // Runs in both branches, so the editor items always match the switches just applied.
    ShowOfferedEditorItems();
}

void FrmMain::RevealFeatureMenus() {
    // The flag is kept in the data and written to the switches file on unload; the checks and the
    // tree are not touched here.
    Data().FeatureSwitches.Revealed = 1;
    for (QAction* item : {MnuHelpDTMF, MnuHelp2Tone, MnuHelp5Tone}) item->setVisible(true);
}

void FrmMain::Form_KeyDown(int keyCode, int shift) {
    // Only key code 17 together with exactly the Ctrl mask reveals; every other combination does
    // nothing here.
    if (keyCode == 17 && shift == kCtrlMask) RevealFeatureMenus();
}

void FrmMain::ToggleSwitch(QAction* item, std::int16_t& value) {
    // The check is flipped and then read back, so the stored value is 1 or 0 exactly as the menu
    // shows it; ReShowFun then updates the Edit menu items and rebuilds the tree.
    item->setChecked(!item->isChecked());
    value = item->isChecked() ? 1 : 0;
    ReShowFun();
}

void FrmMain::MnuHelpDTMF_Click() { ToggleSwitch(MnuHelpDTMF, Data().FeatureSwitches.DtmfOn); }
void FrmMain::MnuHelp2Tone_Click() { ToggleSwitch(MnuHelp2Tone, Data().FeatureSwitches.TwoToneOn); }
void FrmMain::MnuHelp5Tone_Click() { ToggleSwitch(MnuHelp5Tone, Data().FeatureSwitches.FiveToneOn); }

void FrmMain::ReShowFun() {
    ShowOfferedEditorItems();
    LoadShowTree();
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(VbKeyCode(event->key()), VbShiftState(event->modifiers(), event->key()));
    // The key still goes on to QMainWindow after the window's own handling.
    QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------- geometry

void FrmMain::RestoreGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the defaults fall back to a 1024 x 768 area at the origin.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The stored values and their defaults are the window's outer frame.
    const WindowPlacement defaults{ToTwipsX(available.left()), ToTwipsY(available.top()),
                                   ToTwipsX(available.width()), ToTwipsY(available.height())};
    const WindowPlacement p = LoadWindowPlacement(UserSettings(), defaults);
    const QRect stored(ToPixelsX(p.Left), ToPixelsY(p.Top), ToPixelsX(p.Width), ToPixelsY(p.Height));
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) screens.push_back(s->availableGeometry());
    // FitOuterFrame gets the stored rectangle, the primary screen's area and the usable area of
    // every screen; its result is placed as the outer frame.
    PlaceByOuterFrame(this, FitOuterFrame(stored, available, screens));
}

void FrmMain::SaveGeometry() {
    // A minimized window keeps the last stored placement instead of its minimized frame.
    if (isMinimized()) return;
    // The outer frame, as a restore takes it.
    const QRect frame = frameGeometry();
    SaveWindowPlacement(UserSettings(), WindowPlacement{ToTwipsX(frame.x()), ToTwipsY(frame.y()),
                                                        ToTwipsX(frame.width()), ToTwipsY(frame.height())});
}

// ------------------------------------------------------------------ layout

PaneFrame FrmMain::Frame() const {
    PaneFrame f;
    f.Width = ToTwipsX(client->width());
    f.ClientHeight = ToTwipsY(client->height());
    // isHidden reflects the bar's own flag even before the window is shown; isVisible would be
    // false during the constructor's layout.
    f.ToolbarVisible = !tbToolBar->isHidden();
    f.ToolbarTop = ToTwipsY(tbToolBar->y());
    f.ToolbarHeight = ToTwipsY(tbToolBar->height());
    f.StatusBarVisible = !sbStatusBar->isHidden();
    f.StatusBarHeight = ToTwipsY(sbStatusBar->height());
    return f;
}

void FrmMain::LayOutBars() {
    // The bars are aligned to the top and the bottom of the client area.
    const int w = client->width();
    // The toolbar is always placed at the top, even when hidden; Frame reports its visibility
    // separately.
    tbToolBar->setGeometry(0, 0, w, tbToolBar->sizeHint().height());
    const int h = sbStatusBar->sizeHint().height();
    sbStatusBar->setGeometry(0, client->height() - h, w, h);
}

void FrmMain::Form_Resize() {
    LayOutBars();
    // True: a window resize keeps the tree's width.
    SizeControls(panes_.Splitter.Left, true);
}

void FrmMain::SizeControls(double x, bool windowResized) {
    // Repeated so that Frame reads the current bar heights when this is called straight from a
    // menu or a drag.
    LayOutBars();
    k26::SizeControls(panes_, x, windowResized, Frame());
    ApplyPanes();
}

void FrmMain::ApplyPanes() {
    auto place = [](QWidget* w, const TwipsBox& b) {
        w->setGeometry(ToPixelsX(b.Left), ToPixelsY(b.Top), ToPixelsX(b.Width), ToPixelsY(b.Height));
    };
    place(tvTreeView, panes_.Tree);
    place(MSFlexGrid1, panes_.Grid);
    place(imgSplitter, panes_.Splitter);
    // The filler column takes what the fixed columns leave; less the
    // vertical scroll bar, so that no horizontal one appears for it.
    const double scrollBar = ToTwipsX(MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The scroll bar's pixel width is converted to twips and subtracted: a 2000-twip filler with a
    // 255-twip bar gets 1745; a filler narrower than the bar is clamped to 0.
    MSFlexGrid1->SetColWidth(kGridFillerCol, qMax(0, qRound(panes_.FillerColumnWidth - scrollBar)));
    // Raised after every layout so that the handle stays on top where the tree and grid boxes meet
    // it.
    imgSplitter->raise();
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize) {
        Form_Resize();
    } else if (watched == tvTreeView && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The tree's KeyDown handler sees every key. Return and Enter also open the node and, by
        // returning true, are consumed so the tree does not handle them too.
        tvTreeView_KeyDown(VbKeyCode(key->key()), VbShiftState(key->modifiers(), key->key()));
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter opens the current node as a click does.
            if (QTreeWidgetItem* item = tvTreeView->currentItem())
                tvTreeView_NodeClick(item->data(0, Qt::UserRole).toString());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- splitter

void FrmMain::imgSplitter_MouseDown() {
    const TwipsBox& h = panes_.Splitter;
    // The bar starts at the handle's position: half its width (at least 1 pixel) and 20 twips
    // shorter. The width is truncated before halving, so 75 twips gives 37.
    picSplitter->setGeometry(ToPixelsX(h.Left), ToPixelsY(h.Top), qMax(1, ToPixelsX(static_cast<int>(h.Width) / 2)),
                             ToPixelsY(h.Height - 20));
    picSplitter->show();
    picSplitter->raise();
    splitterMoving_ = true;
}

void FrmMain::imgSplitter_MouseMove(double x) {
    if (!splitterMoving_) return;
    // Only the bar moves during a drag, to the left that SplitterDragLeft computes from the
    // handle's left, the pointer offset and the client width.
    const double left = SplitterDragLeft(panes_.Splitter.Left, x, Frame().Width);
    picSplitter->move(ToPixelsX(left), picSplitter->y());
}

void FrmMain::imgSplitter_MouseUp() {
    if (!splitterMoving_) return;
    // The bar's pixel position is converted back to twips; false lets the tree's width follow the
    // new splitter position.
    SizeControls(ToTwipsX(picSplitter->x()), false);
    picSplitter->hide();
    splitterMoving_ = false;
}

void FrmMain::MnuViewToolBar_Click() {
    MnuViewToolBar->setChecked(!MnuViewToolBar->isChecked());
    tbToolBar->setVisible(MnuViewToolBar->isChecked());
    // Showing or hiding a bar changes what Frame reports, so the panes are laid out again at the
    // same splitter position.
    SizeControls(panes_.Splitter.Left, false);
}

void FrmMain::MnuViewStatusBar_Click() {
    MnuViewStatusBar->setChecked(!MnuViewStatusBar->isChecked());
    sbStatusBar->setVisible(MnuViewStatusBar->isChecked());
    SizeControls(panes_.Splitter.Left, false);
}

// --------------------------------------------------------- language, unload

void FrmMain::Form_ReLoad() {
    UseLanguageFont();
    LoadFormLanguage(this);
    LoadShowTree();
    ShowListByData();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Modified data is not dropped unasked.
    if (!unloaded_ && !ExitCommand(DataFileFilter())) {
        event->ignore();
        return;
    }
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void FrmMain::Form_Unload() {
    // The flag makes the unload run only once, even when the close is repeated.
    if (unloaded_) return;
    unloaded_ = true;
    // Every other window first, the most recent first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // topLevelWidgets is walked in reverse order, skipping this window and hidden ones. Dialogs
    // are rejected so their modal loops end as cancelled; other windows get close().
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* w = *it;
        if (w == this || w->isHidden()) continue;
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        else w->close();
    }
    // Saved after the other windows are closed and before the switches are written.
    SaveGeometry();
    // A failure to write loses this run's switch changes; nothing is said.
    WriteFeatureSwitchesFile(FeatureSwitchesFile(), Data().FeatureSwitches);
    // The user's decimal separator was never changed: nothing to restore.
}

}  // namespace k26
