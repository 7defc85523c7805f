// The channel editor's controls: creation at their places in twips, input
// rules, the controls never shown, and the tab order.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/char_filter.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/control_rows.h"
#include "ui/common/dialog_kit.h"

namespace k26 {
namespace {

constexpr int kClientWidth = 7695;
constexpr int kClientHeight = 5490;
constexpr int kLeftColumn = 2160;
constexpr int kMiddleColumn = 3600;
constexpr int kRightColumn = 5040;
constexpr int kListHeight = 345;
constexpr int kBoxHeight = 270;
constexpr int kCheckHeight = 255;
// Controls that are never shown lie below the visible area.
constexpr int kHiddenTop = 6000;

// Frequency and offset boxes hold at most 9 characters.
constexpr int kFrequencyLength = 9;
constexpr int kPttIdCodeLength = 5;

// Where the controls sit, by designer index.
constexpr TwipsPlace NameBoxPlace(int k) { return {kLeftColumn + 240 * k, 1080, 255, kBoxHeight}; }
constexpr std::array<TwipsPlace, 11> kText1Places = {{
    {kLeftColumn, 240, 1455, kBoxHeight},         // Rx
    {kLeftColumn, kHiddenTop, 1455, kBoxHeight},  // offset
    NameBoxPlace(0), NameBoxPlace(1), NameBoxPlace(2), NameBoxPlace(3), NameBoxPlace(4), NameBoxPlace(5),
    NameBoxPlace(6),
    {kRightColumn, kHiddenTop, 255, kBoxHeight},  // unused
    {kLeftColumn, 600, 1455, kBoxHeight},         // Tx
}};
constexpr TwipsPlace LeftList(int top, int width) { return {kLeftColumn, top, width, kListHeight}; }
constexpr std::array<TwipsPlace, 15> kCombo1Places = {{
    LeftList(1440, 1455),               // step
    LeftList(1800, 1455),               // bandwidth
    LeftList(2160, 1455),               // power
    LeftList(kHiddenTop + 800, 1455),   // unused
    LeftList(3240, 1455),               // signalling kind
    LeftList(2520, 1455),               // Rx tone type
    LeftList(4680, 1935),               // scrambler
    LeftList(3960, 1935),               // DTMF PTT-ID
    LeftList(4320, 1935),               // 5-tone PTT-ID
    LeftList(3600, 2895),               // squelch modes offered
    LeftList(2880, 1455),               // Tx tone type
    LeftList(kHiddenTop + 1200, 2895),  // all squelch modes
    LeftList(kHiddenTop + 1600, 1935),  // extra display
    LeftList(5040, 1935),               // busy lock
    LeftList(kHiddenTop + 2000, 1935),  // unused
}};
// The tone and code lists of the middle column. The alternates start below
// the visible area; the load moves them onto the places of the first ones.
constexpr TwipsPlace MiddleList(int top) { return {kMiddleColumn, top, 1095, kListHeight}; }
constexpr std::array<TwipsPlace, 4> kCombo3Places = {
    {MiddleList(2520), MiddleList(2880), MiddleList(kHiddenTop), MiddleList(kHiddenTop + 400)}};
constexpr std::array<TwipsPlace, 3> kCombo4Places = {
    {MiddleList(3240), MiddleList(kHiddenTop + 800), MiddleList(kHiddenTop + 1200)}};
constexpr std::array<TwipsPlace, 2> kCheck2Places = {
    {{4800, 2580, 2775, kCheckHeight}, {4800, 2940, 2775, kCheckHeight}}};
// Inside the frame.
constexpr std::array<TwipsPlace, 2> kCheck4Places = {
    {{120, 240, 1935, kCheckHeight}, {120, 600, 1935, kCheckHeight}}};
constexpr TwipsPlace RightCheck(int top, int width) { return {kRightColumn, top, width, kCheckHeight}; }

// Control `array`(i) of type W for every element of `out`, on `parent`, at
// its place when there are places (labels are placed by their captions).
template <class W, std::size_t N>
void NewControls(std::array<W*, N>& out, QWidget* parent, const char* array,
                 const std::array<TwipsPlace, N>* places = nullptr) {
    for (std::size_t i = 0; i < N; ++i) {
        const QString name = ControlName{array, static_cast<int>(i)}.ObjectName();
        out[i] = places ? NewControl<W>(parent, name, (*places)[i]) : NewControl<W>(parent, name);
    }
}

}  // namespace

void FrmCHEdit::BuildControls() {
    setObjectName("FrmCHEdit");
    SetClientSizeTwips(kClientWidth, kClientHeight);
    // The controls in the designer's order.
    BuildLabels();
    BuildTextBoxes();
    BuildLists();
    BuildCheckBoxes();
    const OkCancelButtons buttons = AddOkCancel(this, {4560, 4680, 1095, 375}, {6000, 4680, 1095, 375},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;

    SetInputRules();
    HideNeverShownControls();
    SetTabOrder();
}

void FrmCHEdit::BuildLabels() {
    NewControls(Label1, this, "Label1");
    NewControls(Label2, this, "Label2");
    Label3 = NewControl<QLabel>(this, QStringLiteral("Label3"), {4000, kHiddenTop + 400, 900, kBoxHeight});
}

void FrmCHEdit::BuildTextBoxes() {
    NewControls(Text1, this, "Text1", &kText1Places);
    Text2 = NewControl<TextBox>(this, QStringLiteral("Text2"), {kRightColumn, kHiddenTop + 400, 1095, kBoxHeight});
}

void FrmCHEdit::BuildLists() {
    NewControls(Combo1, this, "Combo1", &kCombo1Places);
    Combo2 = NewControl<ListBox>(this, QStringLiteral("Combo2"), LeftList(kHiddenTop + 400, 1455));
    // Combo3(0)/(1) hold the CTCSS tones from the start; every other list
    // is filled by the load.
    NewControls(Combo3, this, "Combo3", &kCombo3Places);
    NewControls(Combo4, this, "Combo4", &kCombo4Places);
}

void FrmCHEdit::BuildCheckBoxes() {
    Check1 = NewControl<CheckBox>(this, QStringLiteral("Check1"), RightCheck(600, 2535));
    NewControls(Check2, this, "Check2", &kCheck2Places);
    Check3 = NewControl<CheckBox>(this, QStringLiteral("Check3"), RightCheck(kHiddenTop + 800, 1935));
    Frame1 = NewControl<QGroupBox>(this, QStringLiteral("Frame1"), {4920, 1560, 2175, 975});
    NewControls(Check4, Frame1, "Check4", &kCheck4Places);
    Check5 = NewControl<CheckBox>(this, QStringLiteral("Check5"), RightCheck(960, 2535));
    Check6 = NewControl<CheckBox>(this, QStringLiteral("Check6"), RightCheck(1320, 2535));
    Check7 = NewControl<CheckBox>(this, QStringLiteral("Check7"), RightCheck(kHiddenTop + 1200, 1935));
}

void FrmCHEdit::SetInputRules() {
    // Every box refuses the clipboard keys and every character outside
    // ASCII, sends Enter on as Tab and selects its whole text when it gets
    // the focus.
    const CharFilter frequency = CharFilter::Digits() | CharFilter::Chars(".");
    for (int i : {kRxBox, kOffsetBox}) {
        Text1[i]->SetFilter(frequency);
        Text1[i]->SetMaxLength(kFrequencyLength);
    }
    // A name takes printable ASCII except "\" and "~" (the name row's kit
    // gives each box one character and walks the focus along the row). The
    // hidden box after the row has a name box's rules.
    for (int i = kNameBox; i <= kUnusedBox; ++i) Text1[i]->SetFilter(CharFilter::PrintableAscii().Except("\\~"));
    Text1[kUnusedBox]->SetMaxLength(1);
    Text1[kUnusedBox]->SetTabAfterChar(true);
    // The Tx box takes any printable character; what is not a number is
    // caught when the channel is stored.
    Text1[kTxBox]->SetFilter(CharFilter::PrintableAscii());
    Text1[kTxBox]->SetMaxLength(kFrequencyLength);
    Text2->SetFilter(CharFilter::Digits());
    Text2->SetMaxLength(kPttIdCodeLength);
    for (TextBox* box : Text1) box->SetSelectAllOnFocus(true);
    Text2->SetSelectAllOnFocus(true);
}

void FrmCHEdit::HideNeverShownControls() {
    // They carry values between showing and storing a channel.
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
