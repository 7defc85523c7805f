// The 2-tone dialog: its controls, their places and the load.
#include "ui/dtmf_twotone/frm_2tone.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "core/dtmf_twotone/two_tone_lists.h"
#include "core/dtmf_twotone/two_tone_store.h"
#include "core/dtmf_twotone/two_tone_tones.h"
#include "core/state/data_state.h"
#include "platform/char_filter.h"
#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/grid_cell_editor.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/ss_tab.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// Places in twips: {left, top, width, height}; the grid and its editors
// stand on the codes tab's page. The other controls are rows of the
// dialog's table (frm_2tone_rows.cpp).
constexpr TwipsPlace kTab = {120, 120, 9375, 4980};
constexpr TwipsPlace kOK = {5880, 5250, 1560, 420};
constexpr TwipsPlace kCancel = {7740, 5250, 1560, 420};
constexpr TwipsPlace kGrid = {120, 120, 4935, 4215};

// The grid: the header row and the number column, then three equal columns
// sharing what is left of the width but 300 twips.
constexpr int kHeaderRowHeight = 500;
constexpr int kNumberColWidth = 500;
int CodeColWidth(int gridWidth) {
    return static_cast<int>(std::lround((gridWidth - kNumberColWidth - 300) / 3.0));
}
const QColor kHeaderTextColor(0, 0, 155);
const QColor kNumberTextColor(0, 0, 255);

// A tone box: digits and a point, six characters.
void SetUpToneBox(TextBox* box) {
    box->SetFilter(CharFilter::Digits() | CharFilter::Chars("."));
    box->SetMaxLength(6);
    box->SetSelectAllOnFocus(true);
}

}  // namespace

