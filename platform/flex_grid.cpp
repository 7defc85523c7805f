/*
 * Shows a grid of cells through four table views over one QTableWidget model. GridView scrolls the
 * movable cells; three FixedPane views (corner, top rows, left columns) are laid over the margins
 * that GridView's invisible MarginHeaders reserve. Each view hides the sections another one draws,
 * and SyncPanes places the panes and copies GridView's scroll values to them after each geometry
 * change or scroll. The grid keeps its own current cell in row_ and col_: MoveCurrent changes it,
 * and MirrorCurrent copies it into the view's current index. Sizes are kept in twips per row and
 * column, -1 meaning the default, and pushed as pixels to all four views.
 */
#include "platform/flex_grid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "platform/twips.h"
#include "platform/vb_keys.h"

namespace k26::grid_detail {

namespace {

// Given to every new column until SetColAlignment changes it; a cell's own alignment still comes
// first.
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A cell's text as the grid draws it: CR LF, CR or LF each start a line.
QString DisplayedCellText(QString text) {
    // CR LF is replaced first; replacing lone CR and LF before it would turn one CR LF into two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Splits on the same separators the view draws, so IsCellTextCut measures each drawn line on its
// own.
QStringList CellLines(const QString& text) { return DisplayedCellText(text).split(QChar::LineSeparator); }

// What every view of the grid shares: no header of its own to see (the
// panes' are hidden, the scrolling view's only hold room), no editing, no
// selection, no eliding, rows and columns scrolled whole.
void SetUpView(QTableView* view, QAbstractItemDelegate* delegate, bool hideHeaders) {
    view->horizontalHeader()->setVisible(!hideHeaders);
    view->verticalHeader()->setVisible(!hideHeaders);
    // A minimum of 0 lets a size of 0 twips give a section of 0 pixels; Fixed means the user
    // cannot drag the sizes.
    for (QHeaderView* h : {view->horizontalHeader(), view->verticalHeader()}) {
        h->setMinimumSectionSize(0);
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setHighlightSections(false);
    }
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setTabKeyNavigation(false);
    view->setDragEnabled(false);
    view->setAcceptDrops(false);
    view->setCornerButtonEnabled(false);
    view->setSortingEnabled(false);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    // Per-item scrolling makes scroll bar values count rows and columns, which SetTopRow and
    // SyncPanes rely on.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setItemDelegate(delegate);
}

}  // namespace

// Draws every cell in the grid's colours and alignment, and the current
// cell with a dotted frame.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // Each form of line break becomes QChar::LineSeparator, so every part is drawn on a line of
    // its own.
    QString displayText(const QVariant& value, const QLocale&) const override {
        return DisplayedCellText(value.toString());
    }

