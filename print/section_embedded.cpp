// The embedded-information section: what the embedded-information dialog
// shows, loaded hidden.
#include "core/print/print_texts.h"
#include "core/texts/message_tables.h"
#include "platform/dialog.h"
#include "print/control_texts.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/settings/frm_emg.h"

namespace k26 {

void Prt_EMG(ReportFrame& report) {
    const auto d = LoadHidden<FrmEMG>(nullptr);
    report.BeginSection(InUiLanguage(PrintTexts().PrintTextEmbedded));
    auto row = [&report](const std::string& label, const std::string& value) {
        report.PrintRow({{10, label}, {35, value}});
    };
    auto box = [&d](int i) { return d->Text1Text(i).toStdString(); };
    row(TextOf(d->Label2), box(0));
    row(TextOf(d->Label1[0]), box(6));
    row(TextOf(d->Label1[9]), box(7));
    row(TextOf(d->Label1[1]), TextOf(d->Combo1[FrmEMG::kRadioType]));
    // The band list selects nothing: the row prints its label only.
    row(TextOf(d->Label1[2]), TextOf(d->Combo1[FrmEMG::kBand]));
    row(TextOf(d->Label1[3]), box(1));
    row(TextOf(d->Label1[4]), box(2));
    row(TextOf(d->Label1[5]), box(3));
    row(TextOf(d->Label1[8]), box(5));
    row(TextOf(d->Label1[6]) + " " + TextOf(d->Label1[7]), box(4));
    row(TextOf(d->Label1[10]), box(8));
    row(TextOf(d->Label1[11]), box(9));
    row(TextOf(d->Label1[12]), box(10));
    row(TextOf(d->Label1[13]), box(11));
    report.EndSection();
}

}  // namespace k26
