/*
 * Drives the main window, FrmMain, under Google Test through a UI fixture whose scripted services
 * record and answer modal dialogs, message boxes, file dialogs and the settings store, and whose
 * Data() and Program() hold the channel table and program state. Each test seeds that state, calls
 * Open to build a fresh window, then acts through keys, clicks, menu actions or the handlers
 * directly. It then checks the grid, tree, menus, toolbar, stored geometry, feature switches and
 * language texts. Open marks the data saved first so closing asks nothing, and TearDown destroys
 * the window before setting Qt's translations back to language 1.
 */
#include "ui/main/frm_main.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

#include "core/channels/channel_table.h"
#include "core/data/data_file.h"
#include "core/state/config_files.h"
#include "core/state/data_state.h"
#include "core/state/feature_switches.h"
#include "core/state/program_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/text_ids.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/qt_translations.h"
#include "platform/reply_timer.h"
#include "platform/twips.h"
#include "support/qt/waits.h"
#include "ui/common/form_language.h"
#include "ui/main/frm_language.h"
#include "ui/main/splitter_handle.h"
#include "ui_fixture.h"

namespace k26 {
namespace {

// The title expected on a fresh English start; the language test checks the same caption with the
// file label in Chinese.
const char* const kBandCaption = "K_26[K-26:Rx(136 - 174 MHz) Tx(136 - 174 MHz)][File:new.dat]";

// Fills a fixed-width field with spaces, copies the text to its start and, when the text is
// shorter than N, puts a NUL right after it; with N of 12, "abc" leaves a, b, c, NUL and eight
// spaces, while a nine-character value in a nine-character field gets no NUL.
template <std::size_t N>
void Put(FixedText<N>& field, std::string_view text) {
    field.fill(' ');
    std::copy(text.begin(), text.end(), field.begin());
    if (text.size() < N) field[text.size()] = '\0';
}

class MainWindow : public test::UiFixture {
protected:
    // The window goes first, then Qt's translations go back to language 1, so a test that switched
    // to Chinese leaves no translated Qt texts for the next test.
    void TearDown() override {
        window_.reset();
        UseQtTranslations(1);
        UiFixture::TearDown();
    }
    // Replaces any earlier window, so a test may call Open more than once; the returned reference
    // stays valid until the next Open or TearDown.
    FrmMain& Open() {
        // As after start-up, the data counts as saved: closing asks nothing.
        CopyWorkingToSaved();
        window_ = std::make_unique<FrmMain>();
        return *window_;
    }
    QString Cell(int row, int col) const { return window_->MSFlexGrid1->TextMatrix(row, col); }
    // Columns 1 to 10, RX Freq through Signalling, skipping the label column 0 and the untitled
    // column 11; an empty join means the row shows no channel.
    QStringList RowCells(int row) const {
        QStringList cells;
        for (int c = 1; c <= 10; ++c) cells << Cell(row, c);
        return cells;
    }
    // Keys stored under Qt::UserRole on the children of the single top-level node; an empty list
    // when the tree has no root.
    QStringList TreeKeys() const {
        QStringList keys;
        QTreeWidgetItem* root = window_->tvTreeView->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i) keys << root->child(i)->data(0, Qt::UserRole).toString();
        return keys;
    }
    // Same walk as TreeKeys, but it collects the captions the user sees.
    QStringList TreeTexts() const {
        QStringList texts;
        QTreeWidgetItem* root = window_->tvTreeView->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i) texts << root->child(i)->text(0);
        return texts;
    }
    // A key press on the grid with its current cell at (row, 1).
    void GridKey(int row, Qt::Key key, Qt::KeyboardModifiers mods) {
        window_->MSFlexGrid1->SetRow(row);
        window_->MSFlexGrid1->SetCol(1);
        // The key goes to the grid's inner table widget, the widget whose key presses drive cut,
        // copy and paste in the tests below.
        QTest::keyClick(window_->MSFlexGrid1->Table(), key, mods);
    }
    // Owns the window under test; null until Open and reset at TearDown.
    std::unique_ptr<FrmMain> window_;
};

TEST_F(MainWindow, WithoutChannelsEveryRowShowsOnlyItsLabel) {
    FrmMain& w = Open();
    EXPECT_EQ(w.windowTitle(), kBandCaption);
    EXPECT_EQ(&Ui(), static_cast<UiServices*>(&w));
    // 204 rows: the header row 0, channel rows 1 to 200, then PA, one more row and VFO at 203.
    ASSERT_EQ(w.MSFlexGrid1->Rows(), 204);
    ASSERT_EQ(w.MSFlexGrid1->Cols(), 12);
    const QStringList headers = {"CH", "RX Freq", "TX Freq", "Name", "Step", "Bandwidth", "Relation",
                                 "Power", "CTCSS/DCS\nDecode", "CTCSS/DCS\nEncode", "Signalling", ""};
    for (int c = 0; c < 12; ++c) EXPECT_EQ(Cell(0, c), headers[c]) << c;
    // Row r of 1 to 200 carries the label r-1, so row 200 shows 199; rows 201 and 203 carry names
    // instead of numbers.
    EXPECT_EQ(Cell(1, 0), "0");
    EXPECT_EQ(Cell(200, 0), "199");
    EXPECT_EQ(Cell(201, 0), "PA");
    EXPECT_EQ(Cell(203, 0), "VFO");
    // No channel is set, so every data cell of rows 1 to 203 is empty.
    for (int r = 1; r <= 203; ++r) ASSERT_EQ(RowCells(r).join(""), "") << r;
    // Colours of the rebuild: header, labels and the row bands; VFO keeps
    // the plain background.
    EXPECT_EQ(w.MSFlexGrid1->CellForeColor(0, 11), QColor(0, 0, 155));
    EXPECT_EQ(w.MSFlexGrid1->CellForeColor(203, 0), QColor(0, 0, 255));
    EXPECT_EQ(w.MSFlexGrid1->CellBackColor(1, 1), QColor(255, 250, 250));
    EXPECT_EQ(w.MSFlexGrid1->CellBackColor(202, 11), QColor(250, 250, 255));
    EXPECT_FALSE(w.MSFlexGrid1->CellBackColor(203, 1).isValid());
    // Column widths of the load.
    EXPECT_EQ(w.MSFlexGrid1->ColWidth(0), 600);
    // Column 6, Relation, loads with width 0 and so does not show.
    EXPECT_EQ(w.MSFlexGrid1->ColWidth(6), 0);
    EXPECT_EQ(w.MSFlexGrid1->RowHeight(0), 500);
    // The link's reply timer waits, switched off, for the first transfer.
    EXPECT_EQ(w.WaitTimer->Interval(), 300);
    EXPECT_FALSE(w.WaitTimer->Enabled());
    // The CTCSS combo starts hidden, and all three combos come filled with their fixed lists.
    EXPECT_TRUE(w.ComboCTCSS->isHidden());
    EXPECT_EQ(w.ComboCTCSS->ListCount(), 51);
    EXPECT_EQ(w.ComboDCS->ListCount(), 512);
    EXPECT_EQ(w.Combo1->ListCount(), 10);
}

