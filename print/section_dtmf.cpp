// The DTMF section: what the DTMF dialog shows, loaded hidden.
#include "platform/dialog.h"
#include "platform/text_box.h"
#include "print/control_texts.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/dtmf_twotone/frm_dtmf.h"

namespace k26 {

void Prt_DTMF(ReportFrame& report) {
    const auto d = LoadHidden<FrmDTMF>(nullptr);
    report.BeginSection(FormCaption(d.get()));
    auto row = [&report](const std::string& label, double at, const std::string& value) {
        report.PrintRow({{10, label}, {at, value}});
    };
    row(TextOf(d->Label3[1]), 50, TextOf(d->Combo1[1]));
    row(TextOf(d->Label3[2]), 50, TextOf(d->Combo1[2]));
    row(TextOf(d->Label3[FrmDTMF::kOwnIdLabel]), 50, TextOf(d->Text3));
    for (int i = FrmDTMF::kSeparator; i <= FrmDTMF::kPauseTime; ++i) row(TextOf(d->Label3[i]), 50, TextOf(d->Combo1[i]));
    row(TextOf(d->Check1), 50, OnOffOf(d->Check1));
    // The 16 code memories, then the PTT-ID begin and end, kill and stun codes.
    for (std::size_t i = 0; i < d->Text2.size(); ++i) row(TextOf(d->Label1[i]), 35, TextOf(d->Text2[i]));
    report.EndSection();
}

}  // namespace k26