    // The whole text of a cut cell, in the columns that ask for it.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // Other columns, and help events other than tooltips, get the default handling.
        if (!event || event->type() != QEvent::ToolTip || !index.isValid() || !grid_->ColTipsCutText(index.column()))
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // The tooltip is bound to the cell's rect, so it closes once the pointer leaves the cell.
        if (grid_->IsCellTextCut(index.row(), index.column()))
            QToolTip::showText(event->globalPos(), grid_->TextMatrix(index.row(), index.column()), view->viewport(),
                               option.rect);
        else
            QToolTip::hideText();
        return true;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // Any view whose cells include row_ and col_ draws the frame. Because SetRow and SetCol
        // accept fixed cells, a pane can frame the current cell even though MirrorCurrent gave the
        // view no index.
        if (index.row() == grid_->Row() && index.column() == grid_->Col()) {
            painter->save();
            // On a highlighted row the frame takes the highlight text colour, so it stays visible
            // on the highlight background.
            const QColor frame = grid_->IsHighlighted(index.row(), index.column())
                                     ? grid_->HighlightForeColor()
                                     : grid_->EffectiveForeColor(index.row(), index.column());
            painter->setPen(QPen(frame, 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const int r = index.row();
        const int c = index.column();
        option->displayAlignment = grid_->EffectiveAlignment(r, c);
        const bool highlighted = grid_->IsHighlighted(r, c);
        option->backgroundBrush =
            QBrush(highlighted ? grid_->HighlightBackColor() : grid_->EffectiveBackColor(r, c));
        const QColor fore = highlighted ? grid_->HighlightForeColor() : grid_->EffectiveForeColor(r, c);
        option->palette.setColor(QPalette::Text, fore);
        // HighlightedText is set too, so a style that draws text in that role still uses the
        // grid's colour.
        option->palette.setColor(QPalette::HighlightedText, fore);
        // Clearing these states stops the style from drawing its own focus, selection or hover
        // look over the grid's colours.
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
        option->features &= ~QStyleOptionViewItem::WrapText;
        // Without ElideRight, a cut text is clipped at the cell edge with no ellipsis.
        option->textElideMode = grid_->ColElidesCutText(c) ? Qt::ElideRight : Qt::ElideNone;
    }

private:
    FlexGrid* grid_;
};

// The scrolling view's headers are never seen: QTableView reserves the room
// of its (shown) headers around the viewport, which is the room the fixed
// panes take over. The header's extent is the fixed rows' height or the fixed
// columns' width; it paints nothing and is covered by the panes.
class MarginHeader : public QHeaderView {
public:
    MarginHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
        setSectionsClickable(false);
        setSectionsMovable(false);
        setHighlightSections(false);
    }
    void SetExtent(int extent) {
        extent_ = extent;
        // Makes the table ask for sizeHint again, which sets the viewport margin on that side.
        updateGeometry();
    }
    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        // Only the thickness is replaced; the header's length still follows Qt's hint.
        if (orientation() == Qt::Horizontal) size.setHeight(extent_);
        else size.setWidth(extent_);
        return size;
    }

protected:
    // Paints nothing, so the reserved margin shows only what the panes draw over it.
    void paintEvent(QPaintEvent*) override {}

private:
    int extent_ = 0;
};

// The view of the scrolling cells. It takes all mouse and key input itself,
// so none of QAbstractItemView's own handling (editing, selecting, Ctrl+C,
// type-ahead, `activated` on Enter or double click) ever runs.
class GridView : public QTableWidget {
public:
    explicit GridView(FlexGrid* grid) : QTableWidget(grid), grid_(grid) {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(false);
        // Replacing both headers lets their thickness, and with it the viewport margins, follow
        // the fixed rows and columns.
        setHorizontalHeader(top_ = new MarginHeader(Qt::Horizontal, this));
        setVerticalHeader(left_ = new MarginHeader(Qt::Vertical, this));
    }

    void SetMargins(int left, int top) {
        left_->SetExtent(left);
        top_->SetExtent(top);
        // Recomputes the margins at once; the override below then calls SyncPanes.
        updateGeometries();
    }
    QMargins Margins() const { return viewportMargins(); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        event->accept();
        // The KeyDown handler may destroy the grid, so the guard is checked after each handler
        // call before grid_ is used again.
        QPointer<FlexGrid> grid(grid_);
        const int code = VbKeyCode(event->key());
        // Keys for which VbKeyCode gives 0 fire no KeyDown.
        if (code) grid_->FireKeyDown(code, VbShiftState(event->modifiers(), event->key()));
        if (!grid) return;
        // With Alt held, arrow and paging keys do not move the current cell, but still reach the
        // KeyPress step below.
        if (!(event->modifiers() & Qt::AltModifier)) {
            bool navigation = true;
            CursorAction action = MoveDown;
            switch (event->key()) {
                case Qt::Key_Up: action = MoveUp; break;
                case Qt::Key_Down: action = MoveDown; break;
                case Qt::Key_Left: action = MoveLeft; break;
                case Qt::Key_Right: action = MoveRight; break;
                case Qt::Key_Home: action = MoveHome; break;
                case Qt::Key_End: action = MoveEnd; break;
                case Qt::Key_PageUp: action = MovePageUp; break;
                case Qt::Key_PageDown: action = MovePageDown; break;
                default: navigation = false; break;
            }
            if (navigation) {
                // moveCursor finds the target by QTableView's rules, which skip the hidden fixed
                // sections; the grid moves only when the target is not fixed.
                const QModelIndex to = moveCursor(action, event->modifiers());
                if (to.isValid() && !grid_->IsFixed(to.row(), to.column()))
                    grid_->MoveCurrent(to.row(), to.column());
                if (!grid) return;
            }
        }
        // KeyPress fires after any move, and only for keys that VbKeyAscii gives a non-zero code.
        const int ascii = VbKeyAscii(*event);
        if (ascii) grid_->FireKeyPress(ascii);
        // Esc means nothing to the grid itself: it goes on to the window (a
        // dialog's Cancel).
        if (event->key() == Qt::Key_Escape) event->ignore();
    }

    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        // A press focuses the grid even for a right button or outside any cell.
        if (focusPolicy() != Qt::NoFocus && !hasFocus()) setFocus(Qt::MouseFocusReason);
        if (event->button() != Qt::LeftButton) return;
        // A new press ends any double-click sequence, so its release counts as a click again.
        afterDouble_ = false;
        const QModelIndex at = indexAt(event->position().toPoint());
        // Only a press on a cell arms the click; a press on the empty area past the cells fires
        // nothing on release.
        pressedOnCell_ = at.isValid();
        if (pressedOnCell_) grid_->MoveCurrent(at.row(), at.column());
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        // Press, release, double-click press, release fires Click once and DblClick once: the
        // release after the double click is not a Click.
        const bool click = pressedOnCell_ && !afterDouble_;
        pressedOnCell_ = false;
        afterDouble_ = false;
        if (click) grid_->FireClick();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        const QModelIndex at = indexAt(event->position().toPoint());
        if (!at.isValid()) return;
        QPointer<FlexGrid> grid(grid_);
        grid_->MoveCurrent(at.row(), at.column());
        if (!grid) return;
        pressedOnCell_ = true;
        afterDouble_ = true;  // its release is no click of its own
        grid_->FireDblClick();
    }