TEST_F(MainWindow, ChannelsGoToTheRowsOfTheirIds) {
    ChannelRecord pa = UsedChannel(201, "043312500");
    // ShiftDir 1 with offset 000500000 puts TX below RX: 433.12500 minus 5.00000 gives the
    // 428.12500 checked in row 201, column 2.
    pa.ShiftDir = 1;
    Put(pa.TxOffset, "000500000");
    // Ids without a row of their own must neither show nor touch the header.
    SetChannels({UsedChannel(1, "014552500"), pa, UsedChannel(0, "015000000"), UsedChannel(204, "015100000"),
                 UsedChannel(-3, "015200000")});
    FrmMain& w = Open();
    // A channel's row number equals its id: id 1 goes to row 1 and id 201 to the PA row.
    EXPECT_EQ(Cell(1, 1), "145.52500");
    EXPECT_EQ(Cell(201, 1), "433.12500");
    EXPECT_EQ(Cell(201, 2), "428.12500");
    EXPECT_EQ(Cell(0, 1), "RX Freq");
    EXPECT_EQ(Cell(0, 0), "CH");
    // Row 2 stays empty because no channel has id 2.
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 1), "");
}

TEST_F(MainWindow, ADamagedChannelCountIsKeptWithinTheTable) {
    SetChannels({UsedChannel(3, "014552500")});
    // With a count of 30000 the listing still reaches the one used slot; with -4 it reaches none,
    // so row 3 is emptied on the next ShowListByData.
    Data().Radio.ChannelCount = 30000;
    Open();
    EXPECT_EQ(Cell(3, 1), "145.52500");
    Data().Radio.ChannelCount = -4;
    window_->ShowListByData();
    EXPECT_EQ(Cell(3, 1), "");
}

