/*
 * Computes the pane boxes as plain numbers. SizeControls clamps the splitter position, then sets
 * the widths, the tops and the heights of tree, grid and splitter in that order, because the
 * grid's height and the splitter's box are taken from the tree's.
 */
#include "core/main/pane_layout.h"

namespace k26 {

void SizeControls(PaneGeometry& panes, double x, bool windowResized, const PaneFrame& frame) {
    const double w = frame.Width;
    // On a resize the splitter moves so that the tree keeps its width: with W 10000 and a tree of
    // 2370, x becomes 10000 - 2370 - 40 = 7590.
    if (windowResized) x = w - panes.Tree.Width - kPaneGap;
    if (x < kSplitterMargin) x = kSplitterMargin;
    if (x > w - kSplitterMargin) x = w - kSplitterMargin;

    const double treeWidth = w - x - kPaneGap;
    if (treeWidth >= 0) panes.Tree.Width = treeWidth;
    panes.Tree.Left = x + kPaneGap;
    panes.Splitter.Left = x;

    panes.Grid.Left = 0;
    panes.Grid.Width = x;
    panes.FillerColumnWidth = x > kGridFixedColumnsWidth ? x - kGridFixedColumnsWidth : 0;

    panes.Tree.Top = frame.ToolbarVisible ? frame.ToolbarHeight : 0;
    panes.Grid.Top = panes.Tree.Top;

    double treeHeight = frame.StatusBarVisible ? frame.ClientHeight - frame.StatusBarHeight : frame.ClientHeight;
    if (frame.ToolbarVisible) treeHeight = treeHeight - frame.ToolbarTop - frame.ToolbarHeight;
    if (treeHeight >= 0) panes.Tree.Height = treeHeight;

    // The grid is 30 twips shorter than the tree; when the tree is under 30, the grid keeps its
    // old height.
    const double gridHeight = panes.Tree.Height - 30;
    if (gridHeight >= 0) panes.Grid.Height = gridHeight;

    panes.Splitter.Top = panes.Tree.Top;
    panes.Splitter.Height = panes.Tree.Height;
}

double SplitterDragLeft(double handleLeft, double mouseX, double windowWidth) {
    const double p = handleLeft + mouseX;
    if (p > windowWidth - kSplitterMargin) return windowWidth - kSplitterMargin;
    if (p < windowWidth / 2) return windowWidth / 2;
    return p;
}

}  // namespace k26