    // Moves are swallowed, so dragging never selects or changes the current cell.
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableWidget::currentChanged(current, previous);
        // Qt moved its current index by itself (focus-in on an empty
        // current, for one): the grid's own current cell wins.
        if (!grid_->mirroring_ && current.isValid() &&
            (current.row() != grid_->Row() || current.column() != grid_->Col()))
            grid_->MirrorCurrent();
    }

    // Any layout change of the view, such as a new margin or scroll bar, places the panes again.
    void updateGeometries() override {
        QTableWidget::updateGeometries();
        grid_->SyncPanes();
    }

    void resizeEvent(QResizeEvent* event) override {
        QTableWidget::resizeEvent(event);
        grid_->SyncPanes();
    }

private:
    FlexGrid* grid_;
    MarginHeader* top_ = nullptr;
    MarginHeader* left_ = nullptr;
    bool pressedOnCell_ = false;
    bool afterDouble_ = false;
};

// One of the three panes that keep the fixed rows and columns in place over
// the scrolling view's margins. Mouse input on it only focuses the grid; the
// wheel scrolls the grid.
class FixedPane : public QTableView {
public:
    FixedPane(FlexGrid* grid, GridView* view, QAbstractItemDelegate* delegate)
        : QTableView(view), grid_(grid), view_(view) {
        // Sharing the view's model gives every pane the same items, texts and colours without
        // copies.
        setModel(view->model());
        SetUpView(this, delegate, true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Keyboard input stays with GridView; the filter below moves focus there on a press.
        setFocusPolicy(Qt::NoFocus);
        setAutoScroll(false);
        viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != viewport()) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                if (view_->focusPolicy() != Qt::NoFocus) view_->setFocus(Qt::MouseFocusReason);
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // Only a left press goes on to the grid, for the row-header selection. Every press
                // is eaten, so the pane never changes its own current index.
                if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
                    grid_->PressOnFixed(this, mouse->position().toPoint());
                return true;
            }
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                return true;
            case QEvent::Wheel:
                // The wheel goes to the scrolling view, whose scroll bars then move the panes
                // through SyncPanes.
                QCoreApplication::sendEvent(view_->viewport(), event);
                return true;
            default:
                return false;
        }
    }

    void updateGeometries() override {
        QTableView::updateGeometries();
        grid_->SyncPanes();
    }

private:
    FlexGrid* grid_;
    GridView* view_;
};

}  // namespace k26::grid_detail

namespace k26 {

using grid_detail::FixedPane;
using grid_detail::GridDelegate;
using grid_detail::GridView;

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // One delegate serves all four views, so every cell is painted the same way whichever view
    // holds it.
    delegate_ = new GridDelegate(this);
    view_ = new GridView(this);
    grid_detail::SetUpView(view_, delegate_, false);
    layout->addWidget(view_);
    // Focus given to the grid goes to GridView, which handles the keys.
    setFocusProxy(view_);
    setFocusPolicy(Qt::StrongFocus);

    // The panes are children of GridView and are placed over its margins by SyncPanes.
    corner_ = new FixedPane(this, view_, delegate_);
    top_ = new FixedPane(this, view_, delegate_);
    left_ = new FixedPane(this, view_, delegate_);

