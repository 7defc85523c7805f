#pragma once
// Tool tips as a user meets them: the mouse resting on a grid cell, and the
// tip gone again before the next look.
#include <QString>

namespace k26 {
class FlexGrid;
}

namespace k26::test {

// Closes every tip at once (hiding one lets it fade out first, so the next
// look could still see it).
void CloseToolTips();

// The tool tip the grid shows when the mouse rests on cell (row, col); empty
// when it shows none. Any tip shown before is closed first.
QString ToolTipOver(const FlexGrid& grid, int row, int col);

}  // namespace k26::test
