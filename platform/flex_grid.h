#pragma once
// The grid of the main window and of the code-list dialogs, over a
// QTableWidget.
//
// Every cell, the fixed ones included, is addressed by (row, column) from
// (0, 0); the first FixedRows rows and FixedCols columns are ordinary cells
// with texts (TextMatrix), drawn as headers in the fixed colours and kept in
// place while the rest scrolls. The user cannot make a fixed cell current;
// code can (SetRow(0)), as the Row > 0 checks of the callers expect.
//
// Current cell: Row/Col. Moving it, by the user (click, arrow keys) or by
// code (SetRow, SetCol), fires LeaveCell for the old cell, scrolls the new
// one into view and fires EnterCell; setting the cell that is already
// current fires nothing. Handlers may move the current cell again (the
// events nest).
//
// Events: EnterCell, LeaveCell, Click (a left click on a cell, on release),
// DblClick (exactly one per double click; its second release fires no
// Click), Scroll (the visible part moved), KeyDown (every key, with its
// virtual-key code and shift state, see vb_keys.h) and KeyPress (keys that
// type a character, with its code: Enter gives one KeyDown 13 and one
// KeyPress 13 and nothing else). Qt's own item-view behaviour is off: no
// editing, no selection, no Ctrl+C copy, no type-ahead, no double firing.
// Esc, after its events, goes on to the grid's window (a dialog's Cancel).
//
// Sizes are in twips; a width or height of -1 is the default, 0 hides the
// column or row. CellLeft/CellTop are the current cell's position relative
// to the grid's own top-left corner, so "grid left + cell left" places an
// editor over the cell in the grid's parent; PlaceOverCurrentCell does that
// in pixels for any editor.
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QTableView;
class QTableWidget;
class QTableWidgetItem;

namespace k26 {

namespace grid_detail {
class GridView;
class FixedPane;
class GridDelegate;
}  // namespace grid_detail

class FlexGrid : public QWidget {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using KeyDownHandler = std::function<void(int keyCode, int shift)>;
    using KeyPressHandler = std::function<void(int keyAscii)>;

    // 2 rows and 2 columns, one of each fixed, current cell (1, 1).
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int Rows() const;
    int Cols() const;
    // Adding keeps every cell; removing drops the last ones. A current cell
    // that falls outside moves to the last row or column (no events).
    void SetRows(int rows);
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);

    // Text of a cell; empty outside the grid. Setting outside does nothing.
    // A carriage return and line feed (or either alone) starts a new line.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // Empties every cell and drops every cell's own colours and alignment;
    // sizes, column alignments and the current cell stay.
    void Clear();

    int Row() const { return row_; }
    int Col() const { return col_; }
    // Out-of-range values change nothing.
    void SetRow(int row);
    void SetCol(int col);
    // The first non-fixed row shown at the top.
    int TopRow() const;
    void SetTopRow(int row);

    // Twips. ColWidth/RowHeight give back what was set (-1 reads as the
    // default's size).
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    // The size of columns and rows without their own (-1 for the row height:
    // from the font).
    void SetDefaultColWidth(int twips);
    void SetDefaultRowHeight(int twips);

    // The current cell, in twips, relative to the grid's top-left corner.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // A cell's rectangle in pixels, in the grid's coordinates (without its
    // grid line); empty for a cell outside the grid.
    QRect CellRect(int row, int col) const;
    // Moves and sizes `editor` (any widget, normally a sibling of the grid)
    // over the current cell and raises it; with keepHeight its own height
    // stays (drop-down lists).
    void PlaceOverCurrentCell(QWidget* editor, bool keepHeight = false) const;

