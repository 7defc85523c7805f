// The 2-tone settings dialog's controls, one row each, in the order they are
// built: the times and the side tone on the codes tab (beside the grid,
// which the dialog builds itself), the decode lists and the tone boxes on
// the decode tab.
#include <string>

#include "core/dtmf_twotone/two_tone_lists.h"
#include "core/records/two_tone_settings.h"
#include "core/texts/lang_text.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {
namespace {

constexpr ControlName kCodesPage{"SSTab1", Frm2Tone::kCodesTab};
constexpr ControlName kDecodePage{"SSTab1", Frm2Tone::kDecodeTab};

constexpr TwipsPlace Time(int i) { return {7440, 240 + i * 480, 1680, 330}; }
constexpr TwipsPlace kCheck1{5520, 2760, 3600, 330};
constexpr TwipsPlace Decode(int j) { return {3240, 360 + j * 480, 1800, 330}; }
constexpr TwipsPlace ToneBox(int k) { return {3240, 1560 + k * 480, 1800, 330}; }


// The section prints two rows to a line: the first's label at 10 % and its
// value at 35 %, the second's at 55 % and 75 %.
constexpr RowPrint Left(int line) { return {line, 10, 35}; }
constexpr RowPrint Right(int line) { return {line, 55, 75}; }

std::vector<ControlRow> TableRows() {
    using enum ControlKind;
    using S = TwoToneSettings;
    const ListValue time{.Offset = kTwoToneTimeOffset};
    std::vector<ControlRow> rows = {
        {.Name = {"Combo1", Frm2Tone::kTime0}, .Label = {"Label1", Frm2Tone::kTime0}, .CaptionText = OptionCaption(60045),
         .Place = Time(0), .In = kCodesPage, .Items = TwoToneTimeItems, .Field = &S::Time0, .Value = time,
         .Print = Left(Frm2Tone::kPrintedTimesFirst)},
        {.Name = {"Combo1", Frm2Tone::kTime1}, .Label = {"Label1", Frm2Tone::kTime1}, .CaptionText = OptionCaption(60046),
         .Place = Time(1), .In = kCodesPage, .Items = TwoToneTimeItems, .Field = &S::Time1, .Value = time,
         .Print = Right(Frm2Tone::kPrintedTimesFirst)},
        {.Name = {"Combo1", Frm2Tone::kTime2}, .Label = {"Label1", Frm2Tone::kTime2}, .CaptionText = OptionCaption(60047),
         .Place = Time(2), .In = kCodesPage, .Items = TwoToneTimeItems, .Field = &S::Time2,
         .Value = {.Offset = kTwoToneTimeOffset, .Fallback = kTime2FallbackIndex},
         .Print = Left(Frm2Tone::kPrintedTimesFirst + 1)},
        {.Name = {"Combo1", Frm2Tone::kTime3}, .Label = {"Label1", Frm2Tone::kTime3}, .CaptionText = OptionCaption(60048),
         .Place = Time(3), .In = kCodesPage, .Items = TwoToneGapItems, .Field = &S::Time3,
         .Value = {.Fallback = kTime3FallbackIndex}, .Print = Right(Frm2Tone::kPrintedTimesFirst + 1)},
        {.Name = {"Combo1", Frm2Tone::kTime4}, .Label = {"Label1", Frm2Tone::kTime4}, .CaptionText = OptionCaption(60307),
         .Place = Time(4), .In = kCodesPage, .Items = TwoToneResetTimeItems, .Field = &S::Time4,
         .Print = Left(Frm2Tone::kPrintedTimesLast)},
        {.Kind = Check, .Name = {"Check1"}, .CaptionText = OptionCaption(60312), .Place = kCheck1, .In = kCodesPage,
         .Field = &S::SideTone, .Print = Right(Frm2Tone::kPrintedTimesLast)},
        // Picking a format enables its tone boxes (the dialog's rule).
        {.Name = {"Combo2", Frm2Tone::kDecodeFormat}, .Label = {"Label2", Frm2Tone::kDecodeFormat},
         .CaptionText = OptionCaption(60049), .Place = Decode(0), .In = kDecodePage, .Items = TwoToneFormatItems,
         .Field = &S::DecodeFormat, .Print = Left(Frm2Tone::kPrintedDecodeFirst)},
        {.Name = {"Combo2", Frm2Tone::kDecodeResponse}, .Label = {"Label2", Frm2Tone::kDecodeResponse},
         .CaptionText = OptionCaption(60050), .Place = Decode(1), .In = kDecodePage, .Items = TwoToneResponseItems,
         .Field = &S::DecodeResponse, .Print = Right(Frm2Tone::kPrintedDecodeFirst)},
    };
    // The tones A to D, two to a printed line; the dialog shows and stores
    // them by its tone rules.
    for (int k = 0; k < Frm2Tone::kToneBoxCount; ++k) {
        const int line = Frm2Tone::kPrintedDecodeFirst + 1 + k / 2;
        rows.push_back({.Kind = Text, .Name = {"Text2", k}, .Label = {"Label3", k},
                        .CaptionText = [k] { return std::string(1, static_cast<char>('A' + k)) + GetOptionText(60056); },
                        .Place = ToneBox(k), .In = kDecodePage, .Print = k % 2 == 0 ? Left(line) : Right(line)});
    }
    return rows;
}

}  // namespace

const ControlTable& Frm2Tone::Table() {
    static const ControlTable table{
        .Form = {.Name = "Frm2Tone", .CaptionText = OptionCaption(60051), .Width = 9615, .Height = 5790,
                 .Labels = {.Gap = 100}},
        .Rows = TableRows()};
    return table;
}

}  // namespace k26
