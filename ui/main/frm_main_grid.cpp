// The channel grid of the main window: layout, full rebuild, one-row
// refresh, opening a channel and the Ctrl keys of the channel clipboard.
#include <QColor>

#include "core/channels/channel_table.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "platform/qt_text.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/vb_keys.h"
#include "ui/common/editor_registry.h"
#include "ui/main/frm_main.h"

namespace k26 {
namespace {

const QColor kGridText(0, 0, 128);
const QColor kGridFixedBack(192, 255, 255);
const QColor kHeaderText(0, 0, 155);
const QColor kLabelText(0, 0, 255);
// Rows are painted in pairs from row 1: the odd row of each pair gets kBandOdd and the even row
// gets kBandEven.
const QColor kBandOdd(255, 250, 250);
const QColor kBandEven(250, 250, 255);

// The used slots of the working table, never more than the table holds
// (a damaged count must not lead past its end).
int UsedSlotCount() {
    const int n = Data().Radio.ChannelCount;
    // Clamps the count into 0..kChannelTableSize. A count of -1 gives 0, and a count above the
    // table size gives the table size, so loops indexing Data().Channels stay inside the table.
    return n < 0 ? 0 : (n > static_cast<int>(kChannelTableSize) ? static_cast<int>(kChannelTableSize) : n);
}

}  // namespace

void FrmMain::BuildGrid() {
    // Row r below the header shows the channel with id r. Both ShowListByData and the double click
    // rely on that.
    MSFlexGrid1 = new FlexGrid(client);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->SetRows(kGridRows);
    MSFlexGrid1->SetCols(kGridCols);
    MSFlexGrid1->SetFixedRows(1);
    MSFlexGrid1->SetFixedCols(1);
    MSFlexGrid1->SetDefaultColWidth(1200);
    MSFlexGrid1->SetForeColor(kGridText);
    MSFlexGrid1->SetBackColorFixed(kGridFixedBack);
    MSFlexGrid1->SetBackColorBkg(kGridFixedBack);
    // Ctrl+X and Ctrl+C act on the current row: a click on a row's number
    // makes it current, and the current row shows.
    MSFlexGrid1->SetRowHeaderSelects(true);
    MSFlexGrid1->SetHighlightCurrentRow(true);
    MSFlexGrid1->SetOnDblClick([this] { MSFlexGrid1_DblClick(); });
    MSFlexGrid1->SetOnKeyPress([this](int keyAscii) {
        // Enter (ASCII 13) opens the editor of the current cell, just as a double click does.
        if (keyAscii == 13) MSFlexGrid1_DblClick();
    });
    MSFlexGrid1->SetOnKeyDown([this](int keyCode, int shift) { MSFlexGrid1_KeyDown(keyCode, shift); });
}

void FrmMain::FillLookupLists() {
    // These hidden combos only hold the tone lists. Lookups reads their item texts back when rows
    // are formatted.
    ComboCTCSS->Clear();
    ComboCTCSS->SetItems(ToQt(CtcssListTexts()));
    ComboDCS->Clear();
    ComboDCS->SetItems(ToQt(DcsListTexts()));
    ComboCTCSS->hide();
    ComboDCS->hide();
}

void FrmMain::FormatGrid() {
    MSFlexGrid1->SetRowHeight(0, 500);
    for (int c = 0; c < kGridCols; ++c) MSFlexGrid1->SetColAlignment(c, Qt::AlignCenter);
    MSFlexGrid1->SetColWidth(0, 600);
    const int widths[] = {1500, 0, 1200, 1400, 1400};
    // widths[i] goes to column 5 + i, so column 6 gets width 0 and does not show. Columns 1 to 4
    // keep the default width of 1200.
    for (int i = 0; i < 5; ++i) MSFlexGrid1->SetColWidth(5 + i, widths[i]);
}

GridLookups FrmMain::Lookups() const {
    // The lists are whatever the three combos hold at the call, so FillLookupLists and
    // LoadShowList must have filled them first. An empty combo gives an empty list.
    return GridLookups{FromQt(ComboCTCSS->Items()), FromQt(ComboDCS->Items()), FromQt(Combo1->Items())};
}

void FrmMain::LoadShowList() {
    for (int c = 0; c < kGridCols; ++c) MSFlexGrid1->SetTextMatrix(0, c, QString::fromStdString(GridHeaderText(c)));
    Combo1->Clear();
    Combo1->SetItems(ToQt(StepListTexts()));
}

void FrmMain::InitShowListContent() {
    FlexGrid* g = MSFlexGrid1;
    g->Clear();
    for (int c = 0; c < kGridCols; ++c) g->SetCellForeColor(0, c, kHeaderText);
    for (int r = 1; r < kGridRows; ++r) g->SetCellForeColor(r, 0, kLabelText);
    // Each pass paints rows m - 1 and m: m = 2 paints rows 1 and 2, m = 4 paints rows 3 and 4.
    // Column 0 is never banded.
    for (int m = 2; m < kGridRows; m += 2) {
        for (int c = 1; c < kGridCols; ++c) {
            g->SetCellBackColor(m - 1, c, kBandOdd);
            g->SetCellBackColor(m, c, kBandEven);
        }
    }
    // The header texts are written again after the Clear, before the row labels.
    LoadShowList();
    for (int r = 1; r < kGridRows; ++r) g->SetTextMatrix(r, 0, QString::fromStdString(GridRowLabel(r)));
}

void FrmMain::ShowListByData() {
    const ProgramState& p = Program();
    setWindowTitle(QString::fromStdString(MainCaption(p.ProductName, p.BandInfoText, p.CurrentFileName)));
    InitShowListContent();
    const GridLookups lists = Lookups();
    const int n = UsedSlotCount();
    for (int s = 0; s < n; ++s) {
        // Each record goes to the row of its own id, not of its slot. Rows that no record names
        // keep what InitShowListContent left in them.
        const ChannelRecord ch = Data().Channels[static_cast<std::size_t>(s)];
        // A record whose id has no row is not shown: it must not write over
        // the header or the labels.
        if (!IsGridChannelRow(ch.Id)) continue;
        const auto cells = ChannelRowTexts(ch, lists, GridRefresh::Full);
        for (int c = 0; c < 10; ++c)
            MSFlexGrid1->SetTextMatrix(ch.Id, c + 1, QString::fromStdString(cells[static_cast<std::size_t>(c)]));
    }
}

void FrmMain::ReShowGrid(int row) { ReShowGrid(0, row, 0); }

void FrmMain::ReShowGrid(int rIndex, int rRow, int /*rCol*/) {
    // Only index 0 and a channel row are handled. The column is ignored, and the whole row,
    // columns 1 to 10, is rewritten.
    if (rIndex != 0 || !IsGridChannelRow(rRow)) return;
    const int n = UsedSlotCount();
    for (int s = 0; s < n; ++s) {
        const ChannelRecord ch = Data().Channels[static_cast<std::size_t>(s)];
        // The first slot whose id equals the row wins. Its texts fill columns 1 to 10, and the
        // method returns.
        if (ch.Id != rRow) continue;
        const auto cells = ChannelRowTexts(ch, Lookups(), GridRefresh::OneRow);
        for (int c = 0; c < 10; ++c)
            MSFlexGrid1->SetTextMatrix(rRow, c + 1, QString::fromStdString(cells[static_cast<std::size_t>(c)]));
        return;
    }
    // No used slot has this id, so the row's ten data cells are emptied.
    for (int c = 1; c <= 10; ++c) MSFlexGrid1->SetTextMatrix(rRow, c, QString());
}

void FrmMain::MSFlexGrid1_DblClick() {
    const int row = MSFlexGrid1->Row();
    const int col = MSFlexGrid1->Col();
    if (!(row > 0 && col > 0)) return;
    ProgramState& p = Program();
    p.SelectedGridRow = static_cast<std::int16_t>(row);
    selectedGridCol_ = col;
    // The row number serves as the channel id, matching where ShowListByData writes each record.
    p.EditedChannelId = static_cast<std::int16_t>(row);
    OpenEditorStartedBy(EditorStart::CurrentChannel, this);
}

void FrmMain::MSFlexGrid1_KeyDown(int keyCode, int shift) {
    // This runs before the Ctrl filter below: pressing the Ctrl key itself (code 17) with the Ctrl
    // mask reveals the feature menus.
    if (keyCode == 17 && shift == kCtrlMask) RevealFeatureMenus();
    const int row = MSFlexGrid1->Row();
    const int id = row;
    if (shift != kCtrlMask) return;
    // Row 0 is the header: no channel to copy, cut or paste there.
    const bool channelRow = IsGridChannelRow(id);
    switch (keyCode) {
        case 'C':
            if (!channelRow) break;
            // Copy and cut raise GridCopyFlags[0], which Ctrl+V requires, so a paste does nothing
            // until something has been copied or cut.
            Program().GridCopyFlags[0] = true;
            CopyChannel(kChannelGrid, id);
            break;
        case 'X':
            if (!channelRow) break;
            Program().GridCopyFlags[0] = true;
            CutChannel(kChannelGrid, id);
            // The cut changes the record, so that row is redrawn from the data.
            ReShowGrid(0, row, 1);
            break;
        case 'V':
            if (channelRow && Program().GridCopyFlags[0]) {
                PasteChannel(kChannelGrid, id);
                ReShowGrid(0, row, 1);
            }
            break;
        default: break;
    }
    // This runs after every Ctrl key that gets this far, including unmatched keys and the header
    // row.
    FixChannelRefs();
}

}  // namespace k26