    // A cell's own colours and alignment; invalid/0 when it has none.
    QColor CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor& color);
    QColor CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, const QColor& color);
    Qt::Alignment CellAlignment(int row, int col) const;
    void SetCellAlignment(int row, int col, Qt::Alignment alignment);
    // Every cell of a column, the fixed ones included, without an alignment
    // of its own. Default: left, vertically centred.
    Qt::Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Qt::Alignment alignment);
    // A cell of such a column whose text is wider than the cell shows its
    // whole text as a tool tip (off by default).
    bool ColTipsCutText(int col) const;
    void SetColTipsCutText(int col, bool on);
    // A cell of such a column whose text is wider than the cell ends what it
    // shows of it in "…", so that the cut shows (off by default: the text is
    // cut at the cell's edge).
    bool ColElidesCutText(int col) const;
    void SetColElidesCutText(int col, bool on);
    // Whether the cell is too narrow for its text in the grid's font.
    bool IsCellTextCut(int row, int col) const;
    // The pixels a cell keeps beside its text: the margins on either side
    // and the grid line. A column shows a line of text whole when its width
    // is at least the text's and this.
    int CellTextChrome() const;

    // The grid's colours: text and background of the ordinary cells, the
    // background of the fixed ones (their text stays black), and the empty
    // area beyond the last row and column.
    void SetForeColor(const QColor& color);
    void SetBackColor(const QColor& color);
    void SetBackColorFixed(const QColor& color);
    void SetBackColorBkg(const QColor& color);
    // The colours a cell is drawn with (its own, else the grid's).
    QColor EffectiveForeColor(int row, int col) const;
    QColor EffectiveBackColor(int row, int col) const;
    Qt::Alignment EffectiveAlignment(int row, int col) const;

    // The channel grid's row selection, both off by default: a left press on
    // a row's fixed cell makes that row current in the first ordinary column
    // (EnterCell and LeaveCell as for any move, no Click), and the current
    // row is drawn in the highlight colours.
    void SetRowHeaderSelects(bool on) { rowHeaderSelects_ = on; }
    void SetHighlightCurrentRow(bool on);
    // Whether a cell is drawn highlighted, and the colours it is drawn with
    // then (the palette's highlight).
    bool IsHighlighted(int row, int col) const;
    QColor HighlightBackColor() const;
    QColor HighlightForeColor() const;

    void SetOnEnterCell(Handler handler) { onEnterCell_ = std::move(handler); }
    void SetOnLeaveCell(Handler handler) { onLeaveCell_ = std::move(handler); }
    void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
    void SetOnDblClick(Handler handler) { onDblClick_ = std::move(handler); }
    void SetOnScroll(Handler handler) { onScroll_ = std::move(handler); }
    void SetOnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }
    void SetOnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }

signals:
    // For helpers that must follow the grid without taking its handlers
    // (the cell editor): the current cell is about to move (sent before
    // LeaveCell, with Row/Col still the old cell), and the visible part moved
    // (sent before Scroll).
    void CurrentCellLeaving();
    void Scrolled();

public:
    // The view of the scrolling cells: it takes the focus, keys and clicks
    // (tests send their input there).
    QTableWidget* Table() const;
    // The widget drawing a cell (the scrolling view or a fixed pane); tests
    // click through it.
    QWidget* ViewportOf(int row, int col) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class grid_detail::GridView;
    friend class grid_detail::FixedPane;
    friend class grid_detail::GridDelegate;

    bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    QTableWidgetItem* ItemFor(int row, int col);
    const QTableWidgetItem* ItemAt(int row, int col) const;
    void MoveCurrent(int row, int col);
    void MirrorCurrent();
    int ColPixels(int col) const;
    int RowPixels(int row) const;
    int DefaultRowPixels() const;
    void ApplySizes();
    void ApplyHidden();
    void UpdateLayout();
    void SyncPanes();
    void PressOnFixed(const QTableView* pane, const QPoint& at);
    void FireClick();
    void FireDblClick();
    void FireKeyDown(int keyCode, int shift);
    void FireKeyPress(int keyAscii);
    void RepaintAll();

    grid_detail::GridView* view_ = nullptr;
    grid_detail::FixedPane* top_ = nullptr;
    grid_detail::FixedPane* left_ = nullptr;
    grid_detail::FixedPane* corner_ = nullptr;
    grid_detail::GridDelegate* delegate_ = nullptr;

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    bool mirroring_ = false;
    bool rowHeaderSelects_ = false;
    bool highlightRow_ = false;
    std::vector<int> colTwips_;  // -1 = default
    std::vector<int> rowTwips_;
    std::vector<Qt::Alignment> colAlign_;
    std::vector<bool> colTipsCutText_;
    std::vector<bool> colElidesCutText_;
    int defaultColTwips_ = 960;
    int defaultRowTwips_ = -1;  // from the font

    QColor fore_ = QColor(0, 0, 0);
    QColor back_ = QColor(255, 255, 255);
    const QColor foreFixed_ = QColor(0, 0, 0);
    QColor backFixed_ = QColor(212, 208, 200);
    QColor backBkg_ = QColor(128, 128, 128);

    Handler onEnterCell_;
    Handler onLeaveCell_;
    Handler onClick_;
    Handler onDblClick_;
    Handler onScroll_;
    KeyDownHandler onKeyDown_;
    KeyPressHandler onKeyPress_;
};

}  // namespace k26
