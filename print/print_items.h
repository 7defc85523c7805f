#pragma once
// The report items of the print selection, each declared once, as one row
// of one table: its number (the index of its check box and of its flag),
// its caption, its place and tab position in the selection dialog, the
// section it prints and the editor whose settings that section shows. The
// selection dialog, the report driver and the tests read the table; a new
// item is a new enum value and a new row.
#include <span>
#include <string>
#include <string_view>

#include "core/print/print_texts.h"
#include "platform/twips.h"

namespace k26 {

class ReportFrame;
// Prints one section of the report (report_sections.h).
using PrintSection = void (*)(ReportFrame&);

// The items in the order of their check boxes and of the report; 1 and 2
// print nothing.
enum PrintItem : int {
    kPrintChannels = 0,
    kPrintVhfChannels = 1,
    kPrintRadioChannels = 2,
    kPrintOptions = 3,
    kPrintDtmf = 4,
    kPrintTwoTone = 5,
    kPrintFiveTone = 6,
    kPrintCommBook = 7,
    kPrintEmbedded = 8,
    kPrintAlarm = 9,
};
inline constexpr int kPrintItemCount = 10;

struct PrintItemRow {
    PrintItem Item{};
    // The caption: a text of the print texts, else the language text of
    // this id.
    BilingualText PrintTextTable::*Text = nullptr;
    int TextId = 0;
    // The check box's place in the selection dialog; an item not shown
    // lies below its client area, and only Select All ticks it.
    TwipsRect Place{};
    bool Shown = true;
    // Its place in the dialog's tab order, among the dialog's buttons.
    int TabIndex = -1;
    // The section it prints (nullptr: none), and the editor registry's row
    // of the editor whose settings that section shows.
    PrintSection Section = nullptr;
    std::string_view Editor{};
};

// Row i is item i.
std::span<const PrintItemRow> PrintItemRows();

// The caption of the item's check box in the current language.
std::string PrintItemCaption(const PrintItemRow& row);

}  // namespace k26
