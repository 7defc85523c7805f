// The 2-tone dialog: its controls, their places and the load.
#include "ui/dtmf_twotone/frm_2tone.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "core/data_state.h"
#include "core/lang_text.h"
#include "core/two_tone_lists.h"
#include "core/two_tone_store.h"
#include "core/two_tone_tones.h"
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

namespace k26 {
namespace {

QString Opt(int id) { return Qs(GetOptionText(id)); }

// Places in twips: {left, top, width, height}; the controls of the tabs are
// placed on their tab's page. Labels are placed against their controls at
// load, 100 twips to their left.
constexpr TwipsPlace kClient = {0, 0, 9615, 5790};
constexpr TwipsPlace kTab = {120, 120, 9375, 4980};
constexpr TwipsPlace kOK = {5880, 5250, 1560, 420};
constexpr TwipsPlace kCancel = {7740, 5250, 1560, 420};
constexpr TwipsPlace kGrid = {120, 120, 4935, 4215};
constexpr TwipsPlace kTimeListPlaces[Frm2Tone::kTimeListCount] = {
    {7440, 240, 1680, 330}, {7440, 720, 1680, 330}, {7440, 1200, 1680, 330},
    {7440, 1680, 1680, 330}, {7440, 2160, 1680, 330},
};
constexpr TwipsPlace kCheck1 = {5520, 2760, 3600, 330};
constexpr TwipsPlace kDecodeListPlaces[Frm2Tone::kDecodeListCount] = {
    {3240, 360, 1800, 330}, {3240, 840, 1800, 330},
};
constexpr TwipsPlace kToneBoxPlaces[Frm2Tone::kToneBoxCount] = {
    {3240, 1560, 1800, 330}, {3240, 2040, 1800, 330}, {3240, 2520, 1800, 330}, {3240, 3000, 1800, 330},
};
constexpr int kLabelGap = 100;  // between a label's right edge and its control

// The grid: the header row and the number column, then three equal columns
// sharing what is left of the width but 300 twips.
constexpr int kHeaderRowHeight = 500;
constexpr int kNumberColWidth = 500;
int CodeColWidth(int gridWidth) {
    return static_cast<int>(std::lround((gridWidth - kNumberColWidth - 300) / 3.0));
}
const QColor kHeaderTextColor(0, 0, 155);
const QColor kNumberTextColor(0, 0, 255);

// A label beside its control: level with it, its right edge the gap to its
// left, sized to its caption.
void PlaceLabel(QLabel* label, const QWidget* control) {
    label->move(label->x(), control->y() + TwipsToPixelsY(30));
    PlaceLabelLeftOf(label, control, kLabelGap);
}

TextBox* ToneTextBox(QWidget* parent, const QString& name, int maxLength) {
    auto* box = NewControl<TextBox>(parent, name);
    box->SetFilter(CharFilter::Digits() | CharFilter::Chars("."));
    box->SetMaxLength(maxLength);
    box->SetSelectAllOnFocus(true);
    return box;
}

}  // namespace

Frm2Tone::Frm2Tone(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void Frm2Tone::BuildControls() {
    setObjectName(QStringLiteral("Frm2Tone"));
    SetClientSizeTwips(kClient.Width, kClient.Height);
    setFixedSize(size());

    Picture1 = NewControl<QWidget>(this, QStringLiteral("Picture1"), kTab);
    SSTab1 = NewControl<SSTab>(this, QStringLiteral("SSTab1"), kTab);
    BuildCodesTab(SSTab1->AddTab());
    BuildDecodeTab(SSTab1->AddTab());
    SSTab1->SetTab(kCodesTab);

    const OkCancelButtons buttons =
        AddOkCancel(this, kOK, kCancel, [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
}

void Frm2Tone::BuildCodesTab(QWidget* page) {
    MSHFlexGrid1 = NewControl<FlexGrid>(page, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->SetRows(kTwoToneGridRows);
    MSHFlexGrid1->SetCols(kTwoToneGridCols);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(1);
    PlaceTwips(MSHFlexGrid1, kGrid);
    MSHFlexGrid1->SetOnEnterCell([this] { MSHFlexGrid1_EnterCell(); });
    MSHFlexGrid1->SetOnClick([this] { MSHFlexGrid1_Click(); });
    MSHFlexGrid1->SetOnScroll([this] { MSHFlexGrid1_Scroll(); });
    OpenCellEditorsByKeys(MSHFlexGrid1, [this] { MSHFlexGrid1_Click(); });

    Text1 = ToneTextBox(page, QStringLiteral("Text1"), 6);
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

    for (int i = 0; i < kTimeListCount; ++i) {
        Label1[i] = NewControl<QLabel>(page, QStringLiteral("Label1_%1").arg(i));
        Combo1[i] = NewControl<ListBox>(page, QStringLiteral("Combo1_%1").arg(i), kTimeListPlaces[i]);
    }
    Check1 = NewControl<CheckBox>(page, QStringLiteral("Check1"), kCheck1);
}

void Frm2Tone::BuildDecodeTab(QWidget* page) {
    for (int j = 0; j < kDecodeListCount; ++j) {
        Label2[j] = NewControl<QLabel>(page, QStringLiteral("Label2_%1").arg(j));
        Combo2[j] = NewControl<ListBox>(page, QStringLiteral("Combo2_%1").arg(j), kDecodeListPlaces[j]);
        Combo2[j]->SetOnClick([this, j] { Combo2_Click(j); });
    }
    for (int k = 0; k < kToneBoxCount; ++k) {
        Label3[k] = NewControl<QLabel>(page, QStringLiteral("Label3_%1").arg(k));
        Text2[k] = ToneTextBox(page, QStringLiteral("Text2_%1").arg(k), 6);
        PlaceTwips(Text2[k], kToneBoxPlaces[k]);
        Text2[k]->SetOnLostFocus([this, k] { Text2_LostFocus(k); });
    }
}

TwoToneSettings& Frm2Tone::Edited() { return Data().SettingsEditCopy.TwoTone; }

void Frm2Tone::Form_Load() {
    loadDone_ = false;
    toneEditor_->Cancel();
    nameEditor_->Cancel();
    Set2ToneCaptions();
    Fill2ToneLists();
    Init2ToneGrid();
    Data().SettingsEditCopy = Data().Radio.Settings;
    Show2ToneData();
    loadDone_ = true;
}

void Frm2Tone::Set2ToneCaptions() {
    SSTab1->SetTabCaption(kCodesTab, Opt(60043));
    SSTab1->SetTabCaption(kDecodeTab, Opt(60044));
    for (int i = 0; i < kTimeListCount - 1; ++i) Label1[i]->setText(Opt(60045 + i));
    Label1[kTime4]->setText(Opt(60307));
    Check1->setText(Opt(60312));
    Label2[kDecodeFormat]->setText(Opt(60049));
    Label2[kDecodeResponse]->setText(Opt(60050));
    setWindowTitle(Opt(60051));
    const int headers[kTwoToneGridCols] = {60053, 60054, 60055, 60304};
    for (int c = 0; c < kTwoToneGridCols; ++c) MSHFlexGrid1->SetTextMatrix(0, c, Opt(headers[c]));
    CommandOK->setText(Opt(60024));
    CommandCancel->setText(Opt(60025));
    for (int k = 0; k < kToneBoxCount; ++k) Label3[k]->setText(QChar(u'A' + k) + Opt(60056));
    Combo2[kDecodeResponse]->SetItems(TwoToneResponseItems());

    for (int i = 0; i < kTimeListCount; ++i) PlaceLabel(Label1[i], Combo1[i]);
    for (int j = 0; j < kDecodeListCount; ++j) PlaceLabel(Label2[j], Combo2[j]);
    for (int k = 0; k < kToneBoxCount; ++k) PlaceLabel(Label3[k], Text2[k]);
}

void Frm2Tone::Fill2ToneLists() {
    const ListItems times = TwoToneTimeItems();
    for (int i : {kTime0, kTime1, kTime2}) Combo1[i]->SetItems(times);
    Combo1[kTime3]->SetItems(TwoToneGapItems());
    Combo1[kTime4]->SetItems(TwoToneResetTimeItems());
    Combo2[kDecodeFormat]->SetItems(TwoToneFormatItems());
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
    // Selecting the format runs the format rule.
    Combo2[kDecodeFormat]->SetListIndex(IndexOrFallback(s.DecodeFormat, kTwoToneFormatCount, 0));
    Combo2[kDecodeResponse]->SetListIndex(
        IndexOrFallback(s.DecodeResponse, Combo2[kDecodeResponse]->ListCount(), 0));
    const int times = Combo1[kTime0]->ListCount();
    Combo1[kTime0]->SetListIndex(IndexOrFallback(s.Time0 - kTwoToneTimeOffset, times, 0));
    Combo1[kTime1]->SetListIndex(IndexOrFallback(s.Time1 - kTwoToneTimeOffset, times, 0));
    Combo1[kTime2]->SetListIndex(IndexOrFallback(s.Time2 - kTwoToneTimeOffset, times, kTime2FallbackIndex));
    Combo1[kTime3]->SetListIndex(IndexOrFallback(s.Time3, Combo1[kTime3]->ListCount(), kTime3FallbackIndex));
    Combo1[kTime4]->SetListIndex(IndexOrFallback(s.Time4, Combo1[kTime4]->ListCount(), 0));
    // The repairs go into the copy and are committed by OK.
    RepairTwoToneSettings(s);
    Check1->SetValue(s.SideTone);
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
