// The 5-tone section: the settings as the 5-tone dialog shows them (loaded
// hidden), the information codes, the PTT-ID codes and every used entry of
// the code list from the stored settings, continued on further pages.
#include "core/print/channel_section_rules.h"
#include "core/print/five_tone_section_rules.h"
#include "core/print/print_texts.h"
#include "core/print/report_layout.h"
#include "core/state/data_state.h"
#include "core/texts/message_tables.h"
#include "platform/dialog.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "print/control_texts.h"
#include "print/printed_rows.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/fivetone/frm_5tone.h"

namespace k26 {

void Prt_5Tone(ReportFrame& report) {
    const auto d = LoadHidden<Frm5Tone>(nullptr);
    // Printed from the stored settings, whatever the load left in the lists.
    const FiveToneSettings settings = Data().Radio.Settings.FiveTone;
    report.BeginSection(FormCaption(d.get()));

    // The own settings, the side tone and the information-code heads, as the
    // dialog shows them.
    PrintControlRows(report, d->Rows(), 1, Frm5Tone::kPrintedSettingsLast);
    // The eight information codes, below their heads.
    for (int i = 1; i <= static_cast<int>(kFiveToneInfoCodeCount); ++i) {
        const FiveToneCode& code = settings.InfoCodes[i];
        report.PrintRow({{10, std::to_string(i)},
                         {25, DecodeFunctionText(code.DecodeFunction)},
                         {40, DecodeResponseText(code.DecodeResponse)},
                         {60, InfoCodeDigitsText(code)},
                         {80, FiveToneNameText(code.Name)}});
    }

    // The PTT-ID begin and end codes as the dialog shows them.
    const FlexGrid& grid = *d->MSHFlexGrid1;
    auto head = [&grid](int col) { return grid.TextMatrix(0, col).toStdString(); };
    report.PrintRow({{35, head(Frm5Tone::kColCode)}, {65, head(Frm5Tone::kColStandard)},
                     {80, head(Frm5Tone::kColToneLength)}});
    PrintControlRows(report, d->Rows(), Frm5Tone::kPrintedPttIdFirst, Frm5Tone::kPrintedPttIdLast);

    // The code list: every used entry; a full page goes on to the next with
    // the short heading and the heads again.
    const std::vector<int> used = UsedFiveToneEntries(settings);
    const ListItems standards = FromQt(d->Combo2->Items());
    report.Printer().Print("\r\n");
    auto heads = [&report, &head] {
        report.PrintRow({{10, head(Frm5Tone::kColNumber)},
                         {15, head(Frm5Tone::kColCode)},
                         {55, head(Frm5Tone::kColStandard)},
                         {70, head(Frm5Tone::kColToneLength)},
                         {92, head(Frm5Tone::kColName)}});
    };
    heads();
    report.SetContinuation(InUiLanguage(PrintTexts().PrintText5Tone), 4, heads);
    PrinterObject& paper = report.Printer();
    for (std::size_t k = 0; k < used.size(); ++k) {
        const FiveToneEntry& entry = settings.Entries[used[k]];
        report.PrintRow({{10, std::to_string(used[k] - 1)},
                         {15, EntryCodeText(entry)},
                         {55, ListEntryOrNumber(standards, entry.Standard)},
                         {70, FiveToneToneLengthText(entry.ToneLength)},
                         {92, FiveToneNameText(entry.Name)}});
        if (FiveTonePageFull(paper.CurrentY(), paper.ScaleHeight()) && k + 1 < used.size()) report.ContinuePage();
    }
    report.EndSection();
}

}  // namespace k26
