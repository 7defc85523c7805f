#pragma once
// The layout of the main window's two panes, in twips: the channel grid on
// the left, the navigation tree on the right, the splitter handle in the gap
// between them. Free of widgets so that the rules can be checked as numbers.
namespace k26 {

// The panes' gap, the margin a splitter position keeps from either edge, and
// the width of the grid's fixed columns (the filler column takes the rest).
inline constexpr double kPaneGap = 40;
inline constexpr double kSplitterMargin = 30;
inline constexpr double kGridFixedColumnsWidth = 12148;
// Smallest window size, either way.
inline constexpr double kMinWindowSize = 3000;
// The tree's width when the window first lays out.
inline constexpr double kInitialTreeWidth = 2370;

struct TwipsBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const TwipsBox&) const = default;
};

// The window around the panes.
struct PaneFrame {
    double Width = 0;         // W: the window's width
    double ClientHeight = 0;  // H: the height of its client area
    bool ToolbarVisible = true;
    double ToolbarTop = 0;
    double ToolbarHeight = 0;
    bool StatusBarVisible = true;
    double StatusBarHeight = 0;
};

struct PaneGeometry {
    TwipsBox Tree{0, 0, kInitialTreeWidth, 0};
    TwipsBox Grid;
    TwipsBox Splitter{0, 0, kPaneGap, 0};
    double FillerColumnWidth = 0;
    bool operator==(const PaneGeometry&) const = default;
};

// Lays out grid, splitter and tree for the wanted splitter position `x` (the
// left edge of the gap, from the window's left edge). `windowResized`: the
// tree keeps its width and the grid takes the whole change. Each step that
// would give a negative width or height is skipped and the rest go on, so
// a size that cannot be set keeps its previous value.
void SizeControls(PaneGeometry& panes, double x, bool windowResized, const PaneFrame& frame);

// Where the drag bar goes for a mouse at `mouseX` relative to the handle at
// `handleLeft`: between the window's middle and 30 short of its right edge.
double SplitterDragLeft(double handleLeft, double mouseX, double windowWidth);

}  // namespace k26