Frm2Tone::Frm2Tone(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void Frm2Tone::BuildControls() {
    Picture1 = NewControl<QWidget>(this, QStringLiteral("Picture1"), kTab);
    SSTab1 = NewControl<SSTab>(this, QStringLiteral("SSTab1"), kTab);
    QWidget* codes = SSTab1->AddTab();
    BuildGrid(codes);
    QWidget* decode = SSTab1->AddTab();
    rows_.Build(this, {{{"SSTab1", kCodesTab}, codes}, {{"SSTab1", kDecodeTab}, decode}});
    setFixedSize(size());
    SSTab1->SetTab(kCodesTab);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Combo1", Combo1);
    Check1 = rows_.Get<CheckBox>("Check1");
    rows_.Bind("Label2", Label2);
    rows_.Bind("Combo2", Combo2);
    rows_.Bind("Label3", Label3);
    rows_.Bind("Text2", Text2);
    rows_.OnClick("Combo2", [this](int j) { Combo2_Click(j); });
    for (int k = 0; k < kToneBoxCount; ++k) {
        SetUpToneBox(Text2[k]);
        Text2[k]->SetOnLostFocus([this, k] { Text2_LostFocus(k); });
    }

    const OkCancelButtons buttons =
        AddOkCancel(this, kOK, kCancel, [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
}

void Frm2Tone::BuildGrid(QWidget* page) {
    MSHFlexGrid1 = NewControl<FlexGrid>(page, QStringLiteral("MSHFlexGrid1"), kGrid);
    MSHFlexGrid1->SetRows(kTwoToneGridRows);
    MSHFlexGrid1->SetCols(kTwoToneGridCols);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(1);
    MSHFlexGrid1->SetOnEnterCell([this] { MSHFlexGrid1_EnterCell(); });
    MSHFlexGrid1->SetOnClick([this] { MSHFlexGrid1_Click(); });
    MSHFlexGrid1->SetOnScroll([this] { MSHFlexGrid1_Scroll(); });
    OpenCellEditorsByKeys(MSHFlexGrid1, [this] { MSHFlexGrid1_Click(); });

    Text1 = NewControl<TextBox>(page, QStringLiteral("Text1"));
    SetUpToneBox(Text1);
    Text1->SetOnEnter([this] { Text1_Enter(); });
    Text3 = NewControl<TextBox>(page, QStringLiteral("Text3"));
    Text3->SetFilter(CharFilter::PrintableAscii().Except("\\~"));
    Text3->SetMaxLength(7);
    Text3->SetSelectAllOnFocus(true);
    Text3->SetOnEnter([this] { Text3_Enter(); });
    toneEditor_ = new GridCellEditor(MSHFlexGrid1, Text1);
    name_.Attach(Text3);
    nameEditor_ = new GridCellEditor(MSHFlexGrid1, Text3);
    for (GridCellEditor* editor : {toneEditor_, nameEditor_}) {
        editor->SetOnCommit([this](int row, int col) { Save2ToneCell(row, col); });
    }
}

TwoToneSettings& Frm2Tone::Edited() { return Data().SettingsEditCopy.TwoTone; }

void Frm2Tone::Form_Load() {
    loadDone_ = false;
    toneEditor_->Cancel();
    nameEditor_->Cancel();
    Set2ToneCaptions();
    rows_.Fill();
    Init2ToneGrid();
    Data().SettingsEditCopy = Data().Radio.Settings;
    Show2ToneData();
    loadDone_ = true;
}

void Frm2Tone::Set2ToneCaptions() {
    rows_.Caption();
    SSTab1->SetTabCaption(kCodesTab, OptionText(60043));
    SSTab1->SetTabCaption(kDecodeTab, OptionText(60044));
    const int headers[kTwoToneGridCols] = {60053, 60054, 60055, 60304};
    for (int c = 0; c < kTwoToneGridCols; ++c) MSHFlexGrid1->SetTextMatrix(0, c, OptionText(headers[c]));
    // Not the common OK and Cancel texts.
    CommandOK->setText(OptionText(60024));
    CommandCancel->setText(OptionText(60025));
}

void Frm2Tone::Init2ToneGrid() {
    FlexGrid* g = MSHFlexGrid1;
    g->SetRowHeight(0, kHeaderRowHeight);
    g->SetColWidth(0, kNumberColWidth);
    const int width = CodeColWidth(kGrid.Width);
    for (int c = 1; c < kTwoToneGridCols; ++c) g->SetColWidth(c, width);
    for (int r = 1; r < kTwoToneGridRows; ++r) g->SetTextMatrix(r, 0, QString::number(r - 1));
    for (int c = 0; c < kTwoToneGridCols; ++c) g->SetColAlignment(c, Qt::AlignCenter);
    for (int c = 0; c < kTwoToneGridCols; ++c) g->SetCellForeColor(0, c, kHeaderTextColor);
    for (int r = 1; r < kTwoToneGridRows; ++r) g->SetCellForeColor(r, 0, kNumberTextColor);
}

void Frm2Tone::Show2ToneData() {
    Show2ToneRows();
    TwoToneSettings& s = Edited();
    // The repairs go into the copy and are committed by OK.
    RepairTwoToneSettings(s);
    // The lists by their rows, a value without an item showing the list's
    // fallback; selecting the format runs the format rule.
    rows_.Load(s);
    // The stored format decides, not the item shown for it: a format
    // without an item enables no box.
    EnableToneBoxes(s.DecodeFormat);
    const std::array<std::string, 4> tones = ToneBoxTexts(s);
    for (int k = 0; k < kToneBoxCount; ++k) Text2[k]->SetText(Qs(tones[static_cast<std::size_t>(k)]));
}

void Frm2Tone::Show2ToneRows() {
    const TwoToneSettings& s = Edited();
    for (int k = 1; k <= static_cast<int>(kTwoToneEntryCount); ++k) {
        const std::array<std::string, 3> cells = TwoToneRowCells(s.Entries[k]);
        for (int c = 0; c < 3; ++c) MSHFlexGrid1->SetTextMatrix(k, c + 1, Qs(cells[static_cast<std::size_t>(c)]));
    }
}

void Frm2Tone::EnableToneBoxes(int format) {
    const std::array<bool, 4> used = ToneBoxesOfFormat(format);
    for (int k = 0; k < kToneBoxCount; ++k) Text2[k]->setEnabled(used[static_cast<std::size_t>(k)]);
}

void Frm2Tone::Combo2_Click(int index) {
    if (index == kDecodeFormat) EnableToneBoxes(Combo2[kDecodeFormat]->ListIndex());
}

void Frm2Tone::Text2_LostFocus(int index) {
    Text2[index]->SetText(Qs(ToneBoxLeaveText(Text2[index]->Text().toStdString())));
}

}  // namespace k26
