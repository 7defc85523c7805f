// The 2-tone section: the decode settings, the times and the codes in use,
// as the 2-tone dialog shows them, loaded hidden.
#include "platform/dialog.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "platform/ss_tab.h"
#include "print/control_texts.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {

void Prt_2Tone(ReportFrame& report) {
    const auto d = LoadHidden<Frm2Tone>(nullptr);
    report.BeginSection(FormCaption(d.get()));
    auto row4 = [&report](std::string a, std::string b, std::string c, std::string e) {
        report.PrintRow({{10, std::move(a)}, {35, std::move(b)}, {55, std::move(c)}, {75, std::move(e)}});
    };
    report.PrintLine(5, d->SSTab1->TabCaption(Frm2Tone::kDecodeTab).toStdString());
    row4(TextOf(d->Label2[0]), TextOf(d->Combo2[0]), TextOf(d->Label2[1]), TextOf(d->Combo2[1]));
    row4(TextOf(d->Label3[0]), TextOf(d->Text2[0]), TextOf(d->Label3[1]), TextOf(d->Text2[1]));
    row4(TextOf(d->Label3[2]), TextOf(d->Text2[2]), TextOf(d->Label3[3]), TextOf(d->Text2[3]));
    report.PrintLine(5, "\r\n");
    report.PrintLine(5, d->SSTab1->TabCaption(Frm2Tone::kCodesTab).toStdString());
    row4(TextOf(d->Label1[0]), TextOf(d->Combo1[0]), TextOf(d->Label1[1]), TextOf(d->Combo1[1]));
    row4(TextOf(d->Label1[2]), TextOf(d->Combo1[2]), TextOf(d->Label1[3]), TextOf(d->Combo1[3]));
    row4(TextOf(d->Label1[4]), TextOf(d->Combo1[4]), TextOf(d->Check1), OnOffOf(d->Check1));

    // The codes in use (first tone shown), two to a line.
    const FlexGrid& grid = *d->MSHFlexGrid1;
    std::vector<RowItem> line;
    static constexpr double kLeft[] = {10, 13, 20, 27};
    static constexpr double kRight[] = {55, 58, 65, 72};
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 1).isEmpty()) continue;
        const double* at = line.empty() ? kLeft : kRight;
        line.push_back({at[0], std::to_string(r - 1)});
        for (int c = 1; c <= 3; ++c) line.push_back({at[c], grid.TextMatrix(r, c).toStdString()});
        if (line.size() == 8) {
            report.PrintRow(line);
            line.clear();
        }
    }
    if (!line.empty()) report.PrintRow(line);
    report.EndSection();
}

}  // namespace k26
