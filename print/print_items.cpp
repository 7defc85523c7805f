/*
 * Holds the one table of print items and checks at compile time that row i describes item i and
 * that every item has a row, so the selection dialog and the report driver can index rows by item
 * number. A row's caption comes from a print text, shown in the UI language, when the row names
 * one; otherwise it is the language text of the row's id.
 */
#include "print/print_items.h"

#include <iterator>

#include "core/texts/lang_text.h"
#include "print/report_sections.h"

namespace k26 {
namespace {

using T = PrintTextTable;

// Buttons take the tab positions 0 to 4 (frm_print_list.cpp).
constexpr PrintItemRow kRows[] = {
    {.Item = kPrintChannels, .Text = &T::PrintTextChannel, .Place = {480, 480, 3975, 225}, .TabIndex = 9,
     .Section = &Prt_UHFChannel, .Editor = "FrmCHEdit"},
    {.Item = kPrintVhfChannels, .Text = &T::PrintTextVhfChannel, .Place = {480, 3720, 1935, 225}, .Shown = false,
     .TabIndex = 8},
    {.Item = kPrintRadioChannels, .Text = &T::PrintTextRadioChannel, .Place = {480, 4080, 1935, 225},
     .Shown = false, .TabIndex = 7},
    {.Item = kPrintOptions, .Text = &T::PrintTextOption, .Place = {480, 840, 3255, 225}, .TabIndex = 6,
     .Section = &Prt_Option, .Editor = "FrmOption"},
    {.Item = kPrintDtmf, .Text = &T::PrintTextDtmf, .Place = {480, 1200, 3255, 225}, .TabIndex = 5,
     .Section = &Prt_DTMF, .Editor = "FrmDTMF"},
    {.Item = kPrintTwoTone, .Text = &T::PrintText2Tone, .Place = {480, 1560, 3255, 225}, .TabIndex = 10,
     .Section = &Prt_2Tone, .Editor = "Frm2Tone"},
    {.Item = kPrintFiveTone, .Text = &T::PrintText5Tone, .Place = {480, 1920, 3255, 225}, .TabIndex = 11,
     .Section = &Prt_5Tone, .Editor = "Frm5Tone"},
    {.Item = kPrintCommBook, .Text = &T::PrintTextCommBook, .Place = {480, 2280, 3255, 225}, .TabIndex = 12,
     .Section = &Prt_CommBook, .Editor = "FrmCommuBook"},
    {.Item = kPrintEmbedded, .Text = &T::PrintTextEmbedded, .Place = {480, 2640, 3255, 225}, .TabIndex = 13,
     .Section = &Prt_EMG, .Editor = "FrmEMG"},
    {.Item = kPrintAlarm, .TextId = 2600, .Place = {480, 3000, 3255, 225}, .TabIndex = 14, .Section = &Prt_Alert,
     .Editor = "FrmAlert"},
};

// Compares each row's Item with its index. Swapping the Options and DTMF rows, for example, would
// put item 4 at index 3 and fail the build. The count check also fails the build when an enum
// value gets no row.
constexpr bool RowsInItemOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
        if (kRows[i].Item != i) return false;
    return std::size(kRows) == kPrintItemCount;
}
static_assert(RowsInItemOrder(), "one row per print item, row i for item i");

}  // namespace

std::span<const PrintItemRow> PrintItemRows() { return kRows; }

std::string PrintItemCaption(const PrintItemRow& row) {
    // Of the rows in the table, only the Alarm row names no print text, so its caption is the
    // language text of its id, 2600.
    return row.Text ? InUiLanguage(PrintTexts().*row.Text) : GetLangText(row.TextId);
}

}  // namespace k26