    // A new grid starts 2 by 2. Every per-row and per-column vector must match these counts;
    // SetRows and SetCols keep them matched.
    view_->setRowCount(2);
    view_->setColumnCount(2);
    rowTwips_.assign(2, -1);
    colTwips_.assign(2, -1);
    colAlign_.assign(2, grid_detail::kDefaultAlignment);
    colTipsCutText_.assign(2, false);
    colElidesCutText_.assign(2, false);

    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        SyncPanes();
        emit Scrolled();
        if (onScroll_) onScroll_();
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        SyncPanes();
        emit Scrolled();
        if (onScroll_) onScroll_();
    });

    // Pushes the initial background into the view's palette, and the initial sizes, hidden
    // sections, margins and current index into the views.
    SetBackColorBkg(backBkg_);
    ApplySizes();
    ApplyHidden();
    UpdateLayout();
    MirrorCurrent();
}

FlexGrid::~FlexGrid() = default;

QTableWidget* FlexGrid::Table() const { return view_; }

// Corner for a fixed row and column, top pane for a fixed row, left pane for a fixed column, and
// GridView otherwise.
QWidget* FlexGrid::ViewportOf(int row, int col) const {
    const QTableView* v = row < fixedRows_ ? (col < fixedCols_ ? static_cast<QTableView*>(corner_) : top_)
                                           : (col < fixedCols_ ? static_cast<QTableView*>(left_) : view_);
    return v->viewport();
}

int FlexGrid::Rows() const { return view_->rowCount(); }
int FlexGrid::Cols() const { return view_->columnCount(); }

void FlexGrid::SetRows(int rows) {
    rows = std::max(0, rows);
    view_->setRowCount(rows);
    // New rows take -1, the default height; shrinking drops the sizes of the removed rows.
    rowTwips_.resize(static_cast<size_t>(rows), -1);
    ApplyHidden();
    // The current row moves without running the leave and enter handlers. With 0 rows it becomes
    // 0, which names no cell, so MirrorCurrent clears the view's index.
    if (row_ >= rows) row_ = std::max(0, rows - 1);
    UpdateLayout();
    MirrorCurrent();
}

void FlexGrid::SetCols(int cols) {
    cols = std::max(0, cols);
    view_->setColumnCount(cols);
    colTwips_.resize(static_cast<size_t>(cols), -1);
    colAlign_.resize(static_cast<size_t>(cols), grid_detail::kDefaultAlignment);
    colTipsCutText_.resize(static_cast<size_t>(cols), false);
    colElidesCutText_.resize(static_cast<size_t>(cols), false);
    ApplyHidden();
    if (col_ >= cols) col_ = std::max(0, cols - 1);
    UpdateLayout();
    MirrorCurrent();
}

void FlexGrid::SetFixedRows(int rows) {
    // A value above Rows() is lowered to it and stays lowered when rows are added later.
    fixedRows_ = std::clamp(rows, 0, Rows());
    ApplyHidden();
    UpdateLayout();
    MirrorCurrent();
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = std::clamp(cols, 0, Cols());
    ApplyHidden();
    UpdateLayout();
    MirrorCurrent();
}

const QTableWidgetItem* FlexGrid::ItemAt(int row, int col) const {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return nullptr;
    return view_->item(row, col);
}

// Creates the item on its first write, enabled but neither selectable nor editable; reads through
// ItemAt never create one.
QTableWidgetItem* FlexGrid::ItemFor(int row, int col) {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return nullptr;
    QTableWidgetItem* item = view_->item(row, col);
    if (!item) {
        item = new QTableWidgetItem();
        item->setFlags(Qt::ItemIsEnabled);
        view_->setItem(row, col, item);
    }
    return item;
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* item = ItemAt(row, col);
    return item ? item->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    if (QTableWidgetItem* item = ItemFor(row, col)) item->setText(text);
}

void FlexGrid::Clear() {
    // Deletes every item, so cell texts, colours and alignments go. Sizes and column settings,
    // which are kept in the grid's vectors, remain.
    view_->clearContents();
    RepaintAll();
}

void FlexGrid::SetRow(int row) {
    if (row < 0 || row >= Rows()) return;
    // Out-of-range rows are ignored. A fixed row is accepted, and then no view holds a current
    // index.
    MoveCurrent(row, col_);
}

