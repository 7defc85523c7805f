/*
 * Checks the FlexGrid wrapper from outside, through its own setters, synthetic Qt mouse and key
 * events, and pixels grabbed from the screen. Each test starts from one fixture grid of 33 rows
 * and 4 columns in an active window. Every event handler appends a line such as "enter 5,2" to one
 * ordered list, so a test can compare the whole order of leave, enter, click and key events at
 * once. Sizes are set in twips and compared with the underlying table's pixel sizes through the
 * twips conversions. The last test checks the key-code and shift-state mapping on its own.
 */
#include "platform/flex_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/qt/ui_test_fixture.h"

#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "support/qt/waits.h"

namespace k26 {
namespace {

// A grid shaped like the code-list grids, shown in an active window, with
// every event recorded in order.
class FlexGridTest : public test::UiTest {
protected:
    // The grid starts with 1,1 as its current cell, which every expected event list relies on.
    // Focus is set only after the window is reported active, because later tests assert that the
    // table still holds focus after clicks and keys.
    void SetUp() override {
        window.resize(600, 400);
        grid = new FlexGrid(&window);
        grid->setGeometry(20, 30, 500, 300);
        // Row 0 is the fixed header, so rows 1 to 32 are ordinary, and 33 is the first index
        // outside the grid, which the out-of-range checks use.
        grid->SetRows(33);
        grid->SetCols(4);
        // Column 3 is given no width and keeps the default, which SizesInTwips reads back as 960
        // twips.
        grid->SetRowHeight(0, 500);
        grid->SetColWidth(0, 600);
        grid->SetColWidth(1, 1500);
        grid->SetColWidth(2, 1200);
        // Each handler logs the current cell at the moment it runs, so "leave" names the old cell
        // and "enter" names the new one.
        grid->SetOnEnterCell([this] { Log("enter " + Cell()); });
        grid->SetOnLeaveCell([this] { Log("leave " + Cell()); });
        grid->SetOnClick([this] { Log("click " + Cell()); });
        grid->SetOnDblClick([this] { Log("dblclick " + Cell()); });
        // Logged as code/shift. For example, Ctrl+C gives "keydown 67/2".
        grid->SetOnKeyDown([this](int code, int shift) {
            Log("keydown " + std::to_string(code) + "/" + std::to_string(shift));
        });
        grid->SetOnKeyPress([this](int ascii) { Log("keypress " + std::to_string(ascii)); });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(test::WaitUntilActive(window));
        grid->setFocus(Qt::OtherFocusReason);
    }

    std::string Cell() const { return std::to_string(grid->Row()) + "," + std::to_string(grid->Col()); }
    void Log(const std::string& what) { events.push_back(what); }
    QPoint CenterOf(int row, int col) const {
        // CellRect is in grid coordinates. It is mapped into the viewport that ViewportOf returns
        // for that same cell, because clicks are sent to that viewport.
        return grid->ViewportOf(row, col)->mapFrom(grid, grid->CellRect(row, col).center());
    }
    // Through the window, as the platform delivers a real double click:
    // press, release, double-click, release.
    void DoubleClick(int row, int col) {
        // The point is mapped up to the window, because the double click goes to the window's
        // handle and not to the viewport widget.
        const QPoint at = grid->ViewportOf(row, col)->mapTo(&window, CenterOf(row, col));
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
    }

