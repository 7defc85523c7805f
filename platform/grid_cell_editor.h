#pragma once
// An editor widget (a text box or a list) that edits one cell of a FlexGrid
// at a time, as the code-list dialogs do.
//
// Begin() places the editor over the grid's current cell, shows it, gives it
// the focus and remembers that cell. The edit ends with a commit - the
// commit handler gets the edited cell and reads the editor itself - when the
// current cell moves, when the grid scrolls or is resized (the editor would
// no longer lie over its cell) or when code calls Commit(); Cancel() ends it
// without one. Either way the editor is hidden. The commit runs before the
// grid's own LeaveCell and Scroll handlers, so they see the stored value.
//
// The helper follows the grid through its signals and an event filter, so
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

    // `editor` is normally a sibling of the grid (a child of the dialog);
    // neither is owned. keepHeight keeps the editor's own height (lists).
    GridCellEditor(FlexGrid* grid, QWidget* editor, bool keepHeight = false);
    ~GridCellEditor() override;

    void SetOnCommit(CommitHandler handler) { onCommit_ = std::move(handler); }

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool End(bool commit);

    QPointer<FlexGrid> grid_;
    QPointer<QWidget> editor_;
    bool keepHeight_ = false;
    bool editing_ = false;
    int row_ = -1;
    int col_ = -1;
    CommitHandler onCommit_;
};

}  // namespace k26
