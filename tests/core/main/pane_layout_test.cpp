/*
 * Checks SizeControls and SplitterDragLeft. SizeControls places the channel tree, the grid, the
 * grid's filler column and the splitter inside the window frame in twips, and SplitterDragLeft
 * bounds a splitter drag. Frame15000 builds a 15000-wide frame with a 600-high toolbar at the top
 * and a 400-high status bar, each of which can be hidden, plus a client height that can be
 * changed.
 */
#include "core/main/pane_layout.h"

#include <gtest/gtest.h>

namespace k26 {
namespace {

PaneFrame Frame15000(bool toolbar = true, bool status = true, double height = 9000) {
    PaneFrame f;
    f.Width = 15000;
    f.ClientHeight = height;
    f.ToolbarVisible = toolbar;
    f.ToolbarTop = 0;
    f.ToolbarHeight = 600;
    f.StatusBarVisible = status;
    f.StatusBarHeight = 400;
    return f;
}

struct LayoutCase {
    const char* what;
    double x;
    bool resized;
    PaneFrame frame;
    TwipsBox tree;
    TwipsBox grid;
    double filler;
    double splitterLeft;
};

TEST(PaneLayout, SizeControlsPlacesPanesAndClampsTheSplitter) {
    // With both bars, the panes start at 600 and the tree is 9000-600-400 = 8000 high, while the
    // grid is 30 lower. The splitter is clamped to 30..14970, and the tree starts 40 to the right
    // of it: x 8000 gives a tree from 8040 that is 6960 wide. The filler column gets the grid
    // width beyond 12148, for example 12590-12148 = 442. A client of 500 cannot hold the bars, so
    // the earlier tree height of 1000 stays.
    const LayoutCase cases[] = {
        {"a resize keeps the tree's width", 5000, true, Frame15000(),
         {12630, 600, 2370, 8000}, {0, 600, 12590, 7970}, 442, 12590},
        {"a position left of 30 becomes 30", 10, false, Frame15000(),
         {70, 600, 14930, 8000}, {0, 600, 30, 7970}, 0, 30},
        {"right of W - 30 becomes W - 30; the tree keeps its old width", 14990, false, Frame15000(),
         {15010, 600, 2370, 8000}, {0, 600, 14970, 7970}, 14970 - 12148, 14970},
        {"a grid of 12148 gives the filler no width", 12148, false, Frame15000(),
         {12188, 600, 2812, 8000}, {0, 600, 12148, 7970}, 0, 12148},
        {"no toolbar: the panes start at the top", 8000, false, Frame15000(false),
         {8040, 0, 6960, 8600}, {0, 0, 8000, 8570}, 0, 8000},
        {"no status bar: the panes reach the bottom", 8000, false, Frame15000(true, false),
         {8040, 600, 6960, 8400}, {0, 600, 8000, 8370}, 0, 8000},
        {"neither bar", 8000, false, Frame15000(false, false),
         {8040, 0, 6960, 9000}, {0, 0, 8000, 8970}, 0, 8000},
        {"a client too low for the bars keeps the old heights", 8000, false, Frame15000(true, true, 500),
         {8040, 600, 6960, 1000}, {0, 600, 8000, 970}, 0, 8000},
    };
    for (const LayoutCase& c : cases) {
        PaneGeometry panes;
        panes.Tree.Height = 1000;  // a height from an earlier layout
        SizeControls(panes, c.x, c.resized, c.frame);
        EXPECT_EQ(panes.Tree, c.tree) << c.what;
        EXPECT_EQ(panes.Grid, c.grid) << c.what;
        EXPECT_EQ(panes.FillerColumnWidth, c.filler) << c.what;
        EXPECT_EQ(panes.Splitter.Left, c.splitterLeft) << c.what;
        EXPECT_EQ(panes.Splitter.Top, c.tree.Top) << c.what;
        EXPECT_EQ(panes.Splitter.Height, c.tree.Height) << c.what;
    }
}

// The new left is the current left plus the mouse offset, clamped to W/2..W-30. For example,
// 12590+500 = 13090, while 12590-8000 = 4590 is raised to 7500.
TEST(PaneLayout, ADragStaysBetweenTheMiddleAndTheRightEdge) {
    const struct {
        double mouseX;
        double expected;
    } cases[] = {
        {500, 13090},    // inside: follows the mouse
        {5000, 14970},   // past the right edge: W - 30
        {2380, 14970},   // exactly W - 30
        {-8000, 7500},   // left of the middle: W / 2
        {-5090, 7500},   // exactly the middle
    };
    for (const auto& c : cases) EXPECT_EQ(SplitterDragLeft(12590, c.mouseX, 15000), c.expected) << c.mouseX;
}

}  // namespace
}  // namespace k26