void FlexGrid::SetCol(int col) {
    if (col < 0 || col >= Cols()) return;
    MoveCurrent(row_, col);
}

void FlexGrid::MoveCurrent(int row, int col) {
    // Setting the same cell again fires nothing.
    if (row == row_ && col == col_) return;
    QPointer<FlexGrid> guard(this);
    // The signal and the leave handler still see the old cell, and either may destroy the grid.
    // The guard stops before row_ is touched once the grid is gone.
    emit CurrentCellLeaving();
    if (!guard) return;
    if (onLeaveCell_) onLeaveCell_();
    if (!guard) return;
    row_ = row;
    col_ = col;
    MirrorCurrent();
    // Runs after the mirror, so the handler sees the new cell already scrolled into view.
    if (onEnterCell_) onEnterCell_();
}

void FlexGrid::MirrorCurrent() {
    mirroring_ = true;
    QItemSelectionModel* selection = view_->selectionModel();
    if (row_ >= 0 && col_ >= 0 && row_ < Rows() && col_ < Cols() && !IsFixed(row_, col_)) {
        const QModelIndex index = view_->model()->index(row_, col_);
        // NoUpdate moves the current index without selecting anything; scrollTo then brings the
        // cell into view.
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        view_->scrollTo(index);
    } else {
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    mirroring_ = false;
    RepaintAll();
}

int FlexGrid::TopRow() const {
    const int row = view_->rowAt(0);
    // rowAt(0) is the first row drawn in GridView, or -1 when none is. In that case the first
    // non-fixed row is reported, clamped to the last row: with 1 fixed row out of 1, that gives 0.
    return row < 0 ? std::min(fixedRows_, std::max(0, Rows() - 1)) : row;
}

void FlexGrid::SetTopRow(int row) {
    if (row < 0 || row >= Rows()) return;
    // Rows are scrolled whole and never moved; the scroll value counts the
    // rows shown here, which start after the (hidden) fixed ones.
    view_->verticalScrollBar()->setValue(std::max(row, fixedRows_) - fixedRows_);
}

int FlexGrid::DefaultRowPixels() const {
    if (defaultRowTwips_ >= 0) return TwipsToPixelsY(defaultRowTwips_);
    // With no default height in twips, a row fits one line of the grid's font plus 4 pixels.
    return fontMetrics().height() + 4;
}

int FlexGrid::ColPixels(int col) const {
    // colTwips_ holds -1 for a column that uses the default width.
    const int twips = colTwips_[static_cast<size_t>(col)];
    return TwipsToPixelsX(twips < 0 ? defaultColTwips_ : twips);
}

int FlexGrid::RowPixels(int row) const {
    const int twips = rowTwips_[static_cast<size_t>(row)];
    return twips < 0 ? DefaultRowPixels() : TwipsToPixelsY(twips);
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    const int twips = colTwips_[static_cast<size_t>(col)];
    return twips < 0 ? defaultColTwips_ : twips;
}

void FlexGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    // Any negative value puts the column back on the default width.
    colTwips_[static_cast<size_t>(col)] = twips < 0 ? -1 : twips;
    const int px = ColPixels(col);
    for (QTableView* v : {static_cast<QTableView*>(view_), static_cast<QTableView*>(top_),
                          static_cast<QTableView*>(left_), static_cast<QTableView*>(corner_)})
        v->setColumnWidth(col, px);
    // Only a fixed column changes the margin width, so only then is the layout redone.
    if (col < fixedCols_) UpdateLayout();
}

int FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    const int twips = rowTwips_[static_cast<size_t>(row)];
    // A row on the default is reported by converting its pixel height to twips, so there is an
    // answer even when no default twips were set.
    return twips < 0 ? PixelsToTwipsY(DefaultRowPixels()) : twips;
}

void FlexGrid::SetRowHeight(int row, int twips) {
    if (row < 0 || row >= Rows()) return;
    rowTwips_[static_cast<size_t>(row)] = twips < 0 ? -1 : twips;
    const int px = RowPixels(row);
    for (QTableView* v : {static_cast<QTableView*>(view_), static_cast<QTableView*>(top_),
                          static_cast<QTableView*>(left_), static_cast<QTableView*>(corner_)})
        v->setRowHeight(row, px);
    if (row < fixedRows_) UpdateLayout();
}

