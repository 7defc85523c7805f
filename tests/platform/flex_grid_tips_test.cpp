// A grid column can show the whole text of a cell that is too narrow for it
// as a tool tip; other columns, and cells whose text fits, show none.
#include <QFontMetrics>
#include <QImage>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "support/qt/tool_tips.h"
#include "support/qt/ui_test_fixture.h"
#include "support/qt/waits.h"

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
        ASSERT_TRUE(test::WaitUntilExposed(window));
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

// A column can also end the text of a cut cell in "…", so that the cut
// shows; other columns cut it at the cell's edge, and a text that fits is
// drawn as it is.
TEST_F(FlexGridTips, ACutCellOfAnElidingColumnEndsInAnEllipsis) {
    // The cell as drawn on the screen.
    const auto image = [this](int row, int col) {
        const QRect rect = grid->CellRect(row, col);
        QWidget* viewport = grid->ViewportOf(row, col);
        return viewport->grab(QRect(viewport->mapFrom(grid, rect.topLeft()), rect.size())).toImage();
    };
    const QString longCode = QStringLiteral("1234567890ABCDEF1234567890ABCDEF12345678");
    EXPECT_FALSE(grid->ColElidesCutText(1));
    grid->SetColElidesCutText(1, true);
    EXPECT_TRUE(grid->ColElidesCutText(1));
    EXPECT_FALSE(grid->ColElidesCutText(2));
    grid->SetTextMatrix(1, 1, longCode);
    grid->SetTextMatrix(1, 2, longCode);
    // What the eliding cell must show, written out in the other column.
    const int room = grid->Table()->columnWidth(1) - grid->CellTextChrome();
    const QString elided = QFontMetrics(grid->Table()->font()).elidedText(longCode, Qt::ElideRight, room);
    ASSERT_TRUE(elided.endsWith(QChar(0x2026))) << elided.toStdString();
    grid->SetTextMatrix(2, 2, elided);
    grid->SetTextMatrix(3, 1, QStringLiteral("12"));
    grid->SetTextMatrix(3, 2, QStringLiteral("12"));
    // The current cell, with its dotted frame, away from the cells compared.
    grid->SetRow(2);
    grid->SetCol(1);
    QApplication::processEvents();

    ASSERT_TRUE(grid->IsCellTextCut(1, 1));
    EXPECT_EQ(image(1, 1), image(2, 2));
    EXPECT_NE(image(1, 2), image(2, 2));  // cut at the edge, no "…"
    EXPECT_EQ(image(3, 1), image(3, 2));
    EXPECT_EQ(grid->TextMatrix(1, 1), longCode);
    // Off again: cut at the edge like the other column.
    grid->SetColElidesCutText(1, false);
    QApplication::processEvents();
    EXPECT_EQ(image(1, 1), image(1, 2));
    grid->SetColElidesCutText(7, true);
    EXPECT_FALSE(grid->ColElidesCutText(7));
}

}  // namespace
}  // namespace k26
