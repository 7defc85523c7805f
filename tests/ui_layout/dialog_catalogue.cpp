#include "dialog_catalogue.h"

#include <gtest/gtest.h>

#include "core/data_state.h"
#include "core/fixed_text_fill.h"
#include "core/program_state.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "print/frm_print_list.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/frm_model.h"
#include "ui/channels/frm_scan.h"
#include "ui/dtmf_twotone/frm_2tone.h"
#include "ui/dtmf_twotone/frm_dtmf.h"
#include "ui/dtmf_twotone/frm_dtmf_special.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/fivetone/frm_special.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_password.h"
#include "ui/main/frm_progress.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_commu_book.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_key_set.h"
#include "ui/settings/frm_option.h"

namespace k26::test {
namespace {

template <class D>
BuiltDialog Plain() {
    BuiltDialog b;
    b.dialog = std::make_unique<D>();
    return b;
}

void AllSignallingOn() {
    Data().FeatureSwitches.DtmfOn = 1;
    Data().FeatureSwitches.TwoToneOn = 1;
    Data().FeatureSwitches.FiveToneOn = 1;
}

// The channel editor on channel 1 with every signalling kind offered; the
// kind list's item `kind` (0 none, 1 DTMF, 2 2-tone, 3 5-tone) and the tone
// types picked as the user would, so that their lists come up.
BuiltDialog ChannelEditor(int kind, int rxToneType, int txToneType) {
    AllSignallingOn();
    Program().EditedChannelId = 1;
    auto d = std::make_unique<FrmCHEdit>();
    d->Combo1[FrmCHEdit::kKindList]->SetListIndex(kind);
    d->Combo1[FrmCHEdit::kRxToneTypeList]->SetListIndex(rxToneType);
    d->Combo1[FrmCHEdit::kTxToneTypeList]->SetListIndex(txToneType);
    BuiltDialog b;
    b.dialog = std::move(d);
    return b;
}

// The optional functions with the display mode's sub list and the password
// box up.
BuiltDialog OptionsWithSubListAndPassword() {
    Data().Radio.Settings.Options.Opt1702 = 1;
    Data().Radio.Settings.Options.PowerOnPasswordOn = 1;
    BuiltDialog b;
    b.dialog = std::make_unique<FrmOption>();
    return b;
}

BuiltDialog FiveToneSpecial(int target) {
    BuiltDialog b;
    auto owner = std::make_unique<Frm5Tone>();
    b.dialog = std::make_unique<FrmSpecial>(*owner, target);
    b.owner = std::move(owner);
    return b;
}

BuiltDialog UserToneStandard() {
    BuiltDialog b;
    auto owner = std::make_unique<Frm5Tone>();
    b.dialog = std::make_unique<Frm5ToneDefTS>(owner.get());
    b.owner = std::move(owner);
    return b;
}

// Entry 1 of the code list with a code of the standard with the longest
// name, so that every cell of its row can be edited.
void FiveToneEntryWithCode() {
    FiveToneEntry& e = Data().Radio.Settings.FiveTone.Entries[1];
    e.EmptyFlag = 0;
    e.Standard = 10;  // EURO SIGNAL
    e.Length = 5;
    e.ToneLength = 70;
    SetFixedText(e.Code, "12345");
}

BuiltDialog FiveToneWithEntry() {
    FiveToneEntryWithCode();
    BuiltDialog b;
    b.dialog = std::make_unique<Frm5Tone>();
    return b;
}

// The in-grid editor of column `col` opened on entry 1, as a click opens it.
std::function<void(QDialog&)> EditFiveToneCell(int col) {
    return [col](QDialog& d) {
        auto& f = static_cast<Frm5Tone&>(d);
        f.MSHFlexGrid1->SetRow(1);
        f.MSHFlexGrid1->SetCol(col);
        if (!f.OpenCellEditor()) ADD_FAILURE() << "no in-grid editor opened on column " << col;
    };
}

BuiltDialog DtmfSpecial() {
    BuiltDialog b;
    auto owner = std::make_unique<FrmDTMF>();
    b.dialog = std::make_unique<FrmDTMFSpecial>(*owner);
    b.owner = std::move(owner);
    return b;
}

BuiltDialog Progress(int linkMode) {
    BuiltDialog b;
    b.dialog = std::make_unique<FrmProgress>(linkMode);
    return b;
}

}  // namespace

const std::vector<DialogCase>& EveryDialogCase() {
    static const std::vector<DialogCase> cases = {
        {"FrmCHEdit", [] { return ChannelEditor(0, 0, 0); }},
        {"FrmCHEdit, DTMF, CTCSS decode, DCS encode", [] { return ChannelEditor(1, 1, 2); }},
        {"FrmCHEdit, 2-tone, DCS decode, CTCSS encode", [] { return ChannelEditor(2, 2, 1); }},
        {"FrmCHEdit, 5-tone", [] { return ChannelEditor(3, 0, 0); }},
        {"FrmModel", Plain<FrmModel>},
        {"FrmScan", Plain<FrmScan>},
        {"FrmDTMF", Plain<FrmDTMF>},
        {"FrmDTMFSpecial", DtmfSpecial},
        {"Frm2Tone", Plain<Frm2Tone>},
        {"Frm5Tone", Plain<Frm5Tone>},
        {"Frm5Tone, editing a code's standard", FiveToneWithEntry, EditFiveToneCell(Frm5Tone::kColStandard)},
        {"Frm5Tone, editing a code's tone length", FiveToneWithEntry, EditFiveToneCell(Frm5Tone::kColToneLength)},
        {"FrmSpecial, code list", [] { return FiveToneSpecial(0); }},
        {"FrmSpecial, PTT-ID begin", [] { return FiveToneSpecial(1); }},
        {"FrmSpecial, PTT-ID end", [] { return FiveToneSpecial(2); }},
        {"Frm5ToneDefTS", UserToneStandard},
        {"FrmOption", Plain<FrmOption>},
        {"FrmOption, display sub list and password", OptionsWithSubListAndPassword},
        {"FrmKeySet", Plain<FrmKeySet>},
        {"FrmAlert", Plain<FrmAlert>},
        {"FrmCommuBook", Plain<FrmCommuBook>},
        {"FrmEMG", Plain<FrmEMG>},
        {"FrmPrintList", Plain<FrmPrintList>},
        {"FrmComSet",
         [] {
             BuiltDialog b;
             b.dialog = std::make_unique<FrmComSet>([](const std::string&) { return std::vector<std::string>{"/dev/ttyS0"}; });
             return b;
         }},
        {"FrmPassWord", Plain<FrmPassWord>},
        {"FrmLanguage",
         [] {
             BuiltDialog b;
             b.dialog = std::make_unique<FrmLanguage>(nullptr);
             return b;
         }},
        {"frmAbout", Plain<FrmAbout>},
        {"FrmProgress, read", [] { return Progress(1); }},
        {"FrmProgress, write", [] { return Progress(2); }},
    };
    return cases;
}

}  // namespace k26::test