void FlexGrid::SetDefaultColWidth(int twips) {
    // A negative default width becomes 0, whereas for rows -1 means the font-based height.
    defaultColTwips_ = std::max(0, twips);
    ApplySizes();
    UpdateLayout();
}

void FlexGrid::SetDefaultRowHeight(int twips) {
    defaultRowTwips_ = twips < 0 ? -1 : twips;
    ApplySizes();
    UpdateLayout();
}

void FlexGrid::ApplySizes() {
    const int defaultCol = TwipsToPixelsX(defaultColTwips_);
    const int defaultRow = DefaultRowPixels();
    for (QTableView* v : {static_cast<QTableView*>(view_), static_cast<QTableView*>(top_),
                          static_cast<QTableView*>(left_), static_cast<QTableView*>(corner_)}) {
        v->horizontalHeader()->setDefaultSectionSize(defaultCol);
        // Rows and columns added later by SetRows or SetCols take these default section sizes,
        // which equal what RowPixels and ColPixels give for -1.
        v->verticalHeader()->setDefaultSectionSize(defaultRow);
        for (int c = 0; c < Cols(); ++c) v->setColumnWidth(c, ColPixels(c));
        for (int r = 0; r < Rows(); ++r) v->setRowHeight(r, RowPixels(r));
    }
}

void FlexGrid::ApplyHidden() {
    // The scrolling view leaves the fixed cells to the panes; the row pane
    // leaves the corner to the corner pane, and so does the column pane.
    for (int r = 0; r < Rows(); ++r) {
        const bool fixed = r < fixedRows_;
        // A section is changed only when its hidden state differs from the wanted one.
        if (view_->isRowHidden(r) != fixed) view_->setRowHidden(r, fixed);
        if (left_->isRowHidden(r) != fixed) left_->setRowHidden(r, fixed);
    }
    for (int c = 0; c < Cols(); ++c) {
        const bool fixed = c < fixedCols_;
        if (view_->isColumnHidden(c) != fixed) view_->setColumnHidden(c, fixed);
        if (top_->isColumnHidden(c) != fixed) top_->setColumnHidden(c, fixed);
    }
}

void FlexGrid::UpdateLayout() {
    int fixedWidth = 0;
    // The margins are the pixel sums of the fixed columns and rows; with none fixed both are 0,
    // and SyncPanes then hides the panes.
    for (int c = 0; c < std::min(fixedCols_, Cols()); ++c) fixedWidth += ColPixels(c);
    int fixedHeight = 0;
    for (int r = 0; r < std::min(fixedRows_, Rows()); ++r) fixedHeight += RowPixels(r);
    // SetMargins already runs SyncPanes through updateGeometries; the call below makes sure the
    // panes follow even if that does not happen.
    view_->SetMargins(fixedWidth, fixedHeight);
    SyncPanes();
}

void FlexGrid::SyncPanes() {
    // Geometry updates can arrive while the constructor is still building the views, before all
    // four panes exist.
    if (!view_ || !top_ || !left_ || !corner_) return;
    const QMargins m = view_->Margins();
    const QRect vp = view_->viewport()->geometry();
    const int w = m.left();
    const int h = m.top();
    // The corner sits left of and above the viewport. The top pane sits above it, as wide as the
    // viewport; the left pane sits beside it, as tall.
    corner_->setGeometry(vp.left() - w, vp.top() - h, w, h);
    top_->setGeometry(vp.left(), vp.top() - h, vp.width(), h);
    left_->setGeometry(vp.left() - w, vp.top(), w, vp.height());
    corner_->setVisible(w > 0 && h > 0);
    top_->setVisible(h > 0);
    left_->setVisible(w > 0);
    // Raising keeps the panes above GridView's own header widgets in the margins.
    corner_->raise();
    top_->raise();
    left_->raise();
    top_->verticalScrollBar()->setValue(0);
    // The top pane follows only horizontal scrolling, the left pane only vertical, and the corner
    // neither. The values match because each pane hides the same sections as GridView in the
    // direction it follows.
    top_->horizontalScrollBar()->setValue(view_->horizontalScrollBar()->value());
    left_->horizontalScrollBar()->setValue(0);
    left_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
    corner_->horizontalScrollBar()->setValue(0);
    corner_->verticalScrollBar()->setValue(0);
}

