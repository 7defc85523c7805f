// The 2-tone section: the decode settings, the times and the codes in use,
// as the 2-tone dialog shows them, loaded hidden. Each tab's rows of the
// dialog's table under the tab's caption, then the grid's codes.
#include "platform/dialog.h"
#include "platform/flex_grid.h"
#include "platform/ss_tab.h"
#include "print/control_texts.h"
#include "print/printed_rows.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {

void Prt_2Tone(ReportFrame& report) {
    const auto d = LoadHidden<Frm2Tone>(nullptr);
    report.BeginSection(FormCaption(d.get()));
    report.PrintLine(5, d->SSTab1->TabCaption(Frm2Tone::kDecodeTab).toStdString());
    PrintControlRows(report, d->Rows(), Frm2Tone::kPrintedDecodeFirst, Frm2Tone::kPrintedDecodeLast);
    report.PrintLine(5, "\r\n");
    report.PrintLine(5, d->SSTab1->TabCaption(Frm2Tone::kCodesTab).toStdString());
    PrintControlRows(report, d->Rows(), Frm2Tone::kPrintedTimesFirst, Frm2Tone::kPrintedTimesLast);

    // The codes in use (first tone shown), two to a line.
    const FlexGrid& grid = *d->MSHFlexGrid1;
    std::vector<RowItem> line;
    static constexpr double kLeft[] = {10, 13, 20, 27};
    static constexpr double kRight[] = {55, 58, 65, 72};
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, kTwoToneToneCol1).isEmpty()) continue;
        const double* at = line.empty() ? kLeft : kRight;
        line.push_back({at[0], std::to_string(r - 1)});
        for (int c = kTwoToneToneCol1; c <= kTwoToneNameCol; ++c)
            line.push_back({at[c], grid.TextMatrix(r, c).toStdString()});
        if (line.size() == 8) {
            report.PrintRow(line);
            line.clear();
        }
    }
    if (!line.empty()) report.PrintRow(line);
    report.EndSection();
}

}  // namespace k26
