// The channel editor's controls, one row each: place, caption, items, the
// channel field or text and how its value selects an item or shows, tab
// position, whether it is ever shown (or only with some values), and where
// the channel section prints it.
//
// The rows load in this order, and each list's and check box's rule runs
// as its row loads (the dialog's rules, frm_ch_edit_rules.cpp): so the
// signalling kind stands before its code lists, each tone type before its
// tone lists and inverted-code box, the DTMF PTT-ID mode before the 5-tone
// one (which wins), the visible squelch list before the Tx tone type (whose
// rebuild keeps its mode), and reverse before talkaround (which wins).
#include <string>
#include <string_view>

#include "core/channels/channel_edit_lists.h"
#include "core/channels/channel_store_rules.h"
#include "core/channels/value_tables.h"
#include "core/frequency/frequency.h"
#include "core/helpers/number_helpers.h"
#include "core/records/channel_record.h"
#include "core/state/data_state.h"
#include "core/texts/fixed_text.h"
#include "core/texts/lang_text.h"
#include "core/texts/record_text.h"
#include "ui/channels/frm_ch_edit.h"

namespace k26 {
namespace {

constexpr int kLeftColumn = 2160;
constexpr int kMiddleColumn = 3600;
constexpr int kRightColumn = 5040;
constexpr int kListHeight = 345;
constexpr int kBoxHeight = 270;
constexpr int kCheckHeight = 255;
// Controls that are never shown lie below the visible area.
constexpr int kHiddenTop = 6000;

constexpr TwipsPlace LeftBox(int top) { return {kLeftColumn, top, 1455, kBoxHeight}; }
constexpr TwipsPlace NameBox(int k) { return {kLeftColumn + 240 * k, 1080, 255, kBoxHeight}; }
constexpr TwipsPlace LeftList(int top, int width) { return {kLeftColumn, top, width, kListHeight}; }
// The tone and code lists of the middle column; the lists of one row lie
// on top of each other, at most one of them shown.
constexpr TwipsPlace MiddleList(int top) { return {kMiddleColumn, top, 1095, kListHeight}; }
constexpr TwipsPlace RightCheck(int top, int width) { return {kRightColumn, top, width, kCheckHeight}; }

// The label a tone type's list has: "Tone" and the side.
std::function<std::string()> ToneTypeCaption(int side) {
    return [side] { return GetLangText(1107) + " " + GetLangText(side); };
}

ListItems SignalKinds() {
    const FeatureSwitches& s = Data().FeatureSwitches;
    return SignalKindListItems({s.DtmfOn != 0, s.TwoToneOn != 0, s.FiveToneOn != 0});
}
ListItems TwoToneCodes() { return TwoToneCodeListItems(Data().Radio.Settings.TwoTone); }
ListItems FiveToneCodes() { return FiveToneCodeListItems(Data().Radio.Settings.FiveTone); }

// The kind is carried by the item's text, not its place.
const ListValue kKindByText{.Text = [](int kind) { return std::string(SignalKindItemText(kind)); },
                            .Value = [](const std::string& text) { return SignalKindOfText(text); }};
// The 2-tone and 5-tone items are the numbers of the entries in use.
const ListValue kCodeNumber{.Text = [](int number) { return std::to_string(number); },
                            .Value = [](const std::string& text) -> int { return Int16OrDefault(text, 0); }};
// The extra-display list has no item for the value 3.
const ListValue kExtraDisplay{.Item = ExtraDisplayItemOfValue, .ItemValue = ExtraDisplayValueOfItem};

using C = ChannelRecord;

std::string_view Whole(const FixedText<9>& field) { return {field.data(), field.size()}; }

// The Rx frequency in MHz, "000.00000", empty for a blank channel; stored
// as its nine digits from the box, which holds the fitted text by then
// (the store fits both frequencies first).
const RecordText kRxFrequency = RecordText::Made<C>({
    .Show = [](const C& c) { return FreqDataToText(TrimAtNull(c.RxFreq)); },
    .Store = [](C& c, std::string_view box) { c.RxFreq = ToFixedText<9>(FreqTextToData(box)); },
    .Print = [](const C& c) { return FreqDataToText(Whole(c.RxFreq)) + " MHz"; },
});
// The distance between Rx and Tx, "0.00000" MHz. The store derives it from
// the fitted frequencies; the section prints it with the shift direction.
const RecordText kOffset = RecordText::Made<C>({
    .Show = [](const C& c) { return OffsetDataToText(TrimAtNull(c.TxOffset)); },
});
// The Tx frequency that Rx, offset and direction make (values the Rx and
// offset boxes have shown, and reported, already). No field of its own: the
// store derives the direction and the offset from it.
const RecordText kTxFrequency = RecordText::Made<C>({
    .Show = [](const C& c) {
        return TxBoxText(FreqDataToTextUntold(TrimAtNull(c.RxFreq)), OffsetDataToTextUntold(TrimAtNull(c.TxOffset)),
                         c.ShiftDir);
    },
});

}  // namespace

const ControlTable& FrmCHEdit::Table() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmCHEdit", .Caption = 1300, .Width = 7695, .Height = 5490,
                 .Labels = {.Gap = 100, .Centre = true}},
        .Rows = {
            {.Kind = Text, .Name = {"Text1", kRxBox}, .Label = {"Label1", kRxLabel}, .Caption = 1101,
             .Place = LeftBox(240), .Text = kRxFrequency, .Tab = 1, .Print = {1, 10, 30}},
            {.Kind = Text, .Name = {"Text1", kOffsetBox}, .Place = LeftBox(kHiddenTop), .Text = kOffset,
             .Hidden = true, .Tab = 37},
            // The name, one character a box (a blank shows as a blank).
            {.Kind = Text, .Name = {"Text1", kNameBox}, .Label = {"Label1", kNameLabel}, .Caption = 1103,
             .Place = NameBox(0), .Text = RecordText::Field(&C::Name, TextPadding::Blanks),
             .Boxes = {.Count = kNameBoxes}, .Tab = 2, .Print = {2, 10, 30}},
            {.Kind = Text, .Name = {"Text1", kNameBox + 1}, .Place = NameBox(1), .Tab = 3},
            {.Kind = Text, .Name = {"Text1", kNameBox + 2}, .Place = NameBox(2), .Tab = 4},
            {.Kind = Text, .Name = {"Text1", kNameBox + 3}, .Place = NameBox(3), .Tab = 5},
            {.Kind = Text, .Name = {"Text1", kNameBox + 4}, .Place = NameBox(4), .Tab = 6},
            {.Kind = Text, .Name = {"Text1", kNameBox + 5}, .Place = NameBox(5), .Tab = 7},
            {.Kind = Text, .Name = {"Text1", kNameBox + 6}, .Place = NameBox(6), .Tab = 8},
            {.Kind = Text, .Name = {"Text1", kUnusedBox}, .Place = {kRightColumn, kHiddenTop, 255, kBoxHeight},
             .Hidden = true, .Tab = 38},
            {.Kind = Text, .Name = {"Text1", kTxBox}, .Label = {"Label1", kTxLabel}, .Caption = 1140,
             .Place = LeftBox(600), .Text = kTxFrequency, .Tab = 36},
            // The PTT-ID code; OK pads it to five digits first.
            {.Kind = Text, .Name = {"Text2"}, .Label = {"Label3"},
             .Place = {kRightColumn, kHiddenTop + 400, 1095, kBoxHeight},
             .LabelPlace = TwipsPlace{4000, kHiddenTop + 400, 900, kBoxHeight},
             .Text = RecordText::Field(&C::PttIdCode, TextPadding::Blanks), .Hidden = true, .Tab = 39},

            {.Name = {"Combo1", kStepList}, .Label = {"Label2", kStepList}, .Caption = 1104,
             .Place = LeftList(1440, 1455), .Items = StepListItems, .Field = &C::Step, .Tab = 9,
             .Print = {2, 55, 75}},
            {.Name = {"Combo1", kBandwidthList}, .Label = {"Label2", kBandwidthList}, .Caption = 1106,
             .Place = LeftList(1800, 1455), .Items = BandwidthListItems, .Field = &C::Bandwidth, .Tab = 10,
             .Print = {3, 10, 30}},
            {.Name = {"Combo1", kPowerList}, .Label = {"Label2", kPowerList}, .Caption = 1109,
             .Place = LeftList(2160, 1455), .Items = PowerListItems, .Field = &C::TxPower, .Tab = 11,
             .Print = {3, 55, 75}},
            {.Name = {"Combo1", kUnusedList3}, .Label = {"Label2", kUnusedList3}, .Literal = "",
             .Place = LeftList(kHiddenTop + 800, 1455), .Hidden = true, .Tab = 41},
            // Its code list and the squelch subset follow it (the dialog's
            // rules); the section prints the kind with its code.
            {.Name = {"Combo1", kKindList}, .Label = {"Label2", kKindList}, .Caption = 1110,
             .Place = LeftList(3240, 1455), .Items = SignalKinds, .Field = &C::SignalKind, .Value = kKindByText,
             .Tab = 20, .Print = {5, 10, 30}},
            // Each tone type shows its tone or code list; the section prints
            // the tone.
            {.Name = {"Combo1", kRxToneTypeList}, .Label = {"Label2", kRxToneTypeList},
             .CaptionText = ToneTypeCaption(1112), .Place = LeftList(2520, 1455), .Items = ToneTypeListItems,
             .Field = &C::RxToneType, .Tab = 12, .Print = {4, 10, 30}},
            {.Name = {"Combo1", kScramblerList}, .Label = {"Label2", kScramblerList}, .Caption = 1742,
             .Place = LeftList(4680, 1935), .Items = ScramblerListItems, .Field = &C::Scrambler, .Tab = 27,
             .Print = {7, 55, 75}},
            // Shown as the DTMF and 5-tone switches say.
            {.Name = {"Combo1", kDtmfPttIdList}, .Label = {"Label2", kDtmfPttIdList}, .Caption = 1743,
             .Place = LeftList(3960, 1935), .Items = PttIdModeListItems, .Field = &C::DtmfPttIdMode, .Tab = 25,
             .Print = {6, 10, 30}},
            {.Name = {"Combo1", kFiveTonePttIdList}, .Label = {"Label2", kFiveTonePttIdList}, .Caption = 1744,
             .Place = LeftList(4320, 1935), .Items = PttIdModeListItems, .Field = &C::FiveTonePttIdMode,
             .Tab = 26, .Print = {6, 55, 75}},
            // The squelch modes offered: the dialog's rules fill it from the
            // full list below, which stores the mode; the dialog shows the
            // mode among those offered.
            {.Name = {"Combo1", kSquelchList}, .Label = {"Label2", kSquelchList}, .Caption = 1745,
             .Place = LeftList(3600, 2895), .Items = SquelchModeListItems, .Field = &C::SquelchMode,
             .ShowOnly = true, .Tab = 24, .Print = {5, 55}},
            {.Name = {"Combo1", kTxToneTypeList}, .Label = {"Label2", kTxToneTypeList},
             .CaptionText = ToneTypeCaption(1113), .Place = LeftList(2880, 1455), .Items = ToneTypeListItems,
             .Field = &C::TxToneType, .Tab = 16, .Print = {4, 55, 75}},
            // Its label the designer never placed.
            {.Name = {"Combo1", kSquelchFullList}, .Label = {"Label2", kSquelchFullList},
             .Place = LeftList(kHiddenTop + 1200, 2895), .LabelPlace = TwipsPlace{0, 0, 1500, 450},
             .Items = SquelchModeListItems, .Field = &C::SquelchMode, .Hidden = true, .Tab = 42,
             .Print = {5, -1, 75}},
            {.Name = {"Combo1", kExtraDisplayList}, .Label = {"Label2", kExtraDisplayList}, .Caption = 1116,
             .Place = LeftList(kHiddenTop + 1600, 1935), .Items = ExtraDisplayListItems, .Field = &C::ExtraDisplay,
             .Value = kExtraDisplay, .Hidden = true, .Tab = 43},
            {.Name = {"Combo1", kBusyLockList}, .Label = {"Label2", kBusyLockList}, .Caption = 1717,
             .Place = LeftList(5040, 1935), .Items = BusyLockListItems, .Field = &C::BusyLock, .Tab = 35,
             .Print = {7, 10, 30}},
            {.Name = {"Combo1", kUnusedList14}, .Label = {"Label2", kUnusedList14}, .Literal = "",
             .Place = LeftList(kHiddenTop + 2000, 1935), .Hidden = true, .Tab = 44},
            // The shift direction; the section prints it with the offset
            // under the offset box's label, which the designer put before it.
            {.Name = {"Combo2"}, .Label = {"Label1", kOffsetLabel}, .Caption = 1102,
             .Place = LeftList(kHiddenTop + 400, 1455), .Items = ShiftListItems, .Field = &C::ShiftDir,
             .Hidden = true, .Tab = 40, .Print = {1, 55, 75}},

            // Each tone list comes up with its tone type, each code list
            // with its kind, the stored tone or code selected; the others
            // stay hidden without a selection.
            {.Name = {"Combo3", kRxCtcssList}, .Place = MiddleList(2520), .Items = CtcssListItems,
             .Field = &C::RxCtcss, .When = ShownWith{&C::RxToneType, {kToneCtcss}}, .Tab = 13},
            {.Name = {"Combo3", kTxCtcssList}, .Place = MiddleList(2880), .Items = CtcssListItems,
             .Field = &C::TxCtcss, .When = ShownWith{&C::TxToneType, {kToneCtcss}}, .Tab = 17},
            {.Name = {"Combo3", kRxDcsList}, .Place = MiddleList(2520), .Items = DcsListItems, .Field = &C::RxDcs,
             .When = ShownWith{&C::RxToneType, {kToneDcs}}, .Tab = 14},
            {.Name = {"Combo3", kTxDcsList}, .Place = MiddleList(2880), .Items = DcsListItems, .Field = &C::TxDcs,
             .When = ShownWith{&C::TxToneType, {kToneDcs}}, .Tab = 18},
            {.Name = {"Combo4", kDtmfCodeList}, .Place = MiddleList(3240), .Items = DtmfCodeListItems,
             .Field = &C::DtmfCodeIndex, .When = ShownWith{&C::SignalKind, {kSignalDtmf}}, .Tab = 21},
            {.Name = {"Combo4", kTwoToneCodeList}, .Place = MiddleList(3240), .Items = TwoToneCodes,
             .Field = &C::TwoToneIndex, .Value = kCodeNumber, .When = ShownWith{&C::SignalKind, {kSignalTwoTone}},
             .Tab = 22},
            {.Name = {"Combo4", kFiveToneCodeList}, .Place = MiddleList(3240), .Items = FiveToneCodes,
             .Field = &C::FiveToneIndex, .Value = kCodeNumber, .When = ShownWith{&C::SignalKind, {kSignalFiveTone}},
             .Tab = 23},

            {.Kind = Check, .Name = {"Check1"}, .Caption = 1105, .Place = RightCheck(600, 2535),
             .Field = &C::TxInhibit, .Tab = 28, .Print = {8, 10, 30}},
            {.Kind = Check, .Name = {"Check2", kRxSide}, .Caption = 1301, .Place = {4800, 2580, 2775, kCheckHeight},
             .Field = &C::RxDcsInvert, .When = ShownWith{&C::RxToneType, {kToneDcs}}, .Tab = 15},
            {.Kind = Check, .Name = {"Check2", kTxSide}, .Caption = 1301, .Place = {4800, 2940, 2775, kCheckHeight},
             .Field = &C::TxDcsInvert, .When = ShownWith{&C::TxToneType, {kToneDcs}}, .Tab = 19},
            // The PTT ID flag, loaded for the kinds that have one; a new
            // channel takes it from the box, a stored one keeps its own.
            {.Kind = Check, .Name = {"Check3"}, .Place = RightCheck(kHiddenTop + 800, 1935), .Field = &C::PttId,
             .When = ShownWith{&C::SignalKind, {kSignalDtmf, kSignalFiveTone}}, .ShowOnly = true, .Hidden = true,
             .Tab = 45},
            {.Kind = Frame, .Name = {"Frame1"}, .Place = {4920, 1560, 2175, 975}},
            {.Kind = Check, .Name = {"Check4", kReverseBox}, .Caption = 1207, .Place = {120, 240, 1935, kCheckHeight},
             .In = {"Frame1"}, .Field = &C::Reverse, .Tab = 31, .Print = {9, 10, 30}},
            {.Kind = Check, .Name = {"Check4", kTalkaroundBox}, .Caption = 1114,
             .Place = {120, 600, 1935, kCheckHeight}, .In = {"Frame1"}, .Field = &C::Talkaround, .Tab = 32,
             .Print = {9, 55, 75}},
            {.Kind = Check, .Name = {"Check5"}, .Caption = 1746, .Place = RightCheck(960, 2535),
             .Field = &C::Compander, .Tab = 29, .Print = {8, 55, 75}},
            {.Kind = Check, .Name = {"Check6"}, .Caption = 1111, .Place = RightCheck(1320, 2535),
             .Field = &C::ScanSkip, .Tab = 30, .Print = {10, 10, 30}},
            {.Kind = Check, .Name = {"Check7"}, .Place = RightCheck(kHiddenTop + 1200, 1935), .Field = &C::PttIdDecode,
             .Hidden = true, .Tab = 46},

            {.Kind = Button, .Name = {"CommandOK"}, .Caption = 101, .Place = {4560, 4680, 1095, 375}, .Tab = 33},
            {.Kind = Button, .Name = {"CommandCancel"}, .Caption = 102, .Place = {6000, 4680, 1095, 375},
             .Tab = 34},
        }};
    return table;
}

}  // namespace k26