int FlexGrid::CellLeft() const { return PixelsToTwipsX(CellRect(row_, col_).x()); }
int FlexGrid::CellTop() const { return PixelsToTwipsY(CellRect(row_, col_).y()); }
int FlexGrid::CellWidth() const { return PixelsToTwipsX(CellRect(row_, col_).width()); }
int FlexGrid::CellHeight() const { return PixelsToTwipsY(CellRect(row_, col_).height()); }

QRect FlexGrid::CellRect(int row, int col) const {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return {};
    const QTableView* v = row < fixedRows_ ? (col < fixedCols_ ? static_cast<QTableView*>(corner_) : top_)
                                           : (col < fixedCols_ ? static_cast<QTableView*>(left_) : view_);
    // The rect is in the chosen view's viewport and is mapped into the grid's coordinates. An
    // empty rect, as for a zero-sized section, gives an empty QRect.
    const QRect r = v->visualRect(view_->model()->index(row, col));
    if (r.isEmpty()) return {};
    return QRect(v->viewport()->mapTo(this, r.topLeft()), r.size());
}

void FlexGrid::PlaceOverCurrentCell(QWidget* editor, bool keepHeight) const {
    if (!editor) return;
    const QRect cell = CellRect(row_, col_);
    QWidget* parent = editor->parentWidget();
    QPoint at = cell.topLeft();
    // The cell's corner is converted from the grid's coordinates to the editor parent's: directly
    // when the parent contains the grid, through global coordinates for any other parent, and to
    // global coordinates for a top-level editor.
    if (parent == this) {
        // already in the grid's coordinates
    } else if (parent && parent->isAncestorOf(this)) {
        at = mapTo(parent, at);
    } else if (parent) {
        at = parent->mapFromGlobal(mapToGlobal(at));
    } else {
        at = mapToGlobal(at);
    }
    // keepHeight leaves the editor's height as it is and takes only the cell's position and width.
    editor->setGeometry(at.x(), at.y(), cell.width(), keepHeight ? editor->height() : cell.height());
    editor->raise();
}

QColor FlexGrid::CellForeColor(int row, int col) const {
    const QTableWidgetItem* item = ItemAt(row, col);
    const QVariant v = item ? item->data(Qt::ForegroundRole) : QVariant();
    // An invalid QColor means the cell has no colour of its own, and EffectiveForeColor then falls
    // back.
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* item = ItemFor(row, col)) item->setForeground(QBrush(color));
}

QColor FlexGrid::CellBackColor(int row, int col) const {
    const QTableWidgetItem* item = ItemAt(row, col);
    const QVariant v = item ? item->data(Qt::BackgroundRole) : QVariant();
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* item = ItemFor(row, col)) item->setBackground(QBrush(color));
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const {
    const QTableWidgetItem* item = ItemAt(row, col);
    const QVariant v = item ? item->data(Qt::TextAlignmentRole) : QVariant();
    // A zero alignment means none is set; EffectiveAlignment then uses the column's.
    return v.isValid() ? Qt::Alignment(v.toInt()) : Qt::Alignment();
}

void FlexGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment) {
    if (QTableWidgetItem* item = ItemFor(row, col))
        item->setData(Qt::TextAlignmentRole, static_cast<int>(alignment));
}

Qt::Alignment FlexGrid::ColAlignment(int col) const {
    if (col < 0 || col >= Cols()) return {};
    return colAlign_[static_cast<size_t>(col)];
}

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= Cols()) return;
    colAlign_[static_cast<size_t>(col)] = alignment;
    RepaintAll();
}

bool FlexGrid::ColTipsCutText(int col) const {
    return col >= 0 && col < Cols() && colTipsCutText_[static_cast<size_t>(col)];
}

void FlexGrid::SetColTipsCutText(int col, bool on) {
    // Read on each tooltip request, so no repaint is needed.
    if (col >= 0 && col < Cols()) colTipsCutText_[static_cast<size_t>(col)] = on;
}

bool FlexGrid::ColElidesCutText(int col) const {
    return col >= 0 && col < Cols() && colElidesCutText_[static_cast<size_t>(col)];
}

void FlexGrid::SetColElidesCutText(int col, bool on) {
    if (col < 0 || col >= Cols()) return;
    colElidesCutText_[static_cast<size_t>(col)] = on;
    RepaintAll();
}

int FlexGrid::CellTextChrome() const {
    // The item view draws a cell's text this far in from either side.
    const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
    // With a focus-frame margin of 2, that is 3 pixels each side plus 1 for the grid line, so a
    // 100-pixel column has 93 pixels for text.
    return 2 * margin + (view_->showGrid() ? 1 : 0);
}

