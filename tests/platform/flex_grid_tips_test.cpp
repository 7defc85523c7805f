// A grid column can show the whole text of a cell that is too narrow for it
// as a tool tip; other columns, and cells whose text fits, show none.
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "support/qt/tool_tips.h"
#include "support/qt/ui_test_fixture.h"

namespace k26 {
namespace {

class FlexGridTips : public test::UiTest {
protected:
    void SetUp() override {
        window.resize(600, 300);
        grid = new FlexGrid(&window);
        grid->setGeometry(10, 10, 560, 260);
        grid->SetRows(4);
        grid->SetCols(3);
        grid->SetColWidth(1, 900);  // 60 pixels
        grid->SetColWidth(2, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { test::CloseToolTips(); }

    QString TipOver(int row, int col) const { return test::ToolTipOver(*grid, row, col); }

    QWidget window;
    FlexGrid* grid = nullptr;
};

TEST_F(FlexGridTips, ACutCellOfATipColumnShowsItsWholeText) {
    const QString longCode = QStringLiteral("1234567890ABCDEF1234567890ABCDEF12345678");
    grid->SetColTipsCutText(1, true);
    grid->SetTextMatrix(1, 1, longCode);
    grid->SetTextMatrix(2, 1, QStringLiteral("12"));
    grid->SetTextMatrix(1, 2, longCode);
    EXPECT_TRUE(grid->ColTipsCutText(1));
    EXPECT_FALSE(grid->ColTipsCutText(2));

    EXPECT_TRUE(grid->IsCellTextCut(1, 1));
    EXPECT_EQ(TipOver(1, 1), longCode);
    EXPECT_FALSE(grid->IsCellTextCut(2, 1));
    EXPECT_EQ(TipOver(2, 1), QString());
    // A column that does not ask for tips shows none, cut or not.
    EXPECT_TRUE(grid->IsCellTextCut(1, 2));
    EXPECT_EQ(TipOver(1, 2), QString());
    // The tip follows the text.
    grid->SetTextMatrix(1, 1, QStringLiteral("7"));
    EXPECT_EQ(TipOver(1, 1), QString());
}

TEST_F(FlexGridTips, EachLineOfACellIsMeasuredOnItsOwn) {
    grid->SetTextMatrix(1, 1, QStringLiteral("12345\r\n67890"));
    EXPECT_FALSE(grid->IsCellTextCut(1, 1));
    grid->SetTextMatrix(1, 1, QStringLiteral("12345\n1234567890ABCDEF"));
    EXPECT_TRUE(grid->IsCellTextCut(1, 1));
    // Outside the grid nothing is cut and no column asks for tips.
    EXPECT_FALSE(grid->IsCellTextCut(9, 1));
    grid->SetColTipsCutText(7, true);
    EXPECT_FALSE(grid->ColTipsCutText(7));
}

}  // namespace
}  // namespace k26
