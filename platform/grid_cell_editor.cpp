#include "platform/grid_cell_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include "platform/flex_grid.h"
#include "platform/vb_keys.h"

namespace k26 {

namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool HasFocusIn(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

// A key press that types a character of its own (not Enter, Tab, Backspace
// or a Ctrl, Alt or Meta combination).
bool TypesCharacter(const QKeyEvent* event) {
    return !(event->modifiers() & Qt::MetaModifier) && VbKeyAscii(*event) >= 32;
}

// The keys of one grid while none of its cell editors is open.
class GridOpenKeys : public QObject {
public:
    GridOpenKeys(FlexGrid* grid, std::function<void()> open) : QObject(grid), open_(std::move(open)), grid_(grid) {
        grid->Table()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != grid_->Table() || event->type() != QEvent::KeyPress || !open_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = IsPlainEnter(*key);
        const bool f2 = key->key() == Qt::Key_F2 && !(key->modifiers() & kCommandModifiers);
        const bool typed = TypesCharacter(key);
        if (!(enter || f2 || typed) || OpenEditor()) return false;
        QPointer<FlexGrid> guard(grid_);
        open_();
        if (!guard) return true;
        if (typed) {
            if (GridCellEditor* editor = OpenEditor(); editor && editor->Editor()) {
                QWidget* widget = editor->Editor();
                // The character takes the place of the cell's text.
                if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
                QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                               static_cast<ushort>(key->count()));
                QCoreApplication::sendEvent(widget, &copy);
            }
        }
        return true;
    }

private:
    GridCellEditor* OpenEditor() const {
        for (GridCellEditor* e : grid_->findChildren<GridCellEditor*>(Qt::FindDirectChildrenOnly))
            if (e->IsEditing()) return e;
        return nullptr;
    }

    std::function<void()> open_;
    FlexGrid* grid_;
};

}  // namespace

GridCellEditor::GridCellEditor(FlexGrid* grid, QWidget* editor, bool keepHeight)
    : QObject(grid), grid_(grid), editor_(editor), keepHeight_(keepHeight) {
    if (editor_) {
        editor_->hide();
        editor_->installEventFilter(this);
    }
    if (!grid_) return;
    connect(grid_, &FlexGrid::CurrentCellLeaving, this, [this] { Commit(); });
    connect(grid_, &FlexGrid::Scrolled, this, [this] { Commit(); });
    grid_->installEventFilter(this);
}

GridCellEditor::~GridCellEditor() {
    if (grid_) grid_->removeEventFilter(this);
    if (editor_) editor_->removeEventFilter(this);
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
    // The keyboard stays with the grid rather than wandering to whatever
    // control follows the hidden editor.
    if (grid_ && HasFocusIn(editor_)) grid_->setFocus(Qt::OtherFocusReason);
    if (editor_) editor_->hide();
    if (commit && onCommit_) onCommit_(row_, col_);
    if (!commit && onCancel_) onCancel_();
    return true;
}

bool GridCellEditor::EditorKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & kCommandModifiers) return false;
    if (key == Qt::Key_Escape) return Cancel();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    // A list picks its items with the arrow keys.
    if (qobject_cast<QComboBox*>(editor_)) return false;
    const int row = row_ + (key == Qt::Key_Up ? -1 : 1);
    // Moving the current cell commits this edit; the dialog opens the new
    // cell as it opens any cell entered. There is no row beyond the first
    // and the last: the edit stays open.
    if (row >= grid_->FixedRows() && row < grid_->Rows()) {
        grid_->SetRow(row);
    }
    return true;
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::Resize) Commit();
    if (watched == editor_ && editing_ && grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (EditorKey(key->key(), key->modifiers())) return true;
    }
    return QObject::eventFilter(watched, event);
}

void OpenCellEditorsByKeys(FlexGrid* grid, std::function<void()> open) {
    if (grid) new GridOpenKeys(grid, std::move(open));
}

}  // namespace k26
