// The special-call builder's controls, one row each. The three type frames
// share one place; at most one of them is shown.
#include "core/texts/lang_text.h"
#include "core/texts/text_items.h"
#include "ui/fivetone/frm_special.h"

namespace k26 {
namespace {

constexpr int kListHeight = 330;
constexpr TwipsPlace kFramePlace = {120, 1260, 5400, 1320};
constexpr TwipsPlace Upper(int width) { return {2400, 300, width, kListHeight}; }
constexpr TwipsPlace Lower(int width) { return {2400, 780, width, kListHeight}; }

ListItems CodeNumbers() { return NumberTextItems(0, 99); }

}  // namespace

const ControlTable& FrmSpecial::Table() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmSpecial", .CaptionText = OptionCaption(60062), .Width = 5640, .Height = 3300,
                 .Labels = {.Gap = 100}},
        .Rows = {
            // The code number (hidden for a PTT-ID target) and the type.
            {.Kind = Frame, .Name = {"Frame1"}, .Place = {120, 60, 5400, 1140}},
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .CaptionText = OptionCaption(60063),
             .Place = {2400, 240, 2040, kListHeight}, .In = {"Frame1"}, .Items = CodeNumbers},
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .CaptionText = OptionCaption(60064),
             .Place = {2400, 660, 2040, kListHeight}, .In = {"Frame1"},
             .Items = [] { return ListItems{GetOptionText(60073), "ANI", "PTTID"}; }},
            // A data message: the called ID and the text.
            {.Kind = Frame, .Name = {"Frame2"}, .CaptionText = OptionCaption(60073), .Place = kFramePlace},
            {.Kind = Text, .Name = {"Text1", 0}, .Label = {"Label2", 0}, .CaptionText = OptionCaption(60076),
             .Place = Upper(1200), .In = {"Frame2"}},
            {.Kind = Text, .Name = {"Text2"}, .Label = {"Label3"}, .CaptionText = OptionCaption(60077), .Place = Lower(2760),
             .In = {"Frame2"}},
            // An emergency call, never shown; its list is read by nothing.
            {.Kind = Frame, .Name = {"Frame3"}, .Place = kFramePlace},
            {.Name = {"Combo2"}, .Label = {"Label4"}, .CaptionText = OptionCaption(60078), .Place = Upper(1200),
             .In = {"Frame3"}, .Items = CodeNumbers},
            // An ANI code: the called ID and the separator; the frame takes
            // the type's text when shown.
            {.Kind = Frame, .Name = {"Frame4"}, .Place = kFramePlace},
            {.Kind = Text, .Name = {"Text1", 1}, .Label = {"Label2", 1}, .CaptionText = OptionCaption(60076),
             .Place = Upper(1200), .In = {"Frame4"}},
            {.Name = {"Combo3"}, .Label = {"Label5"}, .CaptionText = OptionCaption(60313), .Place = Lower(1200),
             .In = {"Frame4"}, .Items = [] { return ListItems{GetOptionText(60318), "A", "B", "C", "D", "E", "F"}; }},
        }};
    return table;
}

}  // namespace k26
