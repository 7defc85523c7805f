// The cell editor over the grid: placed over the current cell, committed on
// a cell change, a scroll and a resize, hidden when done; the keys of the
// open editor and of the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/dialog.h"
#include "platform/flex_grid.h"
#include "platform/grid_cell_editor.h"
#include "support/qt/ui_test_fixture.h"
#include "support/qt/waits.h"

namespace k26::test {
namespace {

// A 40 by 4 grid with one text editor. Commit logs the row, column and box text, then writes that
// text into the cell. Leaving a cell logs the text of the cell being left. A log of "commit" then
// "leave abc" therefore shows that the text was stored before the current cell moved.
class CellEditor : public UiTest {
protected:
    CellEditor() {
        window.resize(500, 300);
        grid = new FlexGrid(&window);
        grid->setGeometry(10, 10, 400, 200);
        grid->SetRows(40);
        grid->SetCols(4);
        box = new QLineEdit(&window);
        editor = std::make_unique<GridCellEditor>(grid, box);
        editor->SetOnCommit([this](int row, int col) {
            log.push_back("commit " + std::to_string(row) + "," + std::to_string(col) + " " +
                          box->text().toStdString());
            grid->SetTextMatrix(row, col, box->text());
        });
        grid->SetOnLeaveCell([this] { log.push_back("leave " + grid->TextMatrix(grid->Row(), grid->Col()).toStdString()); });
        window.show();
    }

    // Clears the log after the moves, so their own leave entries are not counted. The text is set
    // after Begin, so the commit sees the typed text.
    void StartAt(int row, int col, const QString& typed) {
        grid->SetRow(row);
        grid->SetCol(col);
        log.clear();
        editor->Begin();
        box->setText(typed);
    }

