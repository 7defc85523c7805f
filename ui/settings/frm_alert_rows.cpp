// The emergency-alarm and lone-worker dialog's controls, one row each.
//
// The values stay the dialog's own (ShowAlert and StoreAlert): the ID code
// list hangs on the type shown, and OK rewrites every byte from the lists.
#include "core/settings/alert_lists.h"
#include "core/state/data_state.h"
#include "ui/settings/frm_alert.h"

namespace k26 {
namespace {

// One column of lists (twips); the hidden list 7 and the lone-worker frame
// stand beyond the right edge of the dialog (4900 wide).
constexpr int kListHeight = 330;
constexpr TwipsPlace Row(int r) { return {2600, 240 + r * 420, 2000, kListHeight}; }
constexpr TwipsPlace kBeyond{8900, 240 + 6 * 420, 2000, kListHeight};
constexpr TwipsPlace InFrame(int j) { return {2200, 720 + j * 420, 1200, kListHeight}; }

ListItems ChannelItems() {
    const DataState& d = Data();
    return EmergencyChannelItems(d.Channels, d.Radio.ChannelCount);
}

}  // namespace

const ControlTable& FrmAlert::Table() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmAlert", .Caption = 2600, .Width = 4900, .Height = 4780,
                 .Labels = {.Gap = 100, .Width = 1500}},
        .Rows = {
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Caption = 2602, .Place = Row(0),
             .Items = AlarmTypeItems, .Tab = 1, .Print = {1, 10, 45}},
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Caption = 2603, .Place = Row(1),
             .Items = IdCodeTypeItems, .Tab = 2, .Print = {2, 10, 45}},
            // Built for the type shown, by the type's click.
            {.Name = {"Combo1", 2}, .Label = {"Label1", 2}, .Caption = 2604, .Place = Row(2), .Tab = 3,
             .Print = {3, 10, 45}},
            {.Name = {"Combo1", 3}, .Label = {"Label1", 3}, .Caption = 2605, .Place = Row(3),
             .Items = AlertSecondsItems, .Tab = 4, .Print = {4, 10, 45}},
            {.Name = {"Combo1", 4}, .Label = {"Label1", 4}, .Caption = 2606, .Place = Row(4),
             .Items = AlertSecondsItems, .Tab = 5, .Print = {5, 10, 45}},
            {.Name = {"Combo1", 5}, .Label = {"Label1", 5}, .Caption = 2607, .Place = Row(5),
             .Items = AlertSecondsItems, .Tab = 6, .Print = {6, 10, 45}},
            {.Name = {"Combo1", 6}, .Label = {"Label1", 6}, .Caption = 2608, .Place = Row(6),
             .Items = ChannelSelectItems, .Tab = 7, .Print = {7, 10, 45}},
            // Never filled, never printed; only the channel choice touches it.
            {.Name = {"Combo1", 7}, .Label = {"Label1", 7}, .Caption = 2609, .Place = kBeyond, .Hidden = true,
             .Tab = 8},
            {.Name = {"Combo1", 8}, .Label = {"Label1", 8}, .Caption = 2610, .Place = Row(7),
             .Items = ChannelItems, .Tab = 9, .Print = {8, 10, 45}},
            {.Name = {"Combo1", 9}, .Label = {"Label1", 9}, .Caption = 2611, .Place = Row(8),
             .Items = CycleItems, .Tab = 10, .Print = {9, 10, 45}},
            // The lone worker: never shown, still loaded, stored and printed.
            {.Kind = Frame, .Name = {"Frame1"}, .Caption = 2612, .Place = {5100, 240, 3600, 1600}, .Hidden = true,
             .Print = {10, 10}},
            {.Kind = Check, .Name = {"Check1"}, .Caption = 2613, .Place = {240, 300, 3000, kListHeight},
             .In = {"Frame1"}, .Tab = 11, .Print = {11, 15, 50}},
            {.Name = {"Combo2", 0}, .Label = {"Label2", 0}, .Caption = 2614, .Place = InFrame(0), .In = {"Frame1"},
             .Items = PreAlertTimeItems, .Tab = 12, .Print = {12, 15, 50}},
            {.Name = {"Combo2", 1}, .Label = {"Label2", 1}, .Caption = 2615, .Place = InFrame(1), .In = {"Frame1"},
             .Items = LoneWorkerTimeItems, .Tab = 13, .Print = {13, 15, 50}},
        }};
    return table;
}

}  // namespace k26
