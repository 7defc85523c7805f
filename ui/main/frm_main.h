#pragma once
// The program's main window: menus, toolbar, status bar, the channel grid
// in the left pane, the navigation tree in the right pane and the splitter
// between them. It is the screen of the window-less code (UiServices) while
// it exists.
//
// Building the window is its load: the constructor lays out the controls,
// applies the feature switches, relabels everything in the current language,
// restores the window position, fills the lookup lists, the tree and the
// grid. It does not show itself. Closing it (File > Exit or the close box)
// first asks New's save-first question when the data is modified (Cancel, or
// a save that did not complete, keeps the window open), then is its unload:
// the other windows close, the position and the feature switches are saved.
#include <QMainWindow>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/main/grid_cells.h"
#include "core/main/pane_layout.h"
#include "platform/services.h"
#include "ui/common/editor_registry.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace k26 {

class FlexGrid;
class LinkWindowHost;
class ListBox;
class ReplyTimer;
class SerialComm;
class SplitterHandle;

class FrmMain : public QMainWindow, public PlatformUiServices {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // --- UiServices (messages: through the message-box service) ---
    // The caption, then the whole grid from the working channel table.
    void ShowListByData() override;
    // The row of channel id `row` from the working table.
    void ReShowGrid(int row) override;
    // The file filter and every node of the tree.
    void LoadShowTree() override;

    // --- Shell ---
    // Relabels menus, tool tips, tree, grid headers and caption after a
    // language change.
    void Form_ReLoad();
    // Lays out grid, splitter and tree for splitter position x (twips from
    // the window's left edge); windowResized keeps the tree's width.
    void SizeControls(double x, bool windowResized);
    // Key handling of the window itself: the Ctrl reveal.
    void Form_KeyDown(int keyCode, int shift);
    // Shows or hides the signalling items of the Edit menu by the switches
    // and rebuilds the tree.
    void ReShowFun();
    // The splitter drag, x relative to the handle, in twips.
    void imgSplitter_MouseDown();
    void imgSplitter_MouseMove(double x);
    void imgSplitter_MouseUp();
    bool SplitterMoving() const { return splitterMoving_; }
    // The panes as last laid out, in twips.
    const PaneGeometry& Panes() const { return panes_; }
    // The window's client area in twips (W and H of the layout).
    PaneFrame Frame() const;

    // --- Channel grid ---
    void InitShowListContent();
    void LoadShowList();
    // Grid rIndex 0 only: row rRow from the channel with that id; rCol unused.
    void ReShowGrid(int rIndex, int rRow, int rCol);
    // Double-click, Enter and Edit > Channel: opens the channel of the
    // current cell (not from row 0 or column 0).
    void MSFlexGrid1_DblClick();
    void MSFlexGrid1_KeyDown(int keyCode, int shift);
    int SelectedGridCol() const { return selectedGridCol_; }
    // The lookup lists the cell rules and the report read.
    GridLookups Lookups() const;

    // --- Navigation tree ---
    // Opens the target of the node with `key` ("N1", "N4", ...).
    void tvTreeView_NodeClick(const QString& key);
    void tvTreeView_KeyDown(int keyCode, int shift);
    // The filter of the Open and Save As dialogs, as the tree last set it:
    // "Data File (*.dat)|*.dat".
    QString DataFileFilter() const { return dlgFilter_; }

    // --- Menu handlers ---
    // The item, the tree node and the toolbar button of an editor of the
    // registry: what its row's Start says (the opener, the grid's current
    // channel, the information read). A name without a row throws
    // UnknownEditor.
    void StartEditor(const std::string& name);
    // The menu item of the editor named `name`; nullptr when it has none.
    QAction* EditorItem(std::string_view name) const;
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void MnuSetInit_Click();
    void mnuProRead_Click();
    void MnuProWrite_Click();
    // The information read (also the tree's information node).
    void ReadRMGDataFromRadio();
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    void MnuHelpDTMF_Click();
    void MnuHelp2Tone_Click();
    void MnuHelp5Tone_Click();
    // The serial control, the reply timer and the link engine on them,
    // built on first use.
    LinkWindowHost& LinkHost();
    // Runs the handler of the toolbar button with that key; any other key
    // does nothing.
    void tbToolBar_ButtonClick(const QString& key);

    // --- Controls (designer names) ---
    QWidget* client = nullptr;  // the client area below the menu bar
    QToolBar* tbToolBar = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    QLabel* statusPanelText = nullptr;
    QLabel* statusPanelDate = nullptr;
    QLabel* statusPanelTime = nullptr;
    QTreeWidget* tvTreeView = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;  // grid 0, the channel grid
    SplitterHandle* imgSplitter = nullptr;
    QWidget* picSplitter = nullptr;
    // The link's serial control and its 300 ms reply time-out; the link
    // sets them up and handles their events.
    SerialComm* MSComm1 = nullptr;
    ReplyTimer* WaitTimer = nullptr;
    ListBox* ComboCTCSS = nullptr;
    ListBox* ComboDCS = nullptr;
    ListBox* Combo1 = nullptr;  // the step texts

    // The menus and their items but those of the editors (EditorItem).
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* MnuModel = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* MnuSet = nullptr;
    QAction* MnuSetInit = nullptr;
    QMenu* mnuPro = nullptr;
    QAction* mnuProRead = nullptr;
    QAction* MnuProWrite = nullptr;
    QMenu* MnuView = nullptr;
    QAction* MnuViewToolBar = nullptr;
    QAction* MnuViewStatusBar = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* MnuHelpDTMF = nullptr;
    QAction* MnuHelp2Tone = nullptr;
    QAction* MnuHelp5Tone = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of the load, in their order.
    void BuildControls();
    void BuildClientArea();
    void BuildMenus();
    void BuildFileMenu(QMenuBar* bar);
    void BuildEditorMenus(QMenuBar* bar);
    void BuildViewMenu(QMenuBar* bar);
    void BuildHelpMenu(QMenuBar* bar);
    // The items of the editors that the registry places in `menu`.
    void AddEditorItems(QMenu* menu, EditorMenu place);
    // Shows the editor items the switches offer, hides the others.
    void ShowOfferedEditorItems();
    void BuildToolbar();
    void BuildStatusBar();
    void BuildGrid();
    void BuildTree();
    void BuildSplitter();
    void BuildLinkControls();
    void BuildLookupLists();
    void ApplyFeatureSwitchesAtLoad();
    void RestoreGeometry();
    void FillLookupLists();
    void FormatGrid();

    void Form_Resize();
    void Form_Unload();
    void SaveGeometry();
    void LayOutBars();
    void ApplyPanes();
    void RevealFeatureMenus();
    void ToggleSwitch(QAction* item, std::int16_t& value);
    void UpdateClock();

    PaneGeometry panes_;
    bool splitterMoving_ = false;
    bool unloaded_ = false;
    int selectedGridCol_ = 0;
    // A node click is running: a tree rebuild asked for meanwhile waits until
    // it has returned, as the clicked node must outlive its own handler.
    bool inNodeClick_ = false;
    bool treeRebuildPending_ = false;
    QString dlgFilter_;
    QTimer* clock_ = nullptr;
    // This window as the screen services while it exists.
    std::optional<ScopedUi> uiGuard_;
    LinkWindowHost* linkHost_ = nullptr;  // a child of the window
};

// The main window while it exists, else nullptr.
FrmMain* MainWindow();

// The Settings menu's language command: the language dialog, shown modally;
// its OK relabels the main window that `parent` is.
void ShowLanguageDialog(QWidget* parent);

}  // namespace k26