    QWidget window;
    // The grid is created with the window as its parent, and the test never deletes it itself.
    FlexGrid* grid = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Fixed cells hold text like any other cell. Writes outside the grid are ignored, and changing the
// text fires no events.
TEST_F(FlexGridTest, TextMatrixHoldsEveryCellFixedOnesIncluded) {
    grid->SetTextMatrix(0, 1, QStringLiteral("Tone 1"));
    grid->SetTextMatrix(5, 0, QStringLiteral("4"));
    grid->SetTextMatrix(5, 1, QStringLiteral("1000.0"));
    grid->SetTextMatrix(0, 3, QStringLiteral("Tone\r\nRx"));
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Tone 1"));
    EXPECT_EQ(grid->TextMatrix(5, 0), QStringLiteral("4"));
    EXPECT_EQ(grid->TextMatrix(5, 1), QStringLiteral("1000.0"));
    EXPECT_EQ(grid->TextMatrix(0, 3), QStringLiteral("Tone\r\nRx"));
    EXPECT_EQ(grid->TextMatrix(6, 1), QString());
    grid->SetTextMatrix(33, 1, QStringLiteral("x"));  // outside: nothing
    grid->SetTextMatrix(1, -1, QStringLiteral("x"));
    EXPECT_EQ(grid->TextMatrix(33, 1), QString());

    // Growing the grid keeps the existing text. Shrinking to 5 rows leaves only indices 0 to 4, so
    // row 5 reads as empty afterwards.
    grid->SetRows(40);
    grid->SetCols(6);
    EXPECT_EQ(grid->TextMatrix(5, 1), QStringLiteral("1000.0"));
    grid->SetRows(5);
    EXPECT_EQ(grid->TextMatrix(5, 1), QString());
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_TRUE(events.empty());
}

// Colours and alignment come in layers. A cell's own value wins over the column or grid value, and
// fixed cells take the fixed back colour. Clear drops the text and each cell's own formatting, but
// keeps the column alignment, the grid colours and the sizes.
TEST_F(FlexGridTest, ClearEmptiesCellsAndTheirOwnFormatting) {
    grid->SetColAlignment(1, Qt::AlignCenter);
    grid->SetForeColor(QColor(0, 0, 128));
    grid->SetBackColorFixed(QColor(192, 255, 255));
    grid->SetTextMatrix(2, 1, QStringLiteral("a"));
    grid->SetCellForeColor(2, 1, QColor(0, 0, 255));
    grid->SetCellBackColor(2, 1, QColor(255, 250, 250));
    grid->SetCellAlignment(2, 1, Qt::AlignRight);
    EXPECT_EQ(grid->EffectiveForeColor(2, 1), QColor(0, 0, 255));
    EXPECT_EQ(grid->EffectiveBackColor(2, 1), QColor(255, 250, 250));
    EXPECT_EQ(grid->EffectiveAlignment(2, 1), Qt::AlignRight);
    EXPECT_EQ(grid->EffectiveBackColor(0, 1), QColor(192, 255, 255));  // fixed
    EXPECT_EQ(grid->EffectiveForeColor(3, 1), QColor(0, 0, 128));

    grid->Clear();
    EXPECT_EQ(grid->TextMatrix(2, 1), QString());
    // An invalid QColor means the cell no longer has a colour of its own. Its effective colour
    // then falls back to the grid's fore colour.
    EXPECT_FALSE(grid->CellForeColor(2, 1).isValid());
    EXPECT_EQ(grid->EffectiveForeColor(2, 1), QColor(0, 0, 128));
    EXPECT_EQ(grid->EffectiveAlignment(2, 1), Qt::AlignCenter);
    EXPECT_EQ(grid->RowHeight(0), 500);
}

// Setting the row or column it already has, or an index outside the grid, fires nothing. Code may
// still pick fixed row 0, which clicks and arrow keys never reach.
TEST_F(FlexGridTest, MovingTheCurrentCellFromCodeFiresEnterCell) {
    EXPECT_EQ(Cell(), "1,1");
    grid->SetRow(5);
    grid->SetRow(5);  // already there: nothing
    grid->SetCol(2);
    grid->SetRow(33);  // outside: nothing
    grid->SetCol(-1);
    grid->SetRow(0);  // code may choose a fixed cell
    EXPECT_EQ(events, (Events{"leave 1,1", "enter 5,1", "leave 5,1", "enter 5,2", "leave 5,2", "enter 0,2"}));
}

// The enter handler calls SetCol(1) from inside itself. The nested move logs its leave 4,3 and
// enter 4,1 after the outer enter 4,3, and the cell ends at 4,1.
TEST_F(FlexGridTest, EnterCellHandlersMayMoveTheCellAgain) {
    // As the tone grid does: a name cell of an empty row sends the user to
    // the row's first cell.
    grid->SetOnEnterCell([this] {
        Log("enter " + Cell());
        if (grid->Col() == 3 && grid->TextMatrix(grid->Row(), 1).isEmpty()) grid->SetCol(1);
    });
    grid->SetRow(4);
    // SetRow(4) logged "leave 1,1" and "enter 4,1", which this test does not compare.
    events.clear();
    grid->SetCol(3);
    EXPECT_EQ(Cell(), "4,1");
    EXPECT_EQ(events, (Events{"leave 4,1", "enter 4,3", "leave 4,3", "enter 4,1"}));
}

TEST_F(FlexGridTest, OneDoubleClickGivesOneDoubleClickEvent) {
    // A double click yields exactly one click and one dblclick event after the move. It opens no
    // QLineEdit editor, and focus stays on the table.
    DoubleClick(6, 2);
    EXPECT_EQ(events, (Events{"leave 1,1", "enter 6,2", "click 6,2", "dblclick 6,2"}));
    // Qt's own item-view reaction (an editor) stays off.
    EXPECT_TRUE(grid->Table()->findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), grid->Table());
}

TEST_F(FlexGridTest, ClicksMoveOnlyToOrdinaryCells) {
    // The second click on the cell that is already current logs a click but no leave or enter.
    // Clicks on header row 0 and label column 0 log nothing at all.
    QTest::mouseClick(grid->ViewportOf(3, 2), Qt::LeftButton, {}, CenterOf(3, 2));
    QTest::mouseClick(grid->ViewportOf(3, 2), Qt::LeftButton, {}, CenterOf(3, 2));
    QTest::mouseClick(grid->ViewportOf(0, 2), Qt::LeftButton, {}, CenterOf(0, 2));  // header
    QTest::mouseClick(grid->ViewportOf(7, 0), Qt::LeftButton, {}, CenterOf(7, 0));  // row label
    EXPECT_EQ(events, (Events{"leave 1,1", "enter 3,2", "click 3,2", "click 3,2"}));
}

TEST_F(FlexGridTest, ClickStillComesWhenEnterCellFocusesAnEditor) {
    // The in-grid editors: entering a cell lays a box over it and focuses it;
    // the click that entered the cell still reaches the grid.
    QLineEdit editor(&window);
    editor.hide();
    grid->SetOnEnterCell([&] {
        Log("enter " + Cell());
        grid->PlaceOverCurrentCell(&editor);
        editor.show();
        editor.setFocus();
    });
    // The enter handler moves focus to the editor during the press, yet "click 4,1" is still
    // logged after "enter 4,1".
    QTest::mouseClick(grid->ViewportOf(4, 1), Qt::LeftButton, {}, CenterOf(4, 1));
    EXPECT_EQ(events, (Events{"leave 1,1", "enter 4,1", "click 4,1"}));
    EXPECT_TRUE(editor.hasFocus());
}

TEST_F(FlexGridTest, EnterGivesOneKeyEventOfEachKind) {
    // Return gives code 13 with shift 0 as a keydown, then ASCII 13 as a keypress, and focus stays
    // on the table.
    QTest::keyClick(grid->Table(), Qt::Key_Return);
    EXPECT_EQ(events, (Events{"keydown 13/0", "keypress 13"}));
    EXPECT_EQ(QApplication::focusWidget(), grid->Table());
}

TEST_F(FlexGridTest, CtrlKeysReachTheHandlersAndCopyNothing) {
    grid->SetTextMatrix(1, 1, QStringLiteral("145.52500"));
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    // The Ctrl key itself comes first, as a key of its own (code 17, Ctrl).
    QTest::keyClick(grid->Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(events, (Events{"keydown 17/2", "keydown 67/2", "keypress 3"}));
    events.clear();
    // Ctrl pressed alone with no modifier flag still reports shift 2, because the shift state
    // counts the pressed key itself.
    QTest::keyClick(grid->Table(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(events, (Events{"keydown 17/2"}));
    events.clear();
    // Shift 3 is Shift (1) plus Ctrl (2), and keypress 22 is 86 minus 64. Only the last two logged
    // entries are compared.
    QTest::keyPress(grid->Table(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(events.back(), "keypress 22");
    EXPECT_EQ(events[events.size() - 2], "keydown 86/3");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged"));
}

// The codes are 40 for down, 39 for right, 38 for up and 37 for left. A blocked move, at row 1 or
// at column 1, still logs its keydown but no leave or enter.
TEST_F(FlexGridTest, ArrowKeysMoveWithinTheOrdinaryCells) {
    QTest::keyClick(grid->Table(), Qt::Key_Down);
    QTest::keyClick(grid->Table(), Qt::Key_Right);
    QTest::keyClick(grid->Table(), Qt::Key_Up);
    QTest::keyClick(grid->Table(), Qt::Key_Up);  // at the first ordinary row: stays
    QTest::keyClick(grid->Table(), Qt::Key_Left);
    QTest::keyClick(grid->Table(), Qt::Key_Left);  // never into the fixed column
    EXPECT_EQ(Cell(), "1,1");
    EXPECT_EQ(events, (Events{"keydown 40/0", "leave 1,1", "enter 2,1", "keydown 39/0", "leave 2,1",
                              "enter 2,2", "keydown 38/0", "leave 2,2", "enter 1,2", "keydown 38/0",
                              "keydown 37/0", "leave 1,2", "enter 1,1", "keydown 37/0"}));
}

TEST_F(FlexGridTest, SizesInTwips) {
    // The column keeps the twips value it was set to, while the table's column gets the converted
    // pixel width.
    EXPECT_EQ(grid->ColWidth(1), 1500);
    EXPECT_EQ(grid->Table()->columnWidth(1), TwipsToPixelsX(1500));
    EXPECT_EQ(grid->RowHeight(0), 500);
    // A width of 0 hides the column. -1 drops the column's own width, so it follows the default:
    // 960 twips at first, then 1200 after SetDefaultColWidth. Column 1 keeps its own 1500.
    grid->SetColWidth(3, 0);
    EXPECT_EQ(grid->ColWidth(3), 0);
    EXPECT_EQ(grid->Table()->columnWidth(3), 0);
    grid->SetColWidth(3, -1);
    EXPECT_EQ(grid->ColWidth(3), 960);
    grid->SetDefaultColWidth(1200);
    EXPECT_EQ(grid->ColWidth(3), 1200);
    EXPECT_EQ(grid->ColWidth(1), 1500);
    grid->SetDefaultRowHeight(300);
    EXPECT_EQ(grid->RowHeight(7), 300);
    EXPECT_EQ(grid->Table()->rowHeight(7), TwipsToPixelsY(300));
    // Column 9 is outside the 4 columns and reads 0.
    EXPECT_EQ(grid->ColWidth(9), 0);  // outside
}

TEST_F(FlexGridTest, CellRectangleFollowsTheSizes) {
    // The gaps between cell rectangles equal the converted sizes. Column 1's 1500 twips separate
    // columns 1 and 2, header row 0's 500 twips lie above row 1, and label column 0's 600 twips
    // lie left of column 1.
    const QRect c1 = grid->CellRect(1, 1);
    const QRect c2 = grid->CellRect(1, 2);
    const QRect below = grid->CellRect(2, 1);
    const QRect header = grid->CellRect(0, 1);
    const QRect label = grid->CellRect(1, 0);
    EXPECT_EQ(c2.left() - c1.left(), TwipsToPixelsX(1500));
    EXPECT_EQ(below.top() - c1.top(), grid->Table()->rowHeight(1));
    EXPECT_EQ(c1.top() - header.top(), TwipsToPixelsY(500));
    EXPECT_EQ(c1.left() - label.left(), TwipsToPixelsX(600));
    EXPECT_EQ(header.left(), c1.left());
    EXPECT_EQ(label.top(), c1.top());

    grid->SetRow(2);
    grid->SetCol(2);
    const QRect cur = grid->CellRect(2, 2);
    // CellLeft, CellTop, CellWidth and CellHeight give the current cell's rectangle (2,2 here)
    // back in twips.
    EXPECT_EQ(grid->CellLeft(), PixelsToTwipsX(cur.left()));
    EXPECT_EQ(grid->CellTop(), PixelsToTwipsY(cur.top()));
    EXPECT_EQ(grid->CellWidth(), PixelsToTwipsX(cur.width()));
    EXPECT_EQ(grid->CellHeight(), PixelsToTwipsY(cur.height()));
    // Column 2 is 1200 twips wide, but the cell rectangle is one pixel narrower, leaving out the
    // grid line.
    EXPECT_EQ(cur.width(), TwipsToPixelsX(1200) - 1);  // without its grid line

    // An in-grid editor laid over the current cell covers exactly that cell.
    QLineEdit editor(&window);
    grid->PlaceOverCurrentCell(&editor);
    const QPoint centre = grid->ViewportOf(2, 2)->mapFrom(&window, editor.geometry().center());
    const QModelIndex under = grid->Table()->indexAt(centre);
    EXPECT_EQ(under.row(), 2);
    EXPECT_EQ(under.column(), 2);
    EXPECT_EQ(editor.size(), cur.size());
    // The cell rectangle is in grid coordinates and the editor lives in the window, so its
    // position is the grid's position plus the cell's top-left corner.
    EXPECT_EQ(editor.pos(), grid->pos() + cur.topLeft());
}

TEST_F(FlexGridTest, FixedCellsStayWhileTheRestScrolls) {
    int scrolls = 0;
    // Only at least one scroll is required, because the number of scroll callbacks for one
    // SetTopRow is not fixed.
    grid->SetOnScroll([&] { ++scrolls; });
    const QRect headerBefore = grid->CellRect(0, 1);
    const QRect firstRow = grid->CellRect(1, 1);
    grid->SetTopRow(10);
    EXPECT_EQ(grid->TopRow(), 10);
    EXPECT_GE(scrolls, 1);
    EXPECT_EQ(grid->CellRect(0, 1), headerBefore);
    // After SetTopRow(10), the header keeps its rectangle, and row 10 with its label in column 0
    // takes the place where row 1 stood.
    EXPECT_EQ(grid->CellRect(10, 1).top(), firstRow.top());
    EXPECT_EQ(grid->CellRect(10, 0).top(), firstRow.top());  // its label scrolled along

    // Moving the current cell out of view scrolls it back in.
    grid->SetRow(2);
    EXPECT_EQ(grid->TopRow(), 2);
    // Row 0 is fixed, so asking for it as the top row gives 1, the first ordinary row.
    grid->SetTopRow(0);  // a fixed row cannot go to the top
    EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(FlexGridTest, TwoFixedColumns) {
    // With two fixed columns, column 1 becomes a label column. A click there logs nothing, and it
    // takes the same back colour as the fixed corner 0,0.
    grid->SetFixedCols(2);
    grid->SetTextMatrix(3, 1, QStringLiteral("PTTID"));
    QTest::mouseClick(grid->ViewportOf(3, 1), Qt::LeftButton, {}, CenterOf(3, 1));
    EXPECT_TRUE(events.empty());
    QTest::mouseClick(grid->ViewportOf(3, 2), Qt::LeftButton, {}, CenterOf(3, 2));
    EXPECT_EQ(Cell(), "3,2");
    EXPECT_EQ(grid->CellRect(3, 2).left() - grid->CellRect(3, 1).left(), TwipsToPixelsX(1500));
    EXPECT_EQ(grid->EffectiveBackColor(3, 1), grid->EffectiveBackColor(0, 0));
}

TEST_F(FlexGridTest, WithRowHeaderSelectsARowLabelMakesItsRowCurrent) {
    // The cases run in order, and each one starts from the current cell the previous case left.
    // The expected events are rebuilt for each case: leave and enter only when the cell changes,
    // click only for an ordinary cell. For example, the second press on 7,0 logs nothing.
    grid->SetRowHeaderSelects(true);
    const struct {
        int fixedCols;
        int row, col;       // the cell pressed
        const char* after;  // the current cell then
    } cases[] = {
        {1, 7, 0, "7,1"},  // a row label: that row, first ordinary column
        {1, 7, 0, "7,1"},  // again: no move, no events
        {1, 0, 2, "7,1"},  // a column header moves nothing
        {1, 0, 0, "7,1"},  // nor does the corner
        {1, 9, 2, "9,2"},  // an ordinary cell as always
        {2, 3, 0, "3,2"},  // two fixed columns: either one selects the row
        {2, 5, 1, "5,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        grid->SetFixedCols(c.fixedCols);
        events.clear();
        const std::string before = Cell();
        QTest::mouseClick(grid->ViewportOf(c.row, c.col), Qt::LeftButton, {}, CenterOf(c.row, c.col));
        EXPECT_EQ(Cell(), c.after);
        // A cell is ordinary when it is below fixed row 0 and right of the fixed columns.
        const bool ordinary = c.row > 0 && c.col >= c.fixedCols;
        Events expected;
        if (before != c.after) expected = {"leave " + before, "enter " + std::string(c.after)};
        if (ordinary) expected.push_back("click " + std::string(c.after));
        EXPECT_EQ(events, expected);
    }
    // A right press selects nothing.
    grid->SetFixedCols(1);
    // A right press on row 12's label leaves the current cell at 5,2, where the last case put it.
    QTest::mouseClick(grid->ViewportOf(12, 0), Qt::RightButton, {}, CenterOf(12, 0));
    EXPECT_EQ(Cell(), "5,2");
}

// The colour a cell shows on the screen, a few pixels inside its corner
// (away from its text and the current cell's frame).
QColor ShownColor(FlexGrid& grid, int row, int col) {
    // The grab and CellRect share grid coordinates, so the pixel is read 3 pixels right of and
    // below the cell's corner.
    const QImage image = grid.grab().toImage();
    return image.pixelColor(grid.CellRect(row, col).topLeft() + QPoint(3, 3));
}

TEST_F(FlexGridTest, TheCurrentRowShowsHighlightedWhenAsked) {
    // Cell 4,2 has its own back colour, so the test also shows that a lit row covers a cell's own
    // colour.
    grid->SetBackColor(QColor(255, 250, 250));
    grid->SetCellBackColor(4, 2, QColor(250, 250, 255));
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        grid->SetHighlightCurrentRow(on);
        // Both rows are checked with each one current in turn. A cell is lit only when
        // highlighting is on and its row is the current one.
        for (const int current : {4, 6}) {
            grid->SetRow(current);
            grid->SetCol(1);
            for (const int row : {4, 6}) {
                for (const int col : {1, 2, 3}) {
                    SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
                    const bool lit = on && row == current;
                    EXPECT_EQ(grid->IsHighlighted(row, col), lit);
                    EXPECT_EQ(ShownColor(*grid, row, col),
                              lit ? grid->HighlightBackColor() : grid->EffectiveBackColor(row, col));
                }
                // The row label keeps its fixed colour.
                EXPECT_FALSE(grid->IsHighlighted(row, 0));
                EXPECT_EQ(ShownColor(*grid, row, 0), grid->EffectiveBackColor(row, 0));
            }
        }
    }
    // Without this check, a highlight colour equal to the plain back colour would let the pixel
    // checks pass even if nothing were lit.
    EXPECT_NE(grid->HighlightBackColor(), grid->EffectiveBackColor(6, 1));
}

using VbKeys = test::UiTest;

TEST_F(VbKeys, CodesAndShiftStates) {
    // Key_Enter maps to 13 like Return. Shift bits are Shift 1, Ctrl 2 and Alt 4, so Ctrl with
    // Shift gives 3.
    EXPECT_EQ(VbKeyCode(Qt::Key_C), 67);
    EXPECT_EQ(VbKeyCode(Qt::Key_Control), 17);
    EXPECT_EQ(VbKeyCode(Qt::Key_Enter), 13);
    EXPECT_EQ(VbKeyCode(Qt::Key_F1), 112);
    EXPECT_EQ(VbKeyCode(Qt::Key_Down), 40);
    EXPECT_EQ(VbShiftState(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C), 3);
    EXPECT_EQ(VbShiftState(Qt::NoModifier, Qt::Key_Control), 2);
    EXPECT_EQ(VbShiftState(Qt::AltModifier, Qt::Key_A), 4);
    const QKeyEvent ctrlX(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, QStringLiteral("x"));
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    const QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    // Ctrl+X gives 24, which is 88 minus 64. A shifted A gives 65. Delete gives 0 even though its
    // event carries text.
    EXPECT_EQ(VbKeyAscii(ctrlX), 24);
    EXPECT_EQ(VbKeyAscii(letter), 65);
    EXPECT_EQ(VbKeyAscii(del), 0);
}

}  // namespace
}  // namespace k26
