#pragma once
// Where the code grid of the 2-tone dialog moves its current cell, without
// windows. Rows 1 to 32 hold the codes; columns 1 and 2 the tones, 3 the
// name.
namespace k26 {

inline constexpr int kTwoToneGridRows = 33;  // the header row and 32 codes
inline constexpr int kTwoToneGridCols = 4;   // the code number, two tones, the name
inline constexpr int kTwoToneToneCol1 = 1;
inline constexpr int kTwoToneToneCol2 = 2;
inline constexpr int kTwoToneNameCol = 3;

struct GridCell {
    int Row = 0;
    int Col = 0;
    bool operator==(const GridCell&) const = default;
};

// The row below, the last row wrapping to row 1.
int NextTwoToneRow(int row);

// Enter in the tone editor on a filled cell: one column to the right; from
// the last column the first column of the row below.
GridCell NextTwoToneCell(GridCell from);

// Whether entering `cell` opens the tone-1 editor of its row instead: a
// tone-2 or name cell of a row whose tone 1 is empty, unless the tone-1
// editor of that same row is open with a number in it (which the entering
// commits first).
bool EntersToneOneInstead(GridCell cell, bool toneOneEmpty, GridCell openEditor, bool openEditorNumeric);

}  // namespace k26
