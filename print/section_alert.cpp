// The emergency-alarm and lone-worker section: what the alarm dialog shows,
// loaded hidden, row by row as its table prints them, the lone-worker rows
// included although the dialog keeps them out of sight.
#include "platform/dialog.h"
#include "print/control_texts.h"
#include "print/printed_rows.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/settings/frm_alert.h"

namespace k26 {

void Prt_Alert(ReportFrame& report) {
    const auto d = LoadHidden<FrmAlert>(nullptr);
    report.BeginSection(FormCaption(d.get()));
    PrintControlRows(report, d->Rows());
    report.EndSection();
}

}  // namespace k26
