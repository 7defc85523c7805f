// The channel editor's controls: creation, input rules, positions in twips
// and the tab order.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/char_filter.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/dialog_kit.h"

namespace k26 {
namespace {

constexpr int kClientWidth = 7695;
constexpr int kClientHeight = 5490;
constexpr int kLeftColumn = 2160;
constexpr int kMiddleColumn = 3600;
constexpr int kListHeight = 345;
constexpr int kBoxHeight = 270;
constexpr int kCheckHeight = 255;
// Controls that are never shown lie below the visible area.
constexpr int kHiddenTop = 6000;

// Frequency and offset boxes hold at most 9 characters.
constexpr int kFrequencyLength = 9;
constexpr int kPttIdCodeLength = 5;

}  // namespace

void FrmCHEdit::BuildControls() {
    setObjectName("FrmCHEdit");
    SetClientSizeTwips(kClientWidth, kClientHeight);

    for (auto& label : Label1) label = new QLabel(this);
    for (auto& label : Label2) label = new QLabel(this);
    Label3 = new QLabel(this);
    for (auto& box : Text1) box = new TextBox(this);
    Text2 = new TextBox(this);
    for (auto& list : Combo1) list = new ListBox(this);
    Combo2 = new ListBox(this);
    for (auto& list : Combo3) list = new ListBox(this);
    for (auto& list : Combo4) list = new ListBox(this);
    Check1 = new CheckBox(this);
    for (auto& box : Check2) box = new CheckBox(this);
    Check3 = new CheckBox(this);
    Frame1 = new QGroupBox(this);
    for (auto& box : Check4) box = new CheckBox(Frame1);
    Check5 = new CheckBox(this);
    Check6 = new CheckBox(this);
    Check7 = new CheckBox(this);
    const OkCancelButtons buttons = AddOkCancel(this, {4560, 4680, 1095, 375}, {6000, 4680, 1095, 375},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;

    // Input rules of the boxes. Every box refuses the clipboard keys and
    // every character outside ASCII, sends Enter on as Tab and selects its
    // whole text when it gets the focus.
    const CharFilter frequency = CharFilter::Digits() | CharFilter::Chars(".");
    for (int i : {kRxBox, kOffsetBox}) {
        Text1[i]->SetFilter(frequency);
        Text1[i]->SetMaxLength(kFrequencyLength);
    }
    // A name takes printable ASCII except "\" and "~", one character a box;
    // the focus walks on to the next box after each one. The last box of
    // the row keeps it: a further character must not land in the list that
    // follows.
    for (int i = kNameBox; i <= kUnusedBox; ++i) {
        Text1[i]->SetFilter(CharFilter::PrintableAscii().Except("\\~"));
        Text1[i]->SetMaxLength(1);
        Text1[i]->SetTabAfterChar(i != kNameBox + kNameBoxes - 1);
    }
    // The Tx box takes any printable character; what is not a number is
    // caught when the channel is stored.
    Text1[kTxBox]->SetFilter(CharFilter::PrintableAscii());
    Text1[kTxBox]->SetMaxLength(kFrequencyLength);
    Text2->SetFilter(CharFilter::Digits());
    Text2->SetMaxLength(kPttIdCodeLength);
    for (TextBox* box : Text1) box->SetSelectAllOnFocus(true);
    Text2->SetSelectAllOnFocus(true);

    // Combo3(0)/(1) hold the CTCSS tones from the start; every other list
    // is filled by the load.
    PlaceControls();
    SetTabOrder();
}

void FrmCHEdit::PlaceControls() {
    // Visible rows of the left column.
    SetGeometryTwips(Text1[kRxBox], kLeftColumn, 240, 1455, kBoxHeight);
    SetGeometryTwips(Text1[kTxBox], kLeftColumn, 600, 1455, kBoxHeight);
    for (int k = 0; k < kNameBoxes; ++k) SetGeometryTwips(Text1[kNameBox + k], kLeftColumn + 240 * k, 1080, 255, kBoxHeight);
    SetGeometryTwips(Combo1[kStepList], kLeftColumn, 1440, 1455, kListHeight);
    SetGeometryTwips(Combo1[kBandwidthList], kLeftColumn, 1800, 1455, kListHeight);
    SetGeometryTwips(Combo1[kPowerList], kLeftColumn, 2160, 1455, kListHeight);
    SetGeometryTwips(Combo1[kRxToneTypeList], kLeftColumn, 2520, 1455, kListHeight);
    SetGeometryTwips(Combo1[kTxToneTypeList], kLeftColumn, 2880, 1455, kListHeight);
    SetGeometryTwips(Combo1[kKindList], kLeftColumn, 3240, 1455, kListHeight);
    SetGeometryTwips(Combo1[kSquelchList], kLeftColumn, 3600, 2895, kListHeight);
    SetGeometryTwips(Combo1[kDtmfPttIdList], kLeftColumn, 3960, 1935, kListHeight);
    SetGeometryTwips(Combo1[kFiveTonePttIdList], kLeftColumn, 4320, 1935, kListHeight);
    SetGeometryTwips(Combo1[kScramblerList], kLeftColumn, 4680, 1935, kListHeight);
    SetGeometryTwips(Combo1[kBusyLockList], kLeftColumn, 5040, 1935, kListHeight);

    // The middle column: the tone and code lists. Their alternates start
    // below the visible area; the load moves them onto these places.
    SetGeometryTwips(Combo3[kRxCtcssList], kMiddleColumn, 2520, 1095, kListHeight);
    SetGeometryTwips(Combo3[kTxCtcssList], kMiddleColumn, 2880, 1095, kListHeight);
    SetGeometryTwips(Combo4[kDtmfCodeList], kMiddleColumn, 3240, 1095, kListHeight);
    SetGeometryTwips(Combo3[kRxDcsList], kMiddleColumn, kHiddenTop, 1095, kListHeight);
    SetGeometryTwips(Combo3[kTxDcsList], kMiddleColumn, kHiddenTop + 400, 1095, kListHeight);
    SetGeometryTwips(Combo4[kTwoToneCodeList], kMiddleColumn, kHiddenTop + 800, 1095, kListHeight);
    SetGeometryTwips(Combo4[kFiveToneCodeList], kMiddleColumn, kHiddenTop + 1200, 1095, kListHeight);

    // The right side.
    SetGeometryTwips(Check1, 5040, 600, 2535, kCheckHeight);
    SetGeometryTwips(Check5, 5040, 960, 2535, kCheckHeight);
    SetGeometryTwips(Check6, 5040, 1320, 2535, kCheckHeight);
    SetGeometryTwips(Frame1, 4920, 1560, 2175, 975);
    SetGeometryTwips(Check4[kReverseBox], 120, 240, 1935, kCheckHeight);
    SetGeometryTwips(Check4[kTalkaroundBox], 120, 600, 1935, kCheckHeight);
    SetGeometryTwips(Check2[kRxSide], 4800, 2580, 2775, kCheckHeight);
    SetGeometryTwips(Check2[kTxSide], 4800, 2940, 2775, kCheckHeight);

    // Never shown: they carry values between showing and storing a channel.
    SetGeometryTwips(Text1[kOffsetBox], kLeftColumn, kHiddenTop, 1455, kBoxHeight);
    SetGeometryTwips(Combo2, kLeftColumn, kHiddenTop + 400, 1455, kListHeight);
    SetGeometryTwips(Combo1[kUnusedList3], kLeftColumn, kHiddenTop + 800, 1455, kListHeight);
    SetGeometryTwips(Combo1[kSquelchFullList], kLeftColumn, kHiddenTop + 1200, 2895, kListHeight);
    SetGeometryTwips(Combo1[kExtraDisplayList], kLeftColumn, kHiddenTop + 1600, 1935, kListHeight);
    SetGeometryTwips(Combo1[kUnusedList14], kLeftColumn, kHiddenTop + 2000, 1935, kListHeight);
    SetGeometryTwips(Text1[kUnusedBox], 5040, kHiddenTop, 255, kBoxHeight);
    SetGeometryTwips(Text2, 5040, kHiddenTop + 400, 1095, kBoxHeight);
    SetGeometryTwips(Label3, 4000, kHiddenTop + 400, 900, kBoxHeight);
    SetGeometryTwips(Check3, 5040, kHiddenTop + 800, 1935, kCheckHeight);
    SetGeometryTwips(Check7, 5040, kHiddenTop + 1200, 1935, kCheckHeight);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Text1[kOffsetBox], Text1[kUnusedBox], Text2, Label3, Combo2, Combo1[kUnusedList3], Label2[kUnusedList3], Combo1[kSquelchFullList], Label2[kSquelchFullList],
             Combo1[kExtraDisplayList], Label2[kExtraDisplayList], Combo1[kUnusedList14], Label2[kUnusedList14], Label1[kOffsetLabel], Check3, Check7}) {
        w->setVisible(false);
    }
}