    QWidget window;
    FlexGrid* grid = nullptr;
    QLineEdit* box = nullptr;
    std::unique_ptr<GridCellEditor> editor;
    std::vector<std::string> log;
};

TEST_F(CellEditor, BeginPlacesTheEditorOverTheCurrentCell) {
    StartAt(3, 2, "x");
    EXPECT_TRUE(editor->IsEditing());
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(editor->EditRow(), 3);
    EXPECT_EQ(editor->EditCol(), 2);
    const QRect cell = grid->CellRect(3, 2);
    // CellRect is in the grid's coordinates, and the box is a child of the window, so the
    // rectangle is mapped into the window before comparing.
    EXPECT_EQ(box->geometry(), QRect(grid->mapTo(&window, cell.topLeft()), cell.size()));
}

// Every way an edit ends: what it logs and whether the cell got the text.
TEST_F(CellEditor, EndsOnEveryMoveOfTheCellAndOnlyOnce) {
    // A scroll or a resize commits but logs no leave, because the current cell does not change.
    // Cancel logs nothing and the cell keeps "old". "begin again" commits the open edit and starts
    // a new one on the same cell, so it stays editing and skips the idle checks.
    const struct {
        const char* name;
        std::function<void()> end;
        std::vector<std::string> log;
        bool stored;
    } cases[] = {
        {"row change", [this] { grid->SetRow(6); }, {"commit 5,1 abc", "leave abc"}, true},
        {"col change", [this] { grid->SetCol(3); }, {"commit 5,1 abc", "leave abc"}, true},
        {"scroll", [this] { grid->SetTopRow(20); }, {"commit 5,1 abc"}, true},
        {"resize", [this] { grid->resize(300, 150); }, {"commit 5,1 abc"}, true},
        {"commit", [this] { EXPECT_TRUE(editor->Commit()); }, {"commit 5,1 abc"}, true},
        {"cancel", [this] { EXPECT_TRUE(editor->Cancel()); }, {}, false},
        {"begin again", [this] { editor->Begin(); }, {"commit 5,1 abc"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the scroll on each pass, so the "scroll" case's SetTopRow(20) is a real change.
        grid->SetTopRow(1);
        grid->SetTextMatrix(5, 1, "old");
        StartAt(5, 1, "abc");
        c.end();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(grid->TextMatrix(5, 1), c.stored ? "abc" : "old");
        if (std::string(c.name) != "begin again") {
            EXPECT_FALSE(editor->IsEditing());
            EXPECT_TRUE(box->isHidden());
            EXPECT_EQ(editor->EditRow(), -1);
        }
        // Ends the edit that "begin again" leaves open; for the other cases nothing is open and
        // Cancel returns false.
        editor->Cancel();
        log.clear();
        // Ended once: later moves commit nothing.
        grid->SetRow(7);
        grid->SetTopRow(2);
        for (const std::string& entry : log) EXPECT_EQ(entry.rfind("commit", 0), std::string::npos) << entry;
    }
}

// Row 0 is not edited: Begin leaves the editor idle and hidden, and Commit and Cancel return false
// with nothing logged.
TEST_F(CellEditor, FixedCellsAreNotEditedAndIdleEndsDoNothing) {
    grid->SetRow(0);
    log.clear();
    editor->Begin();
    EXPECT_FALSE(editor->IsEditing());
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(editor->Commit());
    EXPECT_FALSE(editor->Cancel());
    EXPECT_TRUE(log.empty());
}

// A dialog with a grid whose column 1 is edited in a text box and column 2
// in a list, each opened when its cell is entered, as the code-list dialogs
// do.
class CellEditorKeys : public UiTest {
protected:
    // Column 1 edits in the box and column 2 in the list. Entering a cell opens that column's
    // editor, so a move with Up or Down also opens the next editor. The key hook logs "open"
    // before opening, which marks an editor opened from the grid. The pick editor only logs its
    // commit and stores nothing.
    CellEditorKeys() {
        dialog.resize(500, 300);
        grid = new FlexGrid(&dialog);
        grid->setGeometry(10, 10, 400, 200);
        grid->SetRows(6);
        grid->SetCols(3);
        box = new QLineEdit(&dialog);
        list = new QComboBox(&dialog);
        list->addItems({"A", "B", "C"});
        text = std::make_unique<GridCellEditor>(grid, box);
        pick = std::make_unique<GridCellEditor>(grid, list, true);
        text->SetOnCommit([this](int row, int col) {
            log.push_back("commit " + std::to_string(row) + "," + std::to_string(col) + " " + box->text().toStdString());
            grid->SetTextMatrix(row, col, box->text());
        });
        pick->SetOnCommit([this](int row, int col) {
            log.push_back("pick " + std::to_string(row) + "," + std::to_string(col) + " " +
                          list->currentText().toStdString());
        });
        text->SetOnCancel([this] { log.push_back("cancel"); });
        grid->SetOnEnterCell([this] { OpenCurrent(); });
        OpenCellEditorsByKeys(grid, [this] {
            log.push_back("open");
            OpenCurrent();
        });
        // Rows 1 to 5 hold "old1" to "old5" in column 1, so a check can tell which cell's text was
        // loaded.
        for (int row = 1; row < 6; ++row) grid->SetTextMatrix(row, 1, "old" + QString::number(row));
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(WaitUntilActive(dialog));
    }

    // The box gets the cell's text with all of it selected, so the first typed character replaces
    // it. In "Up commits ... above", "xy" replaces "old3", Up logs "commit 3,1 xy", enters row 2,
    // and "z" replaces "old2". The list starts at its first item each time.
    void OpenCurrent() {
        if (grid->Col() == 1) {
            box->setText(grid->TextMatrix(grid->Row(), 1));
            text->Begin();
            box->selectAll();
        } else if (grid->Col() == 2) {
            list->setCurrentIndex(0);
            pick->Begin();
        }
    }

    Dialog dialog;
    FlexGrid* grid = nullptr;
    QLineEdit* box = nullptr;
    QComboBox* list = nullptr;
    std::unique_ptr<GridCellEditor> text;
    std::unique_ptr<GridCellEditor> pick;
    std::vector<std::string> log;
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
struct Typed {
    const char* text;
};
using KeyStep = std::variant<Key, Typed>;

// Key sequences, sent where the keyboard is, from an editor opened on a cell
// (or from the grid itself, the editor closed) -> what was stored and where
// the editor stands.
TEST_F(CellEditorKeys, KeysOfTheOpenEditorAndOfTheGrid) {
    // Each case gives a start cell, whether an editor is already open, the keys to send, and the
    // log, editor, edit cell and text expected at the end. editRow and editCol are read only when
    // an editor stays open.
    const struct {
        const char* name;
        int row, col;
        bool editorOpen;  // at the start, on (row, col)
        std::vector<KeyStep> steps;
        std::vector<std::string> log;
        const char* editor;  // "box", "list" or "" at the end
        int editRow, editCol;
        const char* editorText;  // the box's text, or the list's
        bool closed;             // the dialog
    } cases[] = {
        {"Esc closes the editor, the cell keeps its text", 2, 1, true, {Typed{"abc"}, Key{Qt::Key_Escape}},
         {"cancel"}, "", 0, 0, "", false},
        {"Esc with no editor open is the dialog's Cancel", 2, 1, true,
         {Typed{"abc"}, Key{Qt::Key_Escape}, Key{Qt::Key_Escape}}, {"cancel"}, "", 0, 0, "", true},
        {"Esc in a list closes it unpicked", 2, 2, true, {Key{Qt::Key_Escape}}, {}, "", 0, 0, "", false},
        {"Down commits and opens the same column below", 2, 1, true, {Typed{"abc"}, Key{Qt::Key_Down}},
         {"commit 2,1 abc"}, "box", 3, 1, "old3", false},
        {"Up commits and opens the same column above", 3, 1, true, {Typed{"xy"}, Key{Qt::Key_Up}, Typed{"z"}},
         {"commit 3,1 xy"}, "box", 2, 1, "z", false},
        {"Up in the first row keeps the edit", 1, 1, true, {Typed{"abc"}, Key{Qt::Key_Up}}, {}, "box", 1, 1, "abc",
         false},
        {"Down in the last row keeps the edit", 5, 1, true, {Typed{"abc"}, Key{Qt::Key_Down}}, {}, "box", 5, 1, "abc",
         false},
        {"a list picks with Up and Down", 2, 2, true, {Key{Qt::Key_Down}, Key{Qt::Key_Down}}, {}, "list", 2, 2, "C",
         false},
        {"a character on the grid opens the editor with it", 4, 1, false, {Typed{"q"}}, {"open"}, "box", 4, 1, "q",
         false},
        {"then typing goes on in the editor", 4, 1, false, {Typed{"qrs"}, Key{Qt::Key_Down}},
         {"open", "commit 4,1 qrs"}, "box", 5, 1, "old5", false},
        {"F2 opens the editor with the cell's text", 4, 1, false, {Key{Qt::Key_F2}}, {"open"}, "box", 4, 1, "old4",
         false},
        {"Enter opens the editor", 4, 2, false, {Key{Qt::Key_Return}}, {"open"}, "list", 4, 2, "A", false},
        {"a character opens a list, which takes it", 4, 2, false, {Typed{"b"}}, {"open"}, "list", 4, 2, "B", false},
        {"Ctrl and a letter opens nothing", 4, 1, false, {Key{Qt::Key_Q, Qt::ControlModifier}}, {}, "", 0, 0, "",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int row = 1; row < 6; ++row) grid->SetTextMatrix(row, 1, "old" + QString::number(row));
        // The "no editor open" Escape case hides the dialog, so the next case shows it again and
        // waits for it to be active before sending keys.
        if (dialog.isHidden()) {
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(WaitUntilActive(dialog));
        }
        grid->SetRow(c.row);
        grid->SetCol(c.col);
        // Cancels any editor left open by the previous case. The box's "cancel" entry this may log
        // is cleared below.
        text->Cancel();
        pick->Cancel();
        // Puts the keyboard on the grid; the cases with an open editor then move it into the
        // editor through OpenCurrent.
        grid->setFocus(Qt::OtherFocusReason);
        if (c.editorOpen) OpenCurrent();
        log.clear();
        for (const KeyStep& step : c.steps) {
            if (const auto* k = std::get_if<Key>(&step)) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                // Keys go to whatever has focus at that moment, because focus passes between the
                // grid and the editors during a case.
                QTest::keyClick(QApplication::focusWidget(), k->key, k->modifiers);
                continue;
            }
            // Each character where the keyboard is then.
            for (const char* t = std::get<Typed>(step).text; *t; ++t) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                QTest::keyClick(QApplication::focusWidget(), *t);
            }
        }
        EXPECT_EQ(log, c.log);
        // The box is checked first; the string is empty when neither editor is editing.
        const std::string editor = text->IsEditing() ? "box" : pick->IsEditing() ? "list" : "";
        EXPECT_EQ(editor, c.editor);
        EXPECT_EQ(dialog.isHidden(), c.closed);
        if (editor.empty()) {
            EXPECT_TRUE(box->isHidden());
            EXPECT_TRUE(list->isHidden());
            // The cell shows what it showed before.
            EXPECT_EQ(grid->TextMatrix(c.row, 1), "old" + QString::number(c.row));
            if (!c.closed) {
                // Table() is the grid's inner table, which must get the keyboard back when an
                // editor closes.
                EXPECT_EQ(QApplication::focusWidget(), grid->Table());
            }
        } else {
            const GridCellEditor& e = editor == "box" ? *text : *pick;
            EXPECT_EQ(e.EditRow(), c.editRow);
            EXPECT_EQ(e.EditCol(), c.editCol);
            // An open editor must hold the keyboard, so the next keys reach it.
            EXPECT_EQ(QApplication::focusWidget(), e.Editor());
            EXPECT_EQ(editor == "box" ? box->text() : list->currentText(), QString::fromLatin1(c.editorText));
        }
        // Leaves both editors idle between cases.
        text->Cancel();
        pick->Cancel();
    }
}

}  // namespace
}  // namespace k26::test
