// The 2-tone dialog: the code grid and its in-cell editors.
#include "core/dtmf_twotone/two_tone_store.h"
#include "core/helpers/strict_number.h"
#include "core/state/data_state.h"
#include "platform/flex_grid.h"
#include "platform/grid_cell_editor.h"
#include "platform/qt_text.h"
#include "platform/text_box.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {

// Returns the cell of whichever editor is editing, the tone editor checked first; a null editor is
// skipped, and an empty cell comes back when neither is open.
GridCell Frm2Tone::OpenCell() const {
    for (const GridCellEditor* e : {toneEditor_, nameEditor_}) {
        if (e && e->IsEditing()) return {e->EditRow(), e->EditCol()};
    }
    return {};
}

void Frm2Tone::MSHFlexGrid1_EnterCell() {
    if (!loadDone_) return;
    FlexGrid* g = MSHFlexGrid1;
    const GridCell cell{g->Row(), g->Col()};
    // Row 0 and column 0 are the grid's fixed headers, so they never open an editor.
    if (cell.Row < 1 || cell.Col < 1) return;
    const bool toneOneEmpty = g->TextMatrix(cell.Row, kTwoToneToneCol1).isEmpty();
    if (EntersToneOneInstead(cell, toneOneEmpty, OpenCell(), IsNumeric(Text1->Text().toStdString()))) {
        // Entering the tone-1 cell opens its editor in turn.
        g->SetCol(kTwoToneToneCol1);
        return;
    }
    // The open editor commits first, because OpenCellEditor overwrites Text1 and editorStart_ with
    // the new cell's values.
    CommitCellEditor();
    OpenCellEditor(cell);
}

void Frm2Tone::MSHFlexGrid1_Click() {
    if (!loadDone_) return;
    MSHFlexGrid1_EnterCell();
}

void Frm2Tone::MSHFlexGrid1_Scroll() {
    // The cell editors have committed and hidden themselves already.
    if (!loadDone_) return;
    CommitCellEditor();
}

void Frm2Tone::CommitCellEditor() {
    toneEditor_->Commit();
    nameEditor_->Commit();
}

// The name column goes through name_ and its own editor; tone columns copy the grid text into
// Text1 and note it in editorStart_, so that Save2ToneCell can skip text that did not change.
void Frm2Tone::OpenCellEditor(GridCell cell) {
    if (cell.Col == kTwoToneNameCol) {
        name_.Show(Edited().Entries[cell.Row].Name);
        nameEditor_->Begin();
        return;
    }
    Text1->SetText(MSHFlexGrid1->TextMatrix(cell.Row, cell.Col));
    editorStart_ = Text1->Text();
    toneEditor_->Begin();
}

void Frm2Tone::Save2ToneCell(int row, int col) {
    // Cells outside the editable rows and columns are ignored.
    if (row < 1 || col < 1 || row >= kTwoToneGridRows || col >= kTwoToneGridCols) return;
    TwoToneEntry& e = Edited().Entries[row];
    if (col == kTwoToneNameCol) {
        if (!name_.Edited()) return;
        MSHFlexGrid1->SetTextMatrix(row, col, Qs(CommitNameCell(e, name_.Bytes())));
        name_.Show(e.Name);
        return;
    }
    const QString text = Text1->Text();
    if (text == editorStart_) return;
    // Updating the start text makes a second commit of the same text do nothing.
    editorStart_ = text;
    const TwoToneCellResult r = CommitToneCell(e, col, text.toStdString());
    MSHFlexGrid1->SetTextMatrix(row, col, Qs(r.Cell));
    // When the commit clears the row, the grid's tone-2 and name cells are blanked to match the
    // entry.
    if (r.ClearsRow) {
        MSHFlexGrid1->SetTextMatrix(row, kTwoToneToneCol2, QString());
        MSHFlexGrid1->SetTextMatrix(row, kTwoToneNameCol, QString());
    }
}

void Frm2Tone::Text1_Enter() {
    FlexGrid* g = MSHFlexGrid1;
    const GridCell at{g->Row(), g->Col()};
    if (at.Col == kTwoToneToneCol1 && Text1->Text().isEmpty()) {
        // Entering the row below commits the empty cell, which empties its row.
        g->SetRow(NextTwoToneRow(at.Row));
        return;
    }
    // Tone 1 first, so that its cell is filled when the next one is entered.
    if (at.Col == kTwoToneToneCol1) CommitCellEditor();
    // SetRow is called only when the row changes, so moving within a row sets just the column.
    const GridCell next = NextTwoToneCell(at);
    if (next.Row != at.Row) g->SetRow(next.Row);
    g->SetCol(next.Col);
}

// Moves to the tone-1 column of the next row.
void Frm2Tone::Text3_Enter() {
    FlexGrid* g = MSHFlexGrid1;
    g->SetRow(NextTwoToneRow(g->Row()));
    g->SetCol(kTwoToneToneCol1);
}

}  // namespace k26
