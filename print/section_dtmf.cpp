// The DTMF section: what the DTMF dialog shows, loaded hidden: the rows of
// its table, the option column first, then the 16 code memories and the
// PTT-ID begin and end, kill and stun codes.
#include "platform/dialog.h"
#include "print/control_texts.h"
#include "print/printed_rows.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/dtmf_twotone/frm_dtmf.h"

namespace k26 {

void Prt_DTMF(ReportFrame& report) {
    const auto d = LoadHidden<FrmDTMF>(nullptr);
    report.BeginSection(FormCaption(d.get()));
    PrintControlRows(report, d->Rows());
    report.EndSection();
}

}  // namespace k26