TEST_F(MainWindow, CutEmptiesTheRowAndPasteFillsAnother) {
    SetChannels({UsedChannel(5, "014552500"), UsedChannel(9, "015000000")});
    Data().Radio.Settings.Scan.PriorityChannel1 = 5;
    FrmMain& w = Open();
    // The band colour is read before the cut, so the check after it proves the emptied row keeps
    // its background.
    const QColor band = w.MSFlexGrid1->CellBackColor(5, 1);

    GridKey(5, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(Program().GridCopyFlags[0]);
    EXPECT_FALSE(ChannelIdExists(5));
    EXPECT_EQ(RowCells(5).join(""), "");
    // The label column keeps row 5's label, 4, after the cut.
    EXPECT_EQ(Cell(5, 0), "4");
    EXPECT_EQ(w.MSFlexGrid1->CellBackColor(5, 1), band);
    // The reference to the channel that went is mended at once.
    EXPECT_EQ(Data().Radio.Settings.Scan.PriorityChannel1, 9);

    // Each paste adds a channel with the row's id from the one copy of id 5, so the count goes
    // from 1 after the cut to 3.
    GridKey(20, Qt::Key_V, Qt::ControlModifier);
    GridKey(21, Qt::Key_V, Qt::ControlModifier);  // one copy pastes many times
    EXPECT_EQ(Cell(20, 1), "145.52500");
    EXPECT_EQ(Cell(21, 1), "145.52500");
    EXPECT_TRUE(ChannelIdExists(20));
    EXPECT_EQ(Data().Radio.ChannelCount, 3);
}

TEST_F(MainWindow, ARowNumberClickedMakesThatRowTheOneCut) {
    SetChannels({UsedChannel(3, "014552500"), UsedChannel(10, "015000000")});
    FrmMain& w = Open();
    w.show();
    // The window must be exposed before the mouse click can reach the grid.
    ASSERT_TRUE(test::WaitUntilExposed(w));
    FlexGrid& grid = *w.MSFlexGrid1;
    // The current cell starts at row 3, column 4, so a cut that removed id 3 would show the label
    // click had no effect.
    grid.SetRow(3);
    grid.SetCol(4);
    const QRect label = grid.CellRect(10, 0);
    // The click point is mapped from grid coordinates into the widget that draws cell (10, 0),
    // which may be a different viewport from the grid itself.
    QWidget* pane = grid.ViewportOf(10, 0);
    QTest::mouseClick(pane, Qt::LeftButton, {}, pane->mapFrom(&grid, label.center()));
    EXPECT_EQ(grid.Row(), 10);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_TRUE(grid.IsHighlighted(10, 1));
    EXPECT_FALSE(grid.IsHighlighted(3, 1));

    QTest::keyClick(grid.Table(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(ChannelIdExists(10));
    EXPECT_TRUE(ChannelIdExists(3));
    EXPECT_EQ(Cell(3, 1), "145.52500");
    EXPECT_EQ(Cell(10, 1), "");
}

TEST_F(MainWindow, PasteBeforeAnyCopyChangesNothing) {
    SetChannels({UsedChannel(5, "014552500")});
    Data().ChannelClipboard = UsedChannel(7, "015000000");  // left over, but never copied in this run
    Open();
    const ChannelTable before = Data().Channels;
    // GridCopyFlags[0] is still false, so both pastes, on a used row and an empty one, leave the
    // table, the count and the cells as they were.
    GridKey(5, Qt::Key_V, Qt::ControlModifier);
    GridKey(6, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Data().Channels, before);
    EXPECT_EQ(Data().Radio.ChannelCount, 1);
    EXPECT_EQ(Cell(5, 1), "145.52500");
    EXPECT_EQ(Cell(6, 1), "");
}

TEST_F(MainWindow, APasteNeverWritesPastTheTable) {
    // A damaged table: all 203 slots used, id 7 twice, so id 50 is missing.
    for (int s = 0; s < 203; ++s) Data().Channels[static_cast<std::size_t>(s)] = UsedChannel(s == 49 ? 7 : s + 1, "014552500");
    Data().Radio.ChannelCount = 203;
    Data().ChannelClipboard = UsedChannel(3, "015000000");
    // Marks the clipboard as copied, so only the full table can stop the paste into row 50.
    Program().GridCopyFlags[0] = true;
    Open();
    GridKey(50, Qt::Key_V, Qt::ControlModifier);
    // The count stays at 203 and id 50 is not created, because no slot is free.
    EXPECT_EQ(Data().Radio.ChannelCount, 203);
    EXPECT_FALSE(ChannelIdExists(50));
    EXPECT_EQ(Cell(50, 1), "");
}

TEST_F(MainWindow, OnlyCtrlAloneCopies) {
    SetChannels({UsedChannel(5, "014552500")});
    Open();
    // Ctrl with Shift or Alt held neither copies nor cuts; only the bare Ctrl shortcut below does.
    GridKey(5, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    GridKey(5, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(Program().GridCopyFlags[0]);
    EXPECT_TRUE(ChannelIdExists(5));
    GridKey(5, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Program().GridCopyFlags[0]);
    EXPECT_EQ(Data().ChannelClipboard.Id, 5);
}

TEST_F(MainWindow, ReShowGridThroughTheScreenServices) {
    SetChannels({UsedChannel(5, "014552500")});
    // Slot 0 holds id 5, so the fields set on it show in row 5.
    Data().Channels[0].Bandwidth = 3;
    Open();
    EXPECT_EQ(Cell(5, 5), "20K");
    Put(Data().Channels[0].RxFreq, "015000000");
    // Ui() is the window seen as UiServices, as the first test asserts, and ReShowGrid(5) redraws
    // row 5 from the changed slot.
    Ui().ReShowGrid(5);
    EXPECT_EQ(Cell(5, 1), "150.00000");
    EXPECT_EQ(Cell(5, 5), "12.5K");  // the one-row variant
    window_->ReShowGrid(1, 5, 0);     // another grid: nothing
    Data().Radio.ChannelCount = 0;
    // With the count at 0 the three-argument form leaves row 5 showing 150.00000.
    window_->ReShowGrid(1, 5, 0);
    EXPECT_EQ(Cell(5, 1), "150.00000");
    Ui().ReShowGrid(0);  // the header row is no channel
    EXPECT_EQ(Cell(0, 1), "RX Freq");
}

TEST_F(MainWindow, OpeningAChannelNeedsACellOutsideRowAndColumnZero) {
    std::vector<int> opened;
    // The stub records the edited channel id each time the channel editor would open.
    test::ReplaceOpener("FrmCHEdit", [&opened] { opened.push_back(Program().EditedChannelId); });
    FrmMain& w = Open();
    w.MSFlexGrid1->SetRow(201);
    w.MSFlexGrid1->SetCol(3);
    w.MSFlexGrid1_DblClick();
    EXPECT_EQ(Program().SelectedGridRow, 201);
    EXPECT_EQ(w.SelectedGridCol(), 3);
    w.MSFlexGrid1->SetRow(7);
    // Return on row 7 opens id 7, and the Edit > Channel item then opens the same current channel
    // again.
    QTest::keyClick(w.MSFlexGrid1->Table(), Qt::Key_Return);
    w.EditorItem("FrmCHEdit")->trigger();
    // Double clicks on the label column and on the header row open nothing, so the record ends at
    // 201, 7, 7.
    w.MSFlexGrid1->SetCol(0);
    w.MSFlexGrid1_DblClick();
    w.MSFlexGrid1->SetCol(2);
    w.MSFlexGrid1->SetRow(0);
    w.MSFlexGrid1_DblClick();
    EXPECT_EQ(opened, (std::vector<int>{201, 7, 7}));
}

TEST_F(MainWindow, TreeChildrenFollowTheSwitches) {
    // Each case pairs the DTMF, two-tone and five-tone switches with the tree keys expected: DTMF
    // adds N5, two-tone N6 and five-tone N7, all between N4 and N10, and N8 and N9 end every list.
    const struct {
        std::int16_t dtmf, two, five;
        QStringList keys;
    } cases[] = {
        {0, 0, 0, {"N1", "N4", "N10", "N11", "N12", "N8", "N9"}},
        {1, 0, 0, {"N1", "N4", "N5", "N10", "N11", "N12", "N8", "N9"}},
        {0, 1, 0, {"N1", "N4", "N6", "N10", "N11", "N12", "N8", "N9"}},
        {0, 0, 1, {"N1", "N4", "N7", "N10", "N11", "N12", "N8", "N9"}},
        {1, 1, 0, {"N1", "N4", "N5", "N6", "N10", "N11", "N12", "N8", "N9"}},
        {1, 0, 1, {"N1", "N4", "N5", "N7", "N10", "N11", "N12", "N8", "N9"}},
        {0, 1, 1, {"N1", "N4", "N6", "N7", "N10", "N11", "N12", "N8", "N9"}},
        {1, 1, 1, {"N1", "N4", "N5", "N6", "N7", "N10", "N11", "N12", "N8", "N9"}},
    };
    for (const auto& c : cases) {
        // The aggregate takes the five-tone, two-tone and DTMF switches in that order; its last
        // member is 1, since a 0 there clears every switch at load, as
        // ASwitchOffAtLoadClearsEverySwitch shows.
        Data().FeatureSwitches = FeatureSwitches{c.five, c.two, c.dtmf, 0, 1};
        FrmMain& w = Open();
        EXPECT_EQ(TreeKeys(), c.keys) << c.keys.join(",").toStdString();
        EXPECT_EQ(w.tvTreeView->topLevelItem(0)->text(0), "K-26");
        EXPECT_TRUE(w.tvTreeView->topLevelItem(0)->isExpanded());
        EXPECT_EQ(w.EditorItem("FrmDTMF")->isVisible(), c.dtmf != 0);
        EXPECT_EQ(w.EditorItem("Frm2Tone")->isVisible(), c.two != 0);
        EXPECT_EQ(w.EditorItem("Frm5Tone")->isVisible(), c.five != 0);
    }
    // With the default switches the tree has seven children, whose English captions are checked
    // here.
    Data().FeatureSwitches = FeatureSwitches{};
    Open();
    EXPECT_EQ(TreeTexts(), (QStringList{"CH", "Optional Functions", "Scan", "Emergency Alarm", "Programmable Keys",
                                        "Communication Book", "Embedded Information"}));
    EXPECT_EQ(window_->DataFileFilter(), "Data File (*.dat)|*.dat");
}

TEST_F(MainWindow, TheMenusHoldTheirItemsInTheirOrder) {
    FrmMain& w = Open();
    // Object name and caption id of each item; separators by name alone.
    const struct {
        // Object name and caption id of each item, as read from the menu's actions.
        QMenu* menu;
        QStringList items;
    } menus[] = {
        {w.mnuFile, {"mnuFileNew 1001", "mnuFileOpen 1002", "mnuFileSave 1003", "mnuFileSaveAs 1004", "mnuFileBar0",
                     "mnuFilePrint 1005", "mnuFileBar1", "mnuFileExit 1006"}},
        {w.MnuModel, {"MnuModelInfo 1061"}},
        {w.mnuEdit, {"mnuEditCH 1011", "MnuViewSetMode 1021", "MnuViewDTMF 1023", "MnuView2Tone 1024",
                     "MnuView5Tone 1025", "MnuViewScan 2401", "MnuViewAlert 2601", "MnuViewKey 1029",
                     "MnuCommBook 1804", "MnuEMg 1028"}},
        {w.MnuSet, {"MnuSetCom 1031", "MnuSetLanguage 1032", "MnuSetInit 1033"}},
        {w.mnuPro, {"mnuProRead 1041", "MnuProWrite 1042", "MnuProPassWord 1043"}},
        {w.MnuView, {"MnuViewToolBar 1026", "MnuViewStatusBar 1027"}},
        {w.MnuHelp, {"MnuHelpDTMF 1053", "MnuHelp2Tone 1054", "MnuHelp5Tone 1055", "MnuHelpAbout 1052"}},
    };
    // Collects the menu names in table order, to compare with the menu bar at the end.
    QStringList bar;
    for (const auto& m : menus) {
        bar << m.menu->objectName();
        QStringList items;
        for (QAction* a : m.menu->actions())
            items << (a->isSeparator() ? a->objectName() : a->objectName() + " " + a->property(kTagProperty).toString());
        EXPECT_EQ(items, m.items) << m.menu->objectName().toStdString();
    }
    QStringList shownBar;
    // Each menu-bar action must carry a menu, and their names must follow the table order.
    for (QAction* a : w.menuBar()->actions()) shownBar << a->menu()->objectName();
    EXPECT_EQ(shownBar, bar);
}

TEST_F(MainWindow, EveryDialogItemOpensItsDialog) {
    // Edit > Channel and the information read have tests of their own.
    const QStringList items = {"FrmPrintList", "FrmModel", "FrmOption", "FrmDTMF", "Frm2Tone", "Frm5Tone",
                               "FrmScan", "FrmAlert", "FrmKeySet", "FrmCommuBook", "FrmComSet", "FrmLanguage",
                               "FrmPassWord", "frmAbout"};
    // All three tone switches are on, so the DTMF, two-tone and five-tone items exist and show.
    Data().FeatureSwitches = FeatureSwitches{1, 1, 1, 0, 1};
    FrmMain& w = Open();
    auto cancel = [](QDialog& d) { d.reject(); };
    for (const QString& name : items) {
        // One scripted reject is queued before each item fires, so services_.modal.shown records
        // the dialog names in trigger order.
        services_.modal.actions.push_back(cancel);
        QAction* item = w.EditorItem(name.toStdString());
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->trigger();
    }
    EXPECT_EQ(services_.modal.shown, items);
    // The toolbar's port and About buttons open the same dialogs.
    services_.modal.shown.clear();
    // The toolbar's port and About keys must open the same dialogs as their menu items.
    for (const char* key : {"TCommPort", "TAbout"}) {
        services_.modal.actions.push_back(cancel);
        w.tbToolBar_ButtonClick(QString::fromLatin1(key));
    }
    EXPECT_EQ(services_.modal.shown, (QStringList{"FrmComSet", "frmAbout"}));
    EXPECT_EQ(w.EditorItem("FrmSpecial"), nullptr);  // a builder has no item
}

// The toolbar as the design lays it out: the window's own buttons and the
// buttons of the registry's rows, each at its place, each running its
// command; an unknown key does nothing.
TEST_F(MainWindow, TheToolbarHoldsItsButtonsInTheirOrderAndEachRunsItsCommand) {
    FrmMain& w = Open();
    QStringList keys;
    QStringList tips;
    for (QAction* a : w.tbToolBar->actions()) {
        // Separators are recorded as "|", so the gap after Save is part of the compared layout.
        keys << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        tips << a->toolTip();
    }
    EXPECT_EQ(keys, (QStringList{"TNewFile", "TOpenFile", "TSaveFile", "|", "TCommRead", "TCommPort", "TCommWrite",
                                 "TAbout"}));
    // The separator and TCommPort have no tooltip; every other button takes the tooltip for the
    // caption id of its menu item.
    EXPECT_EQ(tips, (QStringList{LangToolTip(1001), LangToolTip(1002), LangToolTip(1003), "", LangToolTip(1041), "",
                                 LangToolTip(1042), LangToolTip(1052)}));

    // New asks the clear-all question (cancelled), Open and Save (the data
    // has no file yet, so Save As) the file dialog (cancelled).
    services_.messages.answers.push_back(MsgResult::Cancel);
    // The scripted Cancel answers the clear-all question, so New changes nothing.
    w.tbToolBar_ButtonClick(QStringLiteral("TNewFile"));
    ASSERT_EQ(services_.messages.asked.size(), 1u);
    EXPECT_EQ(services_.messages.asked[0].buttons, MsgButtons::OkCancel);
    w.tbToolBar_ButtonClick(QStringLiteral("TOpenFile"));
    w.tbToolBar_ButtonClick(QStringLiteral("TSaveFile"));
    ASSERT_EQ(services_.files.asked.size(), 2u);
    EXPECT_FALSE(services_.files.asked[0].save);
    EXPECT_TRUE(services_.files.asked[1].save);
    // An unknown key adds no question, no file dialog and no modal dialog.
    w.tbToolBar_ButtonClick(QStringLiteral("TNone"));
    EXPECT_EQ(services_.messages.asked.size(), 1u);
    EXPECT_EQ(services_.files.asked.size(), 2u);
    EXPECT_TRUE(services_.modal.shown.isEmpty());
}

TEST_F(MainWindow, ARowsToolbarButtonStandsAtItsPlaceAndStartsItsEditor) {
    // A copy of the registry, so only the test's own rows are changed.
    std::vector<EditorRow> rows(Editors().begin(), Editors().end());
    const auto scan = std::find_if(rows.begin(), rows.end(), [](const EditorRow& r) { return r.Name == "FrmScan"; });
    ASSERT_NE(scan, rows.end());
    // Place 9 asks for the ninth toolbar entry, right after About.
    scan->Toolbar = {.Key = "TScan", .ToolTipId = 2401, .Place = 9};  // after About
    int opened = 0;
    scan->Open = [&opened](QWidget*) { ++opened; };
    // The rows are installed before Open, so the new window is built from them.
    InstallEditors(std::move(rows));
    FrmMain& w = Open();
    const QList<QAction*> actions = w.tbToolBar->actions();
    // Eight standard entries plus TScan, which lands last at index 8.
    ASSERT_EQ(actions.size(), 9);
    EXPECT_EQ(actions[7]->objectName(), "TAbout");
    EXPECT_EQ(actions[8]->objectName(), "TScan");
    EXPECT_EQ(actions[8]->toolTip(), LangToolTip(2401));
    actions[8]->trigger();
    EXPECT_EQ(opened, 1);
    // The row's own Open ran instead of a modal dialog.
    EXPECT_TRUE(services_.modal.shown.isEmpty());
}

// The grid's double click and the end of an information read open the
// editor their start names, which one row of the registry has.
TEST_F(MainWindow, EachStartOtherThanTheOpenerHasOneEditor) {
    const std::pair<EditorStart, QString> starts[] = {{EditorStart::CurrentChannel, "FrmCHEdit"},
                                                      {EditorStart::InformationRead, "FrmEMG"}};
    // Gives the CurrentChannel start an edited channel id to work on.
    Program().EditedChannelId = 1;
    for (const auto& [start, name] : starts) {
        // Counts registry rows with this start and an Open function; exactly one must match.
        const auto count = std::count_if(Editors().begin(), Editors().end(),
                                         [start](const EditorRow& r) { return r.Start == start && r.Open; });
        EXPECT_EQ(count, 1) << name.toStdString();
        services_.modal.actions.push_back([](QDialog& d) { d.reject(); });
        // Opens the editor for this start; the queued reject closes its dialog.
        OpenEditorStartedBy(start);
    }
    EXPECT_EQ(services_.modal.shown, (QStringList{"FrmCHEdit", "FrmEMG"}));
}

TEST_F(MainWindow, NodesOpenTheirDialogs) {
    std::vector<std::string> opened;
    auto record = [&opened](const char* name) { return [&opened, name] { opened.push_back(name); }; };
    test::ReplaceOpener("FrmOption", record("options"));
    test::ReplaceOpener("FrmDTMF", record("dtmf"));
    test::ReplaceOpener("FrmScan", record("scan"));
    test::ReplaceOpener("FrmAlert", record("alert"));
    test::ReplaceOpener("FrmKeySet", record("keys"));
    test::ReplaceOpener("FrmCommuBook", record("book"));
    Data().FeatureSwitches = FeatureSwitches{0, 0, 1, 0, 1};
    FrmMain& w = Open();
    // Only the six replaced openers record anything, so keys whose dialogs are not replaced, and
    // N0 and N99, add nothing to the list.
    for (const char* key : {"N0", "N1", "N4", "N5", "N10", "N11", "N12", "N8", "N9", "N99"})
        w.tvTreeView_NodeClick(QString::fromLatin1(key));
    EXPECT_EQ(opened, (std::vector<std::string>{"options", "dtmf", "scan", "alert", "keys", "book"}));
}

TEST_F(MainWindow, ARebuildAskedForByANodesDialogWaitsForTheClickToEnd) {
    // A raw pointer, so the lambda can reach the window without holding a reference into window_.
    FrmMain* w = &Open();
    QStringList keysInDialog;
    test::ReplaceOpener("FrmOption", [this, w, &keysInDialog] {
        Data().FeatureSwitches.DtmfOn = 1;
        // Called from inside the click handler, the rebuild is deferred: the tree keeps its seven
        // keys while the dialog runs.
        w->LoadShowTree();
        keysInDialog = TreeKeys();  // the clicked node is still there
    });
    // Under the default switches child 1 is N4, which opens the options dialog.
    QTreeWidgetItem* node = w->tvTreeView->topLevelItem(0)->child(1);
    ASSERT_EQ(node->data(0, Qt::UserRole).toString(), "N4");
    const QRect r = w->tvTreeView->visualItemRect(node);
    w->show();
    QTest::mouseClick(w->tvTreeView->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(keysInDialog.size(), 7);
    // Letting the event loop run applies the deferred rebuild, and N5 appears for the DTMF switch.
    QTest::qWait(10);
    EXPECT_EQ(TreeKeys(), (QStringList{"N1", "N4", "N5", "N10", "N11", "N12", "N8", "N9"}));
}

TEST_F(MainWindow, ASwitchOffAtLoadClearsEverySwitch) {
    // A last member of 0 with every other member 1: loading resets the whole set to its defaults.
    Data().FeatureSwitches = FeatureSwitches{1, 1, 1, 1, 0};
    FrmMain& w = Open();
    EXPECT_EQ(Data().FeatureSwitches, FeatureSwitches{});
    for (QAction* a : {w.MnuHelpDTMF, w.MnuHelp2Tone, w.MnuHelp5Tone}) {
        EXPECT_FALSE(a->isVisible());
        EXPECT_FALSE(a->isChecked());
    }
    EXPECT_EQ(TreeKeys().size(), 7);
    w.close();
    // Closing writes the switches file; a cleared set is stored as ten zero bytes.
    std::ifstream in(FeatureSwitchesFile(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, std::string(10, '\0'));
}

TEST_F(MainWindow, RevealedSwitchesShowTicked) {
    Data().FeatureSwitches = FeatureSwitches{1, 0, 1, 1, 1};
    // Five-tone and DTMF on, two-tone off, and the help items show each switch's state as a tick.
    FrmMain& w = Open();
    EXPECT_TRUE(w.MnuHelpDTMF->isVisible());
    EXPECT_TRUE(w.MnuHelpDTMF->isChecked());
    EXPECT_FALSE(w.MnuHelp2Tone->isChecked());
    EXPECT_TRUE(w.MnuHelp5Tone->isChecked());
    EXPECT_EQ(Data().FeatureSwitches.IdentFlag, 1);

    w.MnuHelpDTMF->trigger();  // as the user picks it
    EXPECT_FALSE(w.MnuHelpDTMF->isChecked());
    EXPECT_EQ(Data().FeatureSwitches.DtmfOn, 0);
    EXPECT_FALSE(w.EditorItem("FrmDTMF")->isVisible());
    EXPECT_FALSE(TreeKeys().contains("N5"));
    w.MnuHelp2Tone_Click();  // as code runs the handler
    EXPECT_TRUE(w.MnuHelp2Tone->isChecked());
    EXPECT_EQ(Data().FeatureSwitches.TwoToneOn, 1);
    EXPECT_TRUE(w.EditorItem("Frm2Tone")->isVisible());
    // With DTMF off and two-tone on, the tree has N6 and N7 but no N5.
    EXPECT_EQ(TreeKeys(), (QStringList{"N1", "N4", "N6", "N7", "N10", "N11", "N12", "N8", "N9"}));

    w.close();
    // The toggles are saved on close: five-tone 1, two-tone 1, DTMF 0, and the last two members
    // unchanged.
    EXPECT_EQ(ReadFeatureSwitchesFile(FeatureSwitchesFile()), (FeatureSwitches{1, 1, 0, 1, 1}));
}

TEST_F(MainWindow, CtrlAloneRevealsTheSwitchItems) {
    FrmMain& w = Open();
    w.show();
    // True when any one of the three help items is visible.
    auto hidden = [&w] { return w.MnuHelpDTMF->isVisible() || w.MnuHelp2Tone->isVisible() || w.MnuHelp5Tone->isVisible(); };
    // The window, the tree and the grid's table must each react to the Ctrl press.
    QWidget* targets[] = {&w, w.tvTreeView, w.MSFlexGrid1->Table()};
    // The Ctrl key's own press, as it arrives with the other modifiers
    // already held (QTest would press Ctrl alone first).
    auto pressCtrl = [](QWidget* target, Qt::KeyboardModifiers held) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, held | Qt::ControlModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, held);
        QApplication::sendEvent(target, &release);
    };
    for (QWidget* target : targets) {
        // Ctrl pressed with Shift or Alt held, and Shift pressed with Ctrl held, must reveal
        // nothing on any target.
        pressCtrl(target, Qt::ShiftModifier);
        pressCtrl(target, Qt::AltModifier);
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(target, &shift);
        EXPECT_FALSE(hidden()) << target->objectName().toStdString();
    }
    EXPECT_EQ(Data().FeatureSwitches.Revealed, 0);
    for (QWidget* target : targets) {
        // Each target starts with the items hidden and Revealed cleared, so each one proves the
        // reveal on its own.
        Data().FeatureSwitches.Revealed = 0;
        for (QAction* a : {w.MnuHelpDTMF, w.MnuHelp2Tone, w.MnuHelp5Tone}) a->setVisible(false);
        pressCtrl(target, Qt::NoModifier);
        EXPECT_TRUE(w.MnuHelpDTMF->isVisible() && w.MnuHelp2Tone->isVisible() && w.MnuHelp5Tone->isVisible())
            << target->objectName().toStdString();
        EXPECT_EQ(Data().FeatureSwitches.Revealed, 1);
        EXPECT_FALSE(w.MnuHelpDTMF->isChecked());  // revealed unticked, switches still off
    }
}

TEST_F(MainWindow, GeometryRoundTripsThroughTheSettingsStore) {
    auto& values = services_.settings.values;
    values["Settings/MainLeft"] = "1500";
    // A fractional 750.5 is read as 750 twips, as the position check below shows.
    values["Settings/MainTop"] = "750.5";
    values["Settings/MainWidth"] = "9000";
    values["Settings/MainHeight"] = "6000";
    FrmMain& w = Open();
    EXPECT_EQ(w.pos(), QPoint(TwipsToPixelsX(1500), TwipsToPixelsY(750)));
    EXPECT_EQ(w.size(), QSize(TwipsToPixelsX(9000), TwipsToPixelsY(6000)));
    w.move(TwipsToPixelsX(3000), TwipsToPixelsY(1500));
    w.resize(TwipsToPixelsX(7500), TwipsToPixelsY(4500));
    w.close();
    // What is saved is the pixel geometry converted back to twips, so it can differ from 3000 by
    // rounding.
    EXPECT_EQ(values["Settings/MainLeft"], QString::number(PixelsToTwipsX(TwipsToPixelsX(3000))));
    EXPECT_EQ(values["Settings/MainWidth"], QString::number(PixelsToTwipsX(TwipsToPixelsX(7500))));
    // A second window restores the geometry the first one saved.
    Open();
    EXPECT_EQ(window_->pos(), QPoint(TwipsToPixelsX(3000), TwipsToPixelsY(1500)));
    EXPECT_EQ(window_->size(), QSize(TwipsToPixelsX(7500), TwipsToPixelsY(4500)));
}

TEST_F(MainWindow, APlacementOnNoScreenOrUnreadableFallsBackToTheScreen) {
    auto& values = services_.settings.values;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A position far off every screen discards the stored frame, and the window takes the whole
    // available area.
    values["Settings/MainLeft"] = "-900000";
    values["Settings/MainTop"] = "-900000";
    values["Settings/MainWidth"] = "9000";
    values["Settings/MainHeight"] = "6000";
    EXPECT_EQ(Open().geometry(), screen);
    values["Settings/MainLeft"] = "1e3";  // not a number: the default for that key
    values["Settings/MainTop"] = "0";
    values["Settings/MainWidth"] = "";
    // Each key falls back on its own: left and width take the screen's values, while top 0 and
    // height 6000 twips are kept.
    EXPECT_EQ(Open().pos(), QPoint(screen.left(), 0));
    EXPECT_EQ(window_->width(), screen.width());
    EXPECT_EQ(window_->height(), TwipsToPixelsY(6000));
}

TEST_F(MainWindow, TheWindowsFrameFitsTheAvailableScreen) {
    auto& values = services_.settings.values;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // First start: nothing stored, the frame takes the available area.
    EXPECT_EQ(Open().frameGeometry(), screen);
    window_.reset();
    // A frame stored on a larger screen is cut to this one.
    values["Settings/MainLeft"] = QString::number(PixelsToTwipsX(screen.left() + 40));
    values["Settings/MainTop"] = QString::number(PixelsToTwipsY(screen.top()));
    values["Settings/MainWidth"] = QString::number(PixelsToTwipsX(screen.width() * 2));
    values["Settings/MainHeight"] = QString::number(PixelsToTwipsY(screen.height() + 300));
    FrmMain& w = Open();
    EXPECT_EQ(w.frameGeometry(), screen);
    // What is saved is the frame, as it is restored.
    w.close();
    // Width and height are stored as the frame's size in twips, the same measure the restore puts
    // back.
    EXPECT_EQ(values["Settings/MainWidth"], QString::number(PixelsToTwipsX(w.frameGeometry().width())));
    EXPECT_EQ(values["Settings/MainHeight"], QString::number(PixelsToTwipsY(w.frameGeometry().height())));
}

TEST_F(MainWindow, AMinimisedWindowKeepsThePlacementOfTheLastRun) {
    auto& values = services_.settings.values;
    values["Settings/MainLeft"] = "1500";
    FrmMain& w = Open();
    w.showMinimized();
    w.setWindowState(Qt::WindowMinimized);
    // The store is changed while the window is open; still reading 4500 after close shows that a
    // minimised window writes no placement.
    values["Settings/MainLeft"] = "4500";
    w.close();
    EXPECT_EQ(values["Settings/MainLeft"], "4500");
}

TEST_F(MainWindow, TheWindowNeverGetsSmallerThan3000Twips) {
    FrmMain& w = Open();
    w.show();
    w.resize(20, 20);
    // qWait lets the resize be handled before the client size is read.
    QTest::qWait(1);
    EXPECT_GE(w.client->width(), TwipsToPixelsX(3000));
    EXPECT_GE(w.client->height(), TwipsToPixelsY(3000));
}

TEST_F(MainWindow, TheBarsSwitchOffAndThePanesFollow) {
    FrmMain& w = Open();
    w.resize(900, 600);
    EXPECT_TRUE(w.MnuViewToolBar->isChecked());
    EXPECT_TRUE(w.MnuViewStatusBar->isChecked());
    const int top = w.tvTreeView->y();
    // The tree starts right below the toolbar and ends at the status bar's top.
    EXPECT_EQ(top, w.tbToolBar->height());
    EXPECT_EQ(w.tvTreeView->y() + w.tvTreeView->height(), w.sbStatusBar->y());
    const int treeWidth = w.tvTreeView->width();

    w.MnuViewToolBar->trigger();
    EXPECT_FALSE(w.MnuViewToolBar->isChecked());
    EXPECT_TRUE(w.tbToolBar->isHidden());
    EXPECT_EQ(w.tvTreeView->y(), 0);
    EXPECT_EQ(w.MSFlexGrid1->y(), 0);
    w.MnuViewStatusBar->trigger();
    EXPECT_TRUE(w.sbStatusBar->isHidden());
    EXPECT_EQ(w.tvTreeView->height(), w.client->height());
    // The grid stays 30 twips shorter than the client area.
    EXPECT_EQ(w.MSFlexGrid1->height(), w.client->height() - TwipsToPixelsY(30));

    // A resize keeps the tree's width; the grid takes the change.
    w.resize(1000, 600);
    EXPECT_EQ(w.tvTreeView->width(), treeWidth);
    EXPECT_EQ(w.tvTreeView->x() + w.tvTreeView->width(), w.client->width());
}

TEST_F(MainWindow, TheSplitterDragStopsAtTheMiddle) {
    FrmMain& w = Open();
    w.resize(900, 600);
    w.show();
    const double W = w.Frame().Width;
    const QPoint inHandle(1, 5);
    // A press on the splitter image starts the drag and shows picSplitter while it lasts.
    QTest::mousePress(w.imgSplitter, Qt::LeftButton, {}, inHandle);
    EXPECT_TRUE(w.SplitterMoving());
    EXPECT_FALSE(w.picSplitter->isHidden());
    // A move sent directly, far left of the window with the left button held, asks for a splitter
    // position well below zero.
    QMouseEvent move(QEvent::MouseMove, QPointF(-2000, 5), w.imgSplitter->mapToGlobal(QPointF(-2000, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.imgSplitter, &move);
    QTest::mouseRelease(w.imgSplitter, Qt::LeftButton, {}, inHandle);
    EXPECT_FALSE(w.SplitterMoving());
    EXPECT_TRUE(w.picSplitter->isHidden());
    // The released position stops at half the frame width, within 15 twips, and the grid's width
    // follows the splitter's left edge.
    EXPECT_NEAR(w.Panes().Splitter.Left, W / 2, 15);
    EXPECT_EQ(w.MSFlexGrid1->width(), TwipsToPixelsX(qRound(w.Panes().Splitter.Left)));
}

TEST_F(MainWindow, ALanguageSwitchRelabelsEverything) {
    SetChannels({UsedChannel(5, "014552500")});
    FrmMain& w = Open();
    auto toolTip = [&w](const char* key) { return w.tbToolBar->findChild<QAction*>(QString::fromLatin1(key))->toolTip(); };
    EXPECT_EQ(w.mnuFile->title(), "&File");
    EXPECT_EQ(w.mnuFileOpen->text(), "&Open...");
    EXPECT_EQ(toolTip("TOpenFile"), "Open...");
    EXPECT_EQ(toolTip("TCommPort"), "");
    EXPECT_EQ(Cell(5, 7), "High");

    services_.modal.actions.push_back([](QDialog& d) {
        auto& dialog = static_cast<FrmLanguage&>(d);
        EXPECT_EQ(dialog.Combo1->ListIndex(), 0);  // opens on the language in use
        dialog.Combo1->SetListIndex(1);
        dialog.CommandOK->click();
    });
    w.EditorItem("FrmLanguage")->trigger();
    // Index 1 selects language 2 and the Chinese file path, while LanguageFileName keeps
    // english.ini.
    EXPECT_EQ(Program().UiLanguage, 2);
    EXPECT_EQ(Program().LanguageFilePath, "language/chinese.ini");
    EXPECT_EQ(Program().LanguageFileName, "english.ini");
    EXPECT_EQ(w.mnuFile->title(), LangText(1000));
    EXPECT_NE(w.mnuFile->title(), "&File");
    EXPECT_EQ(w.mnuFileOpen->text(), LangText(1002));
    EXPECT_EQ(w.MnuHelpDTMF->text(), LangText(1053));
    EXPECT_EQ(toolTip("TOpenFile"), LangToolTip(1002));
    EXPECT_EQ(toolTip("TAbout"), LangToolTip(1052));
    // The header row, the power text of row 5, the tree, the title and the file filter are all
    // relabelled from the Chinese texts.
    EXPECT_EQ(Cell(0, 1), "接收频率");
    EXPECT_EQ(Cell(5, 7), LangText(1204));
    EXPECT_EQ(TreeTexts()[1], LangText(5021));
    EXPECT_EQ(w.windowTitle(), "K_26[K-26:Rx(136 - 174 MHz) Tx(136 - 174 MHz)][文件:new.dat]");
    EXPECT_EQ(w.DataFileFilter(), "数据文件 (*.dat)|*.dat");
    // Qt's own texts (the standard buttons, the file dialogs) switch too.
    const QString chineseOk = QCoreApplication::translate("QPlatformTheme", "OK");
    EXPECT_NE(chineseOk, "OK");
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");

    // Cancel changes nothing.
    services_.modal.actions.push_back([](QDialog& d) {
        auto& dialog = static_cast<FrmLanguage&>(d);
        EXPECT_EQ(dialog.Combo1->ListIndex(), 1);
        dialog.Combo1->SetListIndex(0);
        dialog.CommandCancel->click();
    });
    w.EditorItem("FrmLanguage")->trigger();
    EXPECT_EQ(Program().UiLanguage, 2);
    EXPECT_EQ(w.mnuFile->title(), LangText(1000));
    // Cancel leaves Qt's translation in place as well.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), chineseOk);

    // Back to English: Qt's texts follow.
    services_.modal.actions.push_back([](QDialog& d) {
        auto& dialog = static_cast<FrmLanguage&>(d);
        dialog.Combo1->SetListIndex(0);
        dialog.CommandOK->click();
    });
    w.EditorItem("FrmLanguage")->trigger();
    EXPECT_EQ(Program().UiLanguage, 1);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
}

TEST_F(MainWindow, TheLanguageDialogShowsItsTexts) {
    UseLanguage(2);
    // Built after UseLanguage(2) and with no parent, the dialog takes its texts and its selected
    // index 1 from the language in use.
    FrmLanguage dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "语言");
    EXPECT_EQ(dialog.Label1->text(), "语言");
    EXPECT_EQ(dialog.CommandOK->text(), LangText(101));
    EXPECT_EQ(dialog.Combo1->Items(), (QStringList{LangText(1501), LangText(1502)}));
    EXPECT_EQ(dialog.Combo1->ListIndex(), 1);
    // OK does not become the default button on focus.
    EXPECT_FALSE(dialog.CommandOK->autoDefault());
}

TEST_F(MainWindow, EveryIdTheWindowCarriesHasATextInBothLanguages) {
    FrmMain& w = Open();
    std::set<std::string> known;
    // Only keys of the Other section count as known ids for the window's caption and tooltip tags.
    for (const TextIdEntry& e : TextIdTable())
        if (e.Section == TextSection::Other) known.insert(std::string(e.Key));
    int checked = 0;
    for (QObject* o : w.findChildren<QObject*>()) {
        for (const char* prop : {kTagProperty, kToolTipTagProperty}) {
            const QString id = o->property(prop).toString();
            if (id.isEmpty()) continue;
            ++checked;
            EXPECT_TRUE(known.count(id.toStdString())) << o->objectName().toStdString() << " " << id.toStdString();
        }
    }
    // More than 40 tags checked, so the loop cannot pass by finding none.
    EXPECT_GT(checked, 40);
    // Captions never show a bare id in either language.
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        // Form_ReLoad relabels the live window after each switch, and a caption that parses as a
        // whole number would be an id shown raw.
        w.Form_ReLoad();
        for (QAction* a : w.findChildren<QAction*>()) {
            bool number = false;
            a->text().toInt(&number);
            EXPECT_FALSE(number) << a->objectName().toStdString();
        }
    }
}

TEST_F(MainWindow, ClosingClosesTheOtherWindowsFirst) {
    FrmMain& w = Open();
    w.show();
    QDialog other;
    other.show();
    // File > Exit hides the separate dialog as well as the main window.
    w.mnuFileExit->trigger();
    EXPECT_TRUE(other.isHidden());
    EXPECT_TRUE(w.isHidden());
}

}  // namespace
}  // namespace k26
