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

// Prints one row per field of the hidden embedded-information dialog, reading each caption and
// each box's or list's text as the dialog holds them after loading.
void Prt_EMG(ReportFrame& report) {
    const auto d = LoadHidden<FrmEMG>(nullptr);
    report.BeginSection(InUiLanguage(PrintTexts().PrintTextEmbedded));
    // Every row puts its caption at 10 and its value at 35 on the report's scale.
    auto row = [&report](const std::string& label, const std::string& value) {
        report.PrintRow({{10, label}, {35, value}});
    };
    // box gives the text of the dialog's box at index i; label gives the caption of Label1 at
    // index n.
    auto box = [&d](int i) { return d->Text1Text(i).toStdString(); };
    auto label = [&d](int n) { return TextOf(d->Label1[n]); };
    // The area code's caption comes from Label2, while the other rows take theirs from Label1.
    row(TextOf(d->Label2), box(kEmgAreaCode));
    row(label(FrmEMG::kManufactureCodeLabel), box(kEmgManufactureCode));
    row(label(FrmEMG::kUserCodeLabel), box(kEmgUserCode));
    row(label(FrmEMG::kRadioTypeLabel), TextOf(d->Combo1[FrmEMG::kRadioType]));
    // The band list selects nothing: the row prints its label only.
    row(label(FrmEMG::kBandLabel), TextOf(d->Combo1[FrmEMG::kBand]));
    row(label(FrmEMG::kSerialNumberLabel), box(kEmgSerialNumber));
    row(label(FrmEMG::kProductionDateLabel), box(kEmgProductionDate));
    row(label(FrmEMG::kMaintenanceDateLabel), box(kEmgMaintenanceDate));
    row(label(FrmEMG::kVersionLabel), box(kEmgVersion));
    // Two captions, joined by one space, head the maintenance-reason row.
    row(label(FrmEMG::kMaintenanceReasonLabel) + " " + label(FrmEMG::kDescriptionLabel), box(kEmgMaintenanceReason));
    row(label(FrmEMG::kDealerCodeLabel), box(kEmgDealerCode));
    row(label(FrmEMG::kStockDateLabel), box(kEmgStockDate));
    row(label(FrmEMG::kSellDateLabel), box(kEmgSellDate));
    row(label(FrmEMG::kSellerLabel), box(kEmgSeller));
    report.EndSection();
}

}  // namespace k26
