// The cell editor over the grid: placed over the current cell, committed on
// a cell change, a scroll and a resize, hidden when done.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/flex_grid.h"
#include "platform/grid_cell_editor.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {
namespace {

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
    EXPECT_EQ(box->geometry(), QRect(grid->mapTo(&window, cell.topLeft()), cell.size()));
}

// Every way an edit ends: what it logs and whether the cell got the text.
TEST_F(CellEditor, EndsOnEveryMoveOfTheCellAndOnlyOnce) {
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
        editor->Cancel();
        log.clear();
        // Ended once: later moves commit nothing.
        grid->SetRow(7);
        grid->SetTopRow(2);
        for (const std::string& entry : log) EXPECT_EQ(entry.rfind("commit", 0), std::string::npos) << entry;
    }
}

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

}  // namespace
}  // namespace k26::test
