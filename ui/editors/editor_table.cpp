#include "ui/editors/editor_table.h"

#include <cstring>

#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text_fill.h"
#include "platform/list_box.h"
#include "platform/services.h"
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
#include "ui/main/frm_main.h"
#include "ui/main/frm_password.h"
#include "ui/main/frm_progress.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_commu_book.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_key_set.h"
#include "ui/settings/frm_option.h"

namespace k26 {
namespace {

EditorWindow Alone(QDialog* dialog) {
    EditorWindow w;
    w.Dialog.reset(dialog);
    return w;
}

// A dialog whose constructor takes its parent alone.
template <class D>
EditorWindow Plain(QWidget* parent) {
    return Alone(new D(parent));
}

// An editor's opener: built, shown modally over the active window (not the
// parent it is handed) and destroyed when it has closed.
template <class D>
void Modal(QWidget*) {
    OpenModal<D>(ModalParent());
}

// The channel editor on the grid's first row, every signalling kind offered,
// with the kind list's item `kind` (0 none, 1 DTMF, 2 2-tone, 3 5-tone) and
// the tone types picked as the user picks them, so that their lists come up.
EditorFactory ChannelEditor(int kind, int rxToneType, int txToneType) {
    return [kind, rxToneType, txToneType](QWidget* parent) {
        FeatureSwitches& f = Data().FeatureSwitches;
        f.DtmfOn = f.TwoToneOn = f.FiveToneOn = 1;
        Program().EditedChannelId = 1;
        auto* d = new FrmCHEdit(parent);
        d->Combo1[FrmCHEdit::kKindList]->SetListIndex(kind);
        d->Combo1[FrmCHEdit::kRxToneTypeList]->SetListIndex(rxToneType);
        d->Combo1[FrmCHEdit::kTxToneTypeList]->SetListIndex(txToneType);
        return Alone(d);
    };
}

// Codes of 40, 24 and 5 digits in the first rows of the 5-tone code list.
EditorWindow FiveToneWithLongCodes(QWidget* parent) {
    auto& entries = Data().Radio.Settings.FiveTone.Entries;
    const char* codes[] = {"1234567890ABCDEF1234567890ABCDEF12345678", "DCDCDCDCDCDCDCDCDCDCDCDC", "12345"};
    for (int k = 1; k <= 3; ++k) {
        entries[k].EmptyFlag = 0;
        entries[k].Length = static_cast<std::uint8_t>(std::strlen(codes[k - 1]));
        entries[k].ToneLength = 70;
        SetFixedText(entries[k].Code, codes[k - 1]);
    }
    return Plain<Frm5Tone>(parent);
}

// The builders work on their editor's edit copy: the editor is built,
// unseen, first, as its button builds the builder over it.
EditorFactory FiveToneSpecial(int target) {
    return [target](QWidget* parent) {
        EditorWindow w;
        auto* owner = new Frm5Tone(parent);
        w.Owner.reset(owner);
        w.Dialog.reset(new FrmSpecial(*owner, target, owner));
        return w;
    };
}

EditorWindow UserToneStandard(QWidget* parent) {
    EditorWindow w;
    auto* owner = new Frm5Tone(parent);
    w.Owner.reset(owner);
    w.Dialog.reset(new Frm5ToneDefTS(owner));
    return w;
}

EditorWindow DtmfSpecial(QWidget* parent) {
    EditorWindow w;
    auto* owner = new FrmDTMF(parent);
    w.Owner.reset(owner);
    w.Dialog.reset(new FrmDTMFSpecial(*owner));
    return w;
}

// The progress window of a transfer in `mode` over no link: its start does
// nothing, so it stays up.
EditorFactory Progress(int mode) {
    return [mode](QWidget* parent) { return Alone(new FrmProgress(mode, [] {}, parent)); };
}

// The progress window of a write that reads the written data back.
EditorWindow ProgressChecking(QWidget* parent) {
    auto* w = new FrmProgress(2, [] {}, parent);
    w->SetCheckValue(0);
    return Alone(w);
}

std::vector<EditorRow> Rows() {
    return {
        {.Name = "FrmPrintList", .Kind = EditorKind::Program, .Build = Plain<FrmPrintList>,
         .Open = Modal<FrmPrintList>,
         .Menu = EditorMenu::File, .MenuAction = "mnuFilePrint", .MenuTextId = 1005},
        {.Name = "FrmModel", .Build = Plain<FrmModel>, .Open = Modal<FrmModel>,
         .Menu = EditorMenu::Model, .MenuAction = "MnuModelInfo", .MenuTextId = 1061},
        // The tree's channel node is the grid itself, not this editor.
        {.Name = "FrmCHEdit", .Build = Plain<FrmCHEdit>, .Open = Modal<FrmCHEdit>,
         .Menu = EditorMenu::Edit, .MenuAction = "mnuEditCH", .MenuTextId = 1011,
         .Start = EditorStart::CurrentChannel,
         .States = {{"", ChannelEditor(0, 0, 0)},
                    {"dtmf", ChannelEditor(1, 1, 2)},
                    {"2tone", ChannelEditor(2, 2, 1)},
                    {"5tone", ChannelEditor(3, 0, 0)}}},
        {.Name = "FrmOption", .Build = Plain<FrmOption>, .Open = [](QWidget*) { OpenFrmOption(); },
         .Menu = EditorMenu::Edit, .MenuAction = "MnuViewSetMode", .MenuTextId = 1021,
         .TreeKey = "N4", .TreeTextId = 5021,
         .States = {// The display mode's sub list comes up with its item 1, as the user picks it.
                    {"sub", [](QWidget* parent) {
                         auto* d = new FrmOption(parent);
                         d->Combo1[FrmOption::kDisplayMode]->SetListIndex(1);
                         return Alone(d);
                     }},
                    // The stored display mode with its sub list, and the power-on password's box.
                    {"password", [](QWidget* parent) {
                         Data().Radio.Settings.Options.Opt1702 = 1;
                         Data().Radio.Settings.Options.PowerOnPasswordOn = 1;
                         return Plain<FrmOption>(parent);
                     }}}},
        {.Name = "FrmDTMF", .Build = Plain<FrmDTMF>, .Open = Modal<FrmDTMF>,
         .Menu = EditorMenu::Edit, .MenuAction = "MnuViewDTMF", .MenuTextId = 1023,
         .TreeKey = "N5", .TreeTextId = 5023, .Switch = &FeatureSwitches::DtmfOn},
        {.Name = "Frm2Tone", .Build = Plain<Frm2Tone>, .Open = Modal<Frm2Tone>,
         .Menu = EditorMenu::Edit, .MenuAction = "MnuView2Tone", .MenuTextId = 1024,
         .TreeKey = "N6", .TreeTextId = 5024, .Switch = &FeatureSwitches::TwoToneOn},
        {.Name = "Frm5Tone", .Build = Plain<Frm5Tone>, .Open = Modal<Frm5Tone>,
         .Menu = EditorMenu::Edit, .MenuAction = "MnuView5Tone", .MenuTextId = 1025,
         .TreeKey = "N7", .TreeTextId = 5025, .Switch = &FeatureSwitches::FiveToneOn,
         .States = {{"codes", FiveToneWithLongCodes}}},
        {.Name = "FrmScan", .Build = Plain<FrmScan>, .Open = Modal<FrmScan>,
         .Menu = EditorMenu::Edit, .MenuAction = "MnuViewScan", .MenuTextId = 2401,
         .TreeKey = "N10", .TreeTextId = 2400},
        {.Name = "FrmAlert", .Build = Plain<FrmAlert>, .Open = Modal<FrmAlert>,
         .Menu = EditorMenu::Edit, .MenuAction = "MnuViewAlert", .MenuTextId = 2601,
         .TreeKey = "N11", .TreeTextId = 2600},
        {.Name = "FrmKeySet", .Build = Plain<FrmKeySet>, .Open = Modal<FrmKeySet>,
         .Menu = EditorMenu::Edit, .MenuAction = "MnuViewKey", .MenuTextId = 1029,
         .TreeKey = "N12", .TreeTextId = 5029},
        {.Name = "FrmCommuBook", .Build = Plain<FrmCommuBook>, .Open = Modal<FrmCommuBook>,
         .Menu = EditorMenu::Edit, .MenuAction = "MnuCommBook", .MenuTextId = 1804,
         .TreeKey = "N8", .TreeTextId = 5804},
        // Opened at the end of an information read, which its item starts.
        {.Name = "FrmEMG", .Build = Plain<FrmEMG>, .Open = Modal<FrmEMG>,
         .Menu = EditorMenu::Edit, .MenuAction = "MnuEMg", .MenuTextId = 1028,
         .Start = EditorStart::InformationRead,
         .TreeKey = "N9", .TreeTextId = 5028},
        {.Name = "FrmComSet", .Kind = EditorKind::Program, .Build = [](QWidget* parent) { return Alone(new FrmComSet({}, parent)); },
         .Open = [](QWidget* parent) { ShowPortDialog(parent); },
         .Menu = EditorMenu::Set, .MenuAction = "MnuSetCom", .MenuTextId = 1031,
         .Toolbar = {.Key = "TCommPort", .Place = 6}},
        {.Name = "FrmLanguage", .Kind = EditorKind::Program,
         .Build = [](QWidget* parent) { return Alone(new FrmLanguage(nullptr, parent)); },
         .Open = &ShowLanguageDialog,
         .Menu = EditorMenu::Set, .MenuAction = "MnuSetLanguage", .MenuTextId = 1032},
        {.Name = "FrmPassWord", .Kind = EditorKind::Program, .Build = Plain<FrmPassWord>,
         .Open = [](QWidget* parent) { EnterProgrammingPassword(parent); },
         .Menu = EditorMenu::Program, .MenuAction = "MnuProPassWord", .MenuTextId = 1043},
        {.Name = "frmAbout", .Kind = EditorKind::Program, .Build = Plain<FrmAbout>,
         .Open = [](QWidget* parent) { ShowAboutBox(parent); },
         .Menu = EditorMenu::Help, .MenuAction = "MnuHelpAbout", .MenuTextId = 1052,
         .Toolbar = {.Key = "TAbout", .ToolTipId = 1052, .Place = 8}},
        // The builders, opened by buttons of their editors.
        {.Name = "FrmDTMFSpecial", .Build = DtmfSpecial},
        {.Name = "FrmSpecial", .Build = FiveToneSpecial(0),
         .States = {{"1", FiveToneSpecial(1)}, {"2", FiveToneSpecial(2)}}},
        {.Name = "Frm5ToneDefTS", .Build = UserToneStandard},
        // Shown by the transfers.
        {.Name = "FrmProgress", .Kind = EditorKind::Program, .Build = Progress(1),
         .States = {{"write", Progress(2)}, {"check", ProgressChecking}}},
    };
}

}  // namespace

const std::vector<EditorRow>& EditorTable() {
    static const std::vector<EditorRow> rows = Rows();
    return rows;
}

void InstallEditorTable() { InstallEditors(EditorTable()); }

}  // namespace k26
