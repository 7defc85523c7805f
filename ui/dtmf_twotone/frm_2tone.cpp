// The 2-tone dialog: its controls, their places and the load.
#include "ui/dtmf_twotone/frm_2tone.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <cmath>

#include "core/data_state.h"
#include "core/lang_text.h"
#include "core/two_tone_lists.h"
#include "core/two_tone_store.h"
#include "core/two_tone_tones.h"
#include "platform/char_filter.h"
#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/ss_tab.h"
#include "platform/text_box.h"
#include "platform/twips.h"

namespace k26 {
namespace {

QString Qs(const std::string& utf8) { return QString::fromStdString(utf8); }
QString Opt(int id) { return Qs(GetOptionText(id)); }

QStringList ToQt(const ListItems& items) {
    QStringList out;
    for (const auto& s : items) out.push_back(Qs(s));
    return out;
}

// Places in twips: {left, top, width, height}; the controls of the tabs are
// placed on their tab's page.
constexpr TwipsRect kClient = {0, 0, 9615, 5790};
constexpr TwipsRect kTab = {120, 120, 9375, 4980};
constexpr TwipsRect kOK = {5880, 5250, 1560, 420};
constexpr TwipsRect kCancel = {7740, 5250, 1560, 420};
constexpr TwipsRect kGrid = {120, 120, 4935, 4215};
constexpr int kListHeight = 330;
constexpr int kTimeListLeft = 7440;
constexpr int kTimeListWidth = 1680;
constexpr int kTimeListTops[Frm2Tone::kTimeListCount] = {240, 720, 1200, 1680, 2160};
constexpr TwipsRect kCheck1 = {5520, 2760, 3600, kListHeight};
constexpr int kDecodeLeft = 3240;
constexpr int kDecodeWidth = 1800;
constexpr int kDecodeListTops[Frm2Tone::kDecodeListCount] = {360, 840};
constexpr int kToneBoxTops[Frm2Tone::kToneBoxCount] = {1560, 2040, 2520, 3000};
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

void Place(QWidget* w, const TwipsRect& r) { SetGeometryTwips(w, r.Left, r.Top, r.Width, r.Height); }

TextBox* ToneTextBox(QWidget* parent, const QString& name, int maxLength) {
    auto* box = new TextBox(parent);
    box->setObjectName(name);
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

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Place(Picture1, kTab);
    SSTab1 = new SSTab(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Place(SSTab1, kTab);
    BuildCodesTab(SSTab1->AddTab());
    BuildDecodeTab(SSTab1->AddTab());
    SSTab1->SetTab(kCodesTab);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    Place(CommandOK, kOK);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    Place(CommandCancel, kCancel);
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    DisableAutoDefault(this);
}

void Frm2Tone::BuildCodesTab(QWidget* page) {
    MSHFlexGrid1 = new FlexGrid(page);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->SetRows(kTwoToneGridRows);
    MSHFlexGrid1->SetCols(kTwoToneGridCols);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(1);
    Place(MSHFlexGrid1, kGrid);
    MSHFlexGrid1->SetOnEnterCell([this] { MSHFlexGrid1_EnterCell(); });
    MSHFlexGrid1->SetOnClick([this] { MSHFlexGrid1_Click(); });
    MSHFlexGrid1->SetOnScroll([this] { MSHFlexGrid1_Scroll(); });
    MSHFlexGrid1->installEventFilter(this);

    Text1 = ToneTextBox(page, QStringLiteral("Text1"), 6);
    Text1->SetOnEnter([this] { Text1_Enter(); });
    Text3 = new TextBox(page);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->SetFilter(CharFilter::PrintableAscii().Except("\\~"));
    Text3->SetMaxLength(7);
    Text3->SetSelectAllOnFocus(true);
    Text3->SetOnEnter([this] { Text3_Enter(); });

    for (int i = 0; i < kTimeListCount; ++i) {
        Label1[i] = new QLabel(page);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Combo1[i] = new ListBox(page);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        SetGeometryTwips(Combo1[i], kTimeListLeft, kTimeListTops[i], kTimeListWidth, kListHeight);
        SetGeometryTwips(Label1[i], kTimeListLeft - 1200, kTimeListTops[i] + 30, 1100, kListHeight - 60);
    }
    Check1 = new CheckBox(page);
    Check1->setObjectName(QStringLiteral("Check1"));
    Place(Check1, kCheck1);
}

void Frm2Tone::BuildDecodeTab(QWidget* page) {
    for (int j = 0; j < kDecodeListCount; ++j) {
        Label2[j] = new QLabel(page);
        Label2[j]->setObjectName(QStringLiteral("Label2_%1").arg(j));
        Combo2[j] = new ListBox(page);
        Combo2[j]->setObjectName(QStringLiteral("Combo2_%1").arg(j));
        SetGeometryTwips(Combo2[j], kDecodeLeft, kDecodeListTops[j], kDecodeWidth, kListHeight);
        SetGeometryTwips(Label2[j], kDecodeLeft - 1200, kDecodeListTops[j] + 30, 1100, kListHeight - 60);
        Combo2[j]->SetOnClick([this, j] { Combo2_Click(j); });
    }
    for (int k = 0; k < kToneBoxCount; ++k) {
        Label3[k] = new QLabel(page);
        Label3[k]->setObjectName(QStringLiteral("Label3_%1").arg(k));
        Text2[k] = ToneTextBox(page, QStringLiteral("Text2_%1").arg(k), 6);
        SetGeometryTwips(Text2[k], kDecodeLeft, kToneBoxTops[k], kDecodeWidth, kListHeight);
        SetGeometryTwips(Label3[k], kDecodeLeft - 1200, kToneBoxTops[k] + 30, 1100, kListHeight - 60);
        Text2[k]->SetOnLostFocus([this, k] { Text2_LostFocus(k); });
    }
}

TwoToneSettings& Frm2Tone::Edited() { return Data().SettingsEditCopy.TwoTone; }

void Frm2Tone::Form_Load() {
    cur_ = {};
    loadDone_ = false;
    Text1->hide();
    Text3->hide();
    Set2ToneCaptions();
    Fill2ToneLists();
    Init2ToneGrid();
    loaded_ = Data().Radio.Settings.TwoTone;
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
    Combo2[kDecodeResponse]->SetItems(ToQt(TwoToneResponseItems()));

    for (int i = 0; i < kTimeListCount; ++i) PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
    for (int j = 0; j < kDecodeListCount; ++j) PlaceLabelLeftOf(Label2[j], Combo2[j], kLabelGap);
    for (int k = 0; k < kToneBoxCount; ++k) PlaceLabelLeftOf(Label3[k], Text2[k], kLabelGap);
}

void Frm2Tone::Fill2ToneLists() {
    const QStringList times = ToQt(TwoToneTimeItems());
    for (int i : {kTime0, kTime1, kTime2}) Combo1[i]->SetItems(times);
    Combo1[kTime3]->SetItems(ToQt(TwoToneGapItems()));
    Combo1[kTime4]->SetItems(ToQt(TwoToneResetTimeItems()));
    Combo2[kDecodeFormat]->SetItems(ToQt(TwoToneFormatItems()));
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
