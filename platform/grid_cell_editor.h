#pragma once
// An editor widget (a text box or a list) that edits one cell of a FlexGrid
// at a time, as the code-list dialogs do.
//
// Begin() places the editor over the grid's current cell, shows it, gives it
// the focus and remembers that cell. The edit ends with a commit - the
// commit handler gets the edited cell and reads the editor itself - when the
// current cell moves, when the grid scrolls or is resized (the editor would
// no longer lie over its cell) or when code calls Commit(); Cancel() ends it
// without one. Either way the editor is hidden, and the grid takes the focus
// when the editor had it. The commit runs before the grid's own LeaveCell and
// Scroll handlers, so they see the stored value.
//
// Keys in the open editor: Esc cancels the edit (the cell keeps what it
// showed; the dialog's Esc, Cancel, is left for a second Esc on the grid).
// Up and Down make the neighbour row's cell of the same column current,
// which commits the edit and lets the dialog open that cell; a list keeps
// Up and Down for its own items. Every other key (Enter among them) is the
// editor's and the dialog's.
//
// The helper follows the grid through its signals and event filters, so
// the grid's handlers stay free for the dialog.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace k26 {

class FlexGrid;

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    using CommitHandler = std::function<void(int row, int col)>;
    using Handler = std::function<void()>;

    // `editor` is normally a sibling of the grid (a child of the dialog);
    // neither is owned. keepHeight keeps the editor's own height (lists).
    GridCellEditor(FlexGrid* grid, QWidget* editor, bool keepHeight = false);
    ~GridCellEditor() override;

    void SetOnCommit(CommitHandler handler) { onCommit_ = std::move(handler); }
    // Runs when an edit ends without its commit (Cancel, Esc).
    void SetOnCancel(Handler handler) { onCancel_ = std::move(handler); }

    // Starts editing the current cell; an edit already running is committed
    // first. Ignored on a fixed cell.
    void Begin();
    // Ends the edit with (Commit) or without (Cancel) the commit handler;
    // nothing happens when no edit runs. True when an edit ended.
    bool Commit();
    bool Cancel();

    bool IsEditing() const { return editing_; }
    // The cell being edited, -1 when none.
    int EditRow() const { return editing_ ? row_ : -1; }
    int EditCol() const { return editing_ ? col_ : -1; }
    QWidget* Editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool End(bool commit);
    // The editor's own keys; true when the key was used.
    bool EditorKey(int key, Qt::KeyboardModifiers modifiers);

    QPointer<FlexGrid> grid_;
    QPointer<QWidget> editor_;
    bool keepHeight_ = false;
    bool editing_ = false;
    int row_ = -1;
    int col_ = -1;
    CommitHandler onCommit_;
    Handler onCancel_;
};

// The grid's side of its cell editors: while none of the grid's editors is
// open, F2, Enter and a typed character on the grid run `open`, which opens
// the current cell's editor by the dialog's own rules for entering a cell
// (a dialog passes its click handling). A typed character then goes into the
// editor that opened, in place of its text; when none opened, the key does
// nothing. Called once a grid, as the dialog builds it.
void OpenCellEditorsByKeys(FlexGrid* grid, std::function<void()> open);

}  // namespace k26
