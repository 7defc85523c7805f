// The scan settings dialog's controls, one row each.
#include "core/channels/scan_lists.h"
#include "core/records/scan_settings.h"
#include "core/state/data_state.h"
#include "ui/channels/frm_scan.h"

namespace k26 {
namespace {

// The wide lists are wide enough for their longest items ("Selected +
// Talkback").
constexpr int kListHeight = 330;
// A wide list sits in the middle column at left 2280 and is 2250 twips across; the scan mode,
// priority mode and revert lists use it at tops 240, 720 and 2160.
constexpr TwipsPlace Wide(int top) { return {2280, top, 2250, kListHeight}; }
// A 960-wide list at any left: the right-hand column at 6720, and the hidden group lists at 3480,
// just past the channel lists.
constexpr TwipsPlace Narrow(int left, int top) { return {left, top, 960, kListHeight}; }
// A channel list starts at 2280 and is 1080 wide, so it ends at 3360, 120 twips short of the
// hidden group list at 3480 on the same row.
constexpr TwipsPlace Channel(int top) { return {2280, top, 1080, kListHeight}; }

// Built from the channel table and count each time the rows are filled, so the priority lists show
// the channels as they stand when the dialog loads.
ListItems ChannelItems() {
    const DataState& d = Data();
    return PriorityChannelItems(d.Channels, d.Radio.ChannelCount);
}

// A channel by its display number: a channel the list lacks (0 is none)
// selects nothing.
const ListValue kChannel{.NoItemShowsFirst = false, .Text = PriorityChannelText, .Value = PriorityChannelValue};

}  // namespace

// Rows carry the designer index in their names, matching the enum of list indexes. Rows with a
// Field are shown and stored through rows_; the revert row has neither items nor field, because
// InitRevertList fills it and RevertIndexOfSelection turns its selection into the stored value.
// Tabs 1 to 15 give the tab chain, which is then followed by OK and Cancel.
const ControlTable& FrmScan::Table() {
    using enum ControlKind;
    using S = ScanSettings;
    // Static so it outlives every dialog: the built controls keep pointers to these rows.
    static const ControlTable table{
        .Form = {.Name = "FrmScan", .Caption = 2400, .Width = 7920, .Height = 3360, .Labels = {.Gap = 100}},
        .Rows = {
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Caption = 2402, .Place = Wide(240),
             .Items = ScanModeItems, .Field = &S::ScanMode, .Tab = 1},
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Caption = 2403, .Place = Wide(720),
             .Items = PriorityModeItems, .Field = &S::PriorityMode, .Tab = 2},
            {.Name = {"Combo1", 2}, .Label = {"Label1", 2}, .Caption = 2404, .Place = Channel(1200),
             .Items = ChannelItems, .Field = &S::PriorityChannel1, .Value = kChannel, .Tab = 3},
            // The priority groups have no list: they keep their loaded values.
            {.Name = {"Combo1", 3}, .Label = {"Label1", 3}, .Place = Narrow(3480, 1200), .Hidden = true, .Tab = 4},
            {.Name = {"Combo1", 4}, .Label = {"Label1", 4}, .Caption = 2405, .Place = Channel(1680),
             .Items = ChannelItems, .Field = &S::PriorityChannel2, .Value = kChannel, .Tab = 5},
            {.Name = {"Combo1", 5}, .Label = {"Label1", 5}, .Place = Narrow(3480, 1680), .Hidden = true, .Tab = 6},
            // The revert choices the priority mode offers, by the dialog's rule.
            {.Name = {"Combo1", 6}, .Label = {"Label1", 6}, .Caption = 2406, .Place = Wide(2160), .Tab = 7},
            {.Name = {"Combo1", 7}, .Label = {"Label1", 7}, .Caption = 2407, .Place = Narrow(6720, 240),
             .Items = LookBackTimeItems, .Field = &S::LookBackTimeA, .Value = {.Offset = kLookBackTimeOffset},
             .Tab = 8},
            {.Name = {"Combo1", 8}, .Label = {"Label1", 8}, .Caption = 2408, .Place = Narrow(6720, 720),
             .Items = LookBackTimeItems, .Field = &S::LookBackTimeB, .Value = {.Offset = kLookBackTimeOffset},
             .Tab = 9},
            {.Name = {"Combo1", 9}, .Label = {"Label1", 9}, .Caption = 2409, .Place = Narrow(6720, 1200),
             .Items = ResumeDelayItems, .Field = &S::RxResumeDelay, .Value = {.Offset = kResumeDelayOffset},
             .Tab = 10},
            {.Name = {"Combo1", 10}, .Label = {"Label1", 10}, .Caption = 2410, .Place = Narrow(6720, 1680),
             .Items = ResumeDelayItems, .Field = &S::TxResumeDelay, .Value = {.Offset = kResumeDelayOffset},
             .Tab = 11},
            {.Name = {"Combo1", 11}, .Label = {"Label1", 11}, .Caption = 2411, .Place = Narrow(6720, 2160),
             .Items = ScanTypeItems, .Field = &S::ScanType, .Hidden = true, .Tab = 12},
            {.Name = {"Combo1", 12}, .Label = {"Label1", 12}, .Caption = 2412, .Place = Narrow(6720, 2640),
             .Items = WaitTimeItems, .Field = &S::WaitTime, .Value = {.Offset = kWaitTimeOffset}, .Hidden = true,
             .Tab = 13},
            {.Kind = Check, .Name = {"Check1"}, .Caption = 2413, .Place = {4800, 2160, 2880, kListHeight},
             .Field = &S::ScanStartBeep, .Tab = 14},
            // The revert master list: the stored revert value indexes it.
            {.Name = {"Combo2"}, .Place = {4800, 2640, 1200, kListHeight}, .Items = RevertMasterItems, .Hidden = true,
             .Tab = 15},
        }};
    // Rows with an Offset store a value that differs from the list position by that offset,
    // through the row's value rule rather than through dialog code.
    return table;
}

}  // namespace k26