void FrmCHEdit::SetTabOrder() {
    const std::initializer_list<QWidget*> order = {
        Text1[kRxBox],  Text1[kNameBox],  Text1[kNameBox + 1],  Text1[kNameBox + 2],  Text1[kNameBox + 3],  Text1[kNameBox + 4],  Text1[kNameBox + 5],
        Text1[kNameBox + 6],  Combo1[kStepList], Combo1[kBandwidthList], Combo1[kPowerList], Combo1[kRxToneTypeList], Combo3[kRxCtcssList], Combo3[kRxDcsList],
        Check2[kRxSide], Combo1[kTxToneTypeList], Combo3[kTxCtcssList], Combo3[kTxDcsList], Check2[kTxSide], Combo1[kKindList], Combo4[kDtmfCodeList],
        Combo4[kTwoToneCodeList], Combo4[kFiveToneCodeList], Combo1[kSquelchList], Combo1[kDtmfPttIdList], Combo1[kFiveTonePttIdList], Combo1[kScramblerList], Check1,
        Check5,    Check6,    Check4[kReverseBox], Check4[kTalkaroundBox], CommandOK, CommandCancel, Combo1[kBusyLockList],
        Text1[kTxBox],
        // Never shown, so never reached; kept at the end of the chain.
        Text1[kOffsetBox], Text1[kUnusedBox], Text2, Combo2, Combo1[kUnusedList3], Combo1[kSquelchFullList], Combo1[kExtraDisplayList], Combo1[kUnusedList14], Check3,
        Check7};
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace k26
