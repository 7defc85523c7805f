#include "platform/grid_cell_editor.h"

#include <QEvent>
#include <QWidget>

#include "platform/flex_grid.h"

namespace k26 {

GridCellEditor::GridCellEditor(FlexGrid* grid, QWidget* editor, bool keepHeight)
    : QObject(grid), grid_(grid), editor_(editor), keepHeight_(keepHeight) {
    if (editor_) editor_->hide();
    if (!grid_) return;
    connect(grid_, &FlexGrid::CurrentCellLeaving, this, [this] { Commit(); });
    connect(grid_, &FlexGrid::Scrolled, this, [this] { Commit(); });
    grid_->installEventFilter(this);
}

GridCellEditor::~GridCellEditor() {
    if (grid_) grid_->removeEventFilter(this);
}

void GridCellEditor::Begin() {
    if (!grid_ || !editor_) return;
    if (grid_->Row() < grid_->FixedRows() || grid_->Col() < grid_->FixedCols()) return;
    Commit();
    row_ = grid_->Row();
    col_ = grid_->Col();
    editing_ = true;
    grid_->PlaceOverCurrentCell(editor_, keepHeight_);
    editor_->show();
    editor_->setFocus();
}

bool GridCellEditor::Commit() { return End(true); }
bool GridCellEditor::Cancel() { return End(false); }

bool GridCellEditor::End(bool commit) {
    if (!editing_) return false;
    // Ended before the handler runs: a handler that moves the current cell
    // or scrolls must not commit the same edit again.
    editing_ = false;
    if (editor_) editor_->hide();
    if (commit && onCommit_) onCommit_(row_, col_);
    return true;
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::Resize) Commit();
    return QObject::eventFilter(watched, event);
}

}  // namespace k26