bool FlexGrid::IsCellTextCut(int row, int col) const {
    const QString text = TextMatrix(row, col);
    // An empty text never counts as cut.
    if (text.isEmpty()) return false;
    // Uses GridView's width for the column, which all four views share through SetColWidth and
    // ApplySizes.
    const int room = view_->columnWidth(col) - CellTextChrome();
    // The exact width: the view cuts a text that is a fraction of a pixel
    // wider than the room.
    const QFontMetricsF fm(view_->font(), view_);
    qreal widest = 0;
    // Each line is measured alone and the widest decides, because the cell draws the lines
    // separately.
    for (const QString& line : grid_detail::CellLines(text)) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest > room;
}

void FlexGrid::SetForeColor(const QColor& color) {
    fore_ = color;
    RepaintAll();
}

void FlexGrid::SetBackColor(const QColor& color) {
    back_ = color;
    RepaintAll();
}

void FlexGrid::SetBackColorFixed(const QColor& color) {
    backFixed_ = color;
    RepaintAll();
}

void FlexGrid::SetBackColorBkg(const QColor& color) {
    backBkg_ = color;
    // The empty area is the views' own background; the cells paint theirs.
    QPalette pal = view_->palette();
    // Base fills the empty area past the last cell; the delegate paints each cell with its own
    // back colour.
    pal.setColor(QPalette::Base, color);
    view_->setPalette(pal);
    RepaintAll();
}

QColor FlexGrid::EffectiveForeColor(int row, int col) const {
    const QColor own = CellForeColor(row, col);
    if (own.isValid()) return own;
    // A cell's own colour wins; otherwise fixed cells take the fixed colours and all other cells
    // the normal ones.
    return IsFixed(row, col) ? foreFixed_ : fore_;
}

QColor FlexGrid::EffectiveBackColor(int row, int col) const {
    const QColor own = CellBackColor(row, col);
    if (own.isValid()) return own;
    return IsFixed(row, col) ? backFixed_ : back_;
}

Qt::Alignment FlexGrid::EffectiveAlignment(int row, int col) const {
    const Qt::Alignment own = CellAlignment(row, col);
    return own ? own : ColAlignment(col);
}

void FlexGrid::SetHighlightCurrentRow(bool on) {
    highlightRow_ = on;
    RepaintAll();
}

bool FlexGrid::IsHighlighted(int row, int col) const {
    // The whole current row is highlighted, except its fixed cells.
    return highlightRow_ && row == row_ && !IsFixed(row, col);
}

// Reads the Active group, so the highlight keeps its colour when the window loses focus.
QColor FlexGrid::HighlightBackColor() const { return palette().color(QPalette::Active, QPalette::Highlight); }
QColor FlexGrid::HighlightForeColor() const {
    return palette().color(QPalette::Active, QPalette::HighlightedText);
}

void FlexGrid::PressOnFixed(const QTableView* pane, const QPoint& at) {
    // Acts only when rowHeaderSelects_ is set, the press is in the left pane, and at least one
    // non-fixed column exists. With 1 fixed column, a press on row 3 makes cell (3, 1) current;
    // presses on fixed rows do nothing.
    if (!rowHeaderSelects_ || pane != left_ || fixedCols_ >= Cols()) return;
    const QModelIndex index = pane->indexAt(at);
    if (index.isValid() && index.row() >= fixedRows_) MoveCurrent(index.row(), fixedCols_);
}

void FlexGrid::FireClick() {
    if (onClick_) onClick_();
}

void FlexGrid::FireDblClick() {
    if (onDblClick_) onDblClick_();
}

void FlexGrid::FireKeyDown(int keyCode, int shift) {
    if (onKeyDown_) onKeyDown_(keyCode, shift);
}

void FlexGrid::FireKeyPress(int keyAscii) {
    if (onKeyPress_) onKeyPress_(keyAscii);
}

void FlexGrid::RepaintAll() {
    for (QTableView* v : {static_cast<QTableView*>(view_), static_cast<QTableView*>(top_),
                          static_cast<QTableView*>(left_), static_cast<QTableView*>(corner_)})
        v->viewport()->update();
}

void FlexGrid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font changes the default row height when none is set in twips, so sizes and margins
    // are applied again.
    if (event->type() == QEvent::FontChange && view_) {
        ApplySizes();
        UpdateLayout();
    }
}

}  // namespace k26
