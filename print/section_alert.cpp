// The emergency-alarm and lone-worker section: what the alarm dialog shows,
// loaded hidden, the lone-worker rows included although the dialog keeps
// them out of sight.
#include "platform/dialog.h"
#include "print/control_texts.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/settings/frm_alert.h"

namespace k26 {

void Prt_Alert(ReportFrame& report) {
    const auto d = LoadHidden<FrmAlert>(nullptr);
    report.BeginSection(FormCaption(d.get()));
    for (std::size_t i = 0; i <= 9; ++i) {
        if (i == 7) continue;
        report.PrintRow({{10, TextOf(d->Label1[i])}, {45, TextOf(d->Combo1[i])}});
    }
    report.PrintLine(10, TextOf(d->Frame1));
    report.PrintRow({{15, TextOf(d->Check1)}, {50, OnOffOf(d->Check1)}});
    for (std::size_t i = 0; i < d->Combo2.size(); ++i)
        report.PrintRow({{15, TextOf(d->Label2[i])}, {50, TextOf(d->Combo2[i])}});
    report.EndSection();
}

}  // namespace k26
