// The optional-functions section: what the option dialog shows, loaded
// hidden.
#include "platform/dialog.h"
#include "platform/text_box.h"
#include "print/control_texts.h"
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
    std::string display = TextOf(d->Combo1[FrmOption::kDisplayMode]);
    if (d->Combo1[FrmOption::kDisplayMode]->ListIndex() == 1) display += TextOf(d->Combo1[FrmOption::kDisplaySub]);
    report.PrintRow({{10, TextOf(d->Label1[FrmOption::kDisplayMode])}, {50, display}});
    // Lists 4, 6, 7, 13 and 15 are never shown and not printed; 19 to 23 are
    // never filled and print their labels only.
    for (int i : {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23})
        report.PrintRow({{10, TextOf(d->Label1[static_cast<std::size_t>(i)])},
                         {50, TextOf(d->Combo1[static_cast<std::size_t>(i)])}});
    for (int i = 1; i <= 3; ++i)
        report.PrintRow({{10, TextOf(d->Check1[static_cast<std::size_t>(i)])},
                         {55, OnOffOf(d->Check1[static_cast<std::size_t>(i)])}});
    report.EndSection();
}

}  // namespace k26
