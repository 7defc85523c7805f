/*
 * Computes the next cell for Enter and whether entering a tone-2 or name cell goes to tone 1
 * instead; each function works only on cell coordinates and the flags passed in.
 */
#include "core/dtmf_twotone/two_tone_grid_rules.h"

namespace k26 {

// Row 32 wraps to row 1, skipping header row 0.
int NextTwoToneRow(int row) { return row >= kTwoToneGridRows - 1 ? 1 : row + 1; }

GridCell NextTwoToneCell(GridCell from) {
    if (from.Col < kTwoToneGridCols - 1) return {from.Row, from.Col + 1};
    return {NextTwoToneRow(from.Row), kTwoToneToneCol1};
}

bool EntersToneOneInstead(GridCell cell, bool toneOneEmpty, GridCell openEditor, bool openEditorNumeric) {
    if (cell.Col != kTwoToneToneCol2 && cell.Col != kTwoToneNameCol) return false;
    if (!toneOneEmpty) return false;
    const bool typedToneOne =
        openEditor.Row == cell.Row && openEditor.Col == kTwoToneToneCol1 && openEditorNumeric;
    return !typedToneOne;
}

}  // namespace k26
