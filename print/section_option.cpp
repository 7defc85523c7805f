// The optional-functions section: what the option dialog shows, loaded
// hidden.
#include "core/settings/option_lists.h"
#include "platform/dialog.h"
#include "platform/text_box.h"
#include "print/control_texts.h"
#include "print/printed_rows.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/settings/frm_option.h"

namespace k26 {

void Prt_Option(ReportFrame& report) {
    const auto d = LoadHidden<FrmOption>(nullptr);
    report.BeginSection(FormCaption(d.get()));
    // The power-on message: the boxes in order, an empty box as one blank.
    std::string message;
    for (const TextBox* box : d->Text1) {
        const std::string text = TextOf(box);
        message += text.empty() ? std::string(" ") : text;
    }
    report.PrintRow({{10, TextOf(d->Label2)}, {35, message}});
    // The display mode, with the sub list's text after it on item 1.
    const ListBox* mode = d->Combo1[FrmOption::kDisplayMode];
    std::string display = TextOf(mode);
    if (SubListShown(mode->ListIndex())) display += TextOf(d->Combo1[FrmOption::kDisplaySub]);
    report.PrintRow({{10, TextOf(d->Label1[FrmOption::kDisplayMode])}, {50, display}});
    // The other lists and ticks the dialog's rows print.
    PrintControlRows(report, d->Rows());
    report.EndSection();
}

}  // namespace k26
