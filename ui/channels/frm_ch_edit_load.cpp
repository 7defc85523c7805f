// The channel editor's load: captions, lists, and showing the edited
// channel in the controls.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "core/channels/channel_edit_lists.h"
#include "core/channels/channel_table.h"
#include "core/channels/squelch_rules.h"
#include "core/channels/value_tables.h"
#include "core/data/data_file.h"
#include "core/frequency/frequency.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"
#include "core/texts/lang_text.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

constexpr int kLabelGap = 100;

// A label sized to its caption, on its control's row, its right edge the
// gap to the left of the control.
void PlaceLabel(QLabel* label, const QWidget* control) {
    PlaceLabelLeftOf(label, control, kLabelGap);
    label->move(label->x(), control->y() + (control->height() - label->height()) / 2);
}

}  // namespace

FrmCHEdit::FrmCHEdit(QWidget* parent) : Dialog(parent) {
    BuildControls();
    ConnectHandlers();
    Form_Load();
}

FrmCHEdit::~FrmCHEdit() { Form_Unload(); }

void FrmCHEdit::Form_Load() {
    // A hidden load (printing) asks and tells nothing: Dialog and the hidden
    // load's screen services see to that.
    channelId_ = Program().EditedChannelId;
    // The right-button menu of these boxes is switched off while loaded.
    for (int i : {kRxBox, kOffsetBox, kNameBox}) HookTextBox(Text1[i]);
    SetChannelEditCaptions();
    FillChannelEditLists();
    LoadEditedChannel();
}

void FrmCHEdit::Form_Unload() {
    for (int i : {kRxBox, kOffsetBox, kNameBox}) UnhookTextBox(Text1[i]);
}

void FrmCHEdit::SetChannelEditCaptions() {
    setWindowTitle(Qs(GetLangText(1300)));
    Label1[kRxLabel]->setText(Qs(GetLangText(1101)));
    Label1[kOffsetLabel]->setText(Qs(GetLangText(1102)));
    Label1[kNameLabel]->setText(Qs(GetLangText(1103)));
    Label1[kTxLabel]->setText(Qs(GetLangText(1140)));
    PlaceLabel(Label1[kRxLabel], Text1[kRxBox]);
    PlaceLabel(Label1[kOffsetLabel], Combo2);
    PlaceLabel(Label1[kNameLabel], Text1[kNameBox]);
    PlaceLabel(Label1[kTxLabel], Text1[kTxBox]);

    Label2[kStepList]->setText(Qs(GetLangText(1104)));
    Label2[kBandwidthList]->setText(Qs(GetLangText(1106)));
    Label2[kPowerList]->setText(Qs(GetLangText(1109)));
    Label2[kKindList]->setText(Qs(GetLangText(1110)));
    Label2[kRxToneTypeList]->setText(Qs(GetLangText(1107) + " " + GetLangText(1112)));
    Label2[kTxToneTypeList]->setText(Qs(GetLangText(1107) + " " + GetLangText(1113)));
    Label2[kScramblerList]->setText(Qs(GetLangText(1742)));
    Label2[kDtmfPttIdList]->setText(Qs(GetLangText(1743)));
    Label2[kFiveTonePttIdList]->setText(Qs(GetLangText(1744)));
    Label2[kSquelchList]->setText(Qs(GetLangText(1745)));
    Label2[kExtraDisplayList]->setText(Qs(GetLangText(1116)));
    Label2[kBusyLockList]->setText(Qs(GetLangText(1717)));
    Check1->setText(Qs(GetLangText(1105)));
    Check2[kRxSide]->setText(Qs(GetLangText(1301)));
    Check2[kTxSide]->setText(Qs(GetLangText(1301)));
    Check4[kReverseBox]->setText(Qs(GetLangText(1207)));
    Check4[kTalkaroundBox]->setText(Qs(GetLangText(1114)));
    Check5->setText(Qs(GetLangText(1746)));
    Check6->setText(Qs(GetLangText(1111)));
    for (int i = kStepList; i <= kUnusedList14; ++i) {
        if (i != kSquelchFullList) PlaceLabel(Label2[i], Combo1[i]);
    }

    Combo1[kRxToneTypeList]->SetItems(ToneTypeListItems());
    Combo1[kTxToneTypeList]->SetItems(ToneTypeListItems());
    Combo1[kScramblerList]->SetItems(ScramblerListItems());
    const ListItems dcs = DcsListItems();
    Combo3[kRxDcsList]->SetItems(dcs);
    Combo3[kTxDcsList]->SetItems(dcs);
    // OK and Cancel got their captions when AddOkCancel built them.
}

void FrmCHEdit::FillChannelEditLists() {
    Combo1[kStepList]->SetItems(StepListItems());
    Combo1[kBandwidthList]->SetItems(BandwidthListItems());
    Combo1[kPowerList]->SetItems(PowerListItems());
    Combo2->SetItems(ShiftListItems());
    const ListItems ctcss = CtcssListItems();
    Combo3[kRxCtcssList]->SetItems(ctcss);
    Combo3[kTxCtcssList]->SetItems(ctcss);

    const FeatureSwitches& switches = Data().FeatureSwitches;
    Combo1[kKindList]->SetItems(SignalKindListItems({switches.DtmfOn != 0, switches.TwoToneOn != 0, switches.FiveToneOn != 0}));
    // The PTT-ID lists are filled whatever the switches; only their showing
    // follows them. The 2-tone switch has no PTT-ID list.
    Label2[kDtmfPttIdList]->setVisible(switches.DtmfOn != 0);
    Combo1[kDtmfPttIdList]->setVisible(switches.DtmfOn != 0);
    Label2[kFiveTonePttIdList]->setVisible(switches.FiveToneOn != 0);
    Combo1[kFiveTonePttIdList]->setVisible(switches.FiveToneOn != 0);

    Combo1[kDtmfPttIdList]->SetItems(PttIdModeListItems());
    Combo1[kFiveTonePttIdList]->SetItems(PttIdModeListItems());
    const ListItems squelch = SquelchModeListItems();
    Combo1[kSquelchList]->SetItems(squelch);
    Combo1[kSquelchFullList]->SetItems(squelch);
    squelchOffered_ = {0, 1, 2, 3, 4};
    Combo1[kExtraDisplayList]->SetItems(ExtraDisplayListItems());
    Combo1[kBusyLockList]->SetItems(BusyLockListItems());

    Combo4[kDtmfCodeList]->SetItems(DtmfCodeListItems());
    Combo4[kTwoToneCodeList]->SetItems(TwoToneCodeListItems(Data().Radio.Settings.TwoTone));
    Combo4[kFiveToneCodeList]->SetItems(FiveToneCodeListItems(Data().Radio.Settings.FiveTone));

    // Each alternate list lies exactly on the one it alternates with.
    Combo3[kRxDcsList]->move(Combo3[kRxCtcssList]->pos());
    Combo3[kTxDcsList]->move(Combo3[kTxCtcssList]->pos());
    Combo4[kTwoToneCodeList]->move(Combo4[kDtmfCodeList]->pos());
    Combo4[kFiveToneCodeList]->move(Combo4[kDtmfCodeList]->pos());
}

void FrmCHEdit::LoadEditedChannel() {
    const DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    editedChannel_ = EmptyChannelRecord(channelId_);
    for (std::size_t s = 0; s < n; ++s) {
        if (d.Channels[s].Id == channelId_) {
            editedChannel_ = d.Channels[s];
            break;
        }
    }
    ShowChannelRecord();
}

void FrmCHEdit::ShowName(const FixedText<7>& name) {
    name_.Show(name, false);
}

void FrmCHEdit::ShowChannelRecord() {
    // Each selection and tick below runs its control's rule at once, as a
    // user's change does; the order of the steps relies on that.
    ChannelRecord& ch = editedChannel_;
    HideAlternateControls();
    ShowFrequencies(ch);
    ShowName(ch.Name);
    ShowLists(ch);
    ShowOptions(ch);
    ShowSignallingCode(ch);
    ShowTone(kRxSide, ch.RxToneType, ch.RxCtcss, ch.RxDcs, ch.RxDcsInvert);
    ShowTone(kTxSide, ch.TxToneType, ch.TxCtcss, ch.TxDcs, ch.TxDcsInvert);
    EnableByStoredRx(ch);
}

void FrmCHEdit::HideAlternateControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             Combo3[kRxCtcssList], Combo3[kTxCtcssList], Combo3[kRxDcsList], Combo3[kTxDcsList],
             Combo4[kDtmfCodeList], Combo4[kTwoToneCodeList], Combo4[kFiveToneCodeList], Check2[kRxSide],
             Check2[kTxSide], Check3, Combo1[kUnusedList3], Label2[kUnusedList3], Combo1[kSquelchFullList],
             Label2[kSquelchFullList]}) {
        w->setVisible(false);
    }
}

void FrmCHEdit::ShowFrequencies(const ChannelRecord& ch) {
    Text1[kRxBox]->SetText(Qs(FreqDataToText(TrimAtNull(ch.RxFreq))));
    Combo2->SelectIndexOrFirst(ch.ShiftDir);
    Text1[kOffsetBox]->SetText(Qs(OffsetDataToText(TrimAtNull(ch.TxOffset))));
    Text1[kTxBox]->SetText(Qs(TxBoxText(Text1[kRxBox]->Text().toStdString(), Text1[kOffsetBox]->Text().toStdString(),
                                       Combo2->ListIndex())));
}

void FrmCHEdit::ShowLists(ChannelRecord& ch) {
    Combo1[kStepList]->SelectIndexOrFirst(ch.Step);
    Combo1[kBandwidthList]->SelectIndexOrFirst(ch.Bandwidth);
    if (ch.TxPower == 3) ch.TxPower = 2;
    Combo1[kPowerList]->SelectIndexOrFirst(ch.TxPower);

    // The kind list names the kinds by text; a kind that is switched off
    // has no item and shows item 0, but stays the channel's kind.
    Combo1[kKindList]->SelectTextOrFirst(Qs(std::string(SignalKindItemText(ch.SignalKind))));
    const FeatureSwitches& switches = Data().FeatureSwitches;
    keptKind_ = KeptSignalKind(ch.SignalKind, {switches.DtmfOn != 0, switches.TwoToneOn != 0, switches.FiveToneOn != 0});
    Combo1[kRxToneTypeList]->SelectIndexOrFirst(ch.RxToneType);
    Combo1[kTxToneTypeList]->SelectIndexOrFirst(ch.TxToneType);
    Combo1[kScramblerList]->SelectIndexOrFirst(ch.Scrambler);
    Combo1[kDtmfPttIdList]->SelectIndexOrFirst(ch.DtmfPttIdMode);
    Combo1[kFiveTonePttIdList]->SelectIndexOrFirst(ch.FiveTonePttIdMode);
    // The squelch subset here is the one for the reverse box unticked.
    Combo1[kSquelchList]->SelectIndexOrFirst(OfferedPositionOf(squelchOffered_, ch.SquelchMode));
    Combo1[kExtraDisplayList]->SelectIndexOrFirst(ExtraDisplayItemOfValue(ch.ExtraDisplay));
    Combo1[kBusyLockList]->SelectIndexOrFirst(ch.BusyLock);
}

void FrmCHEdit::ShowOptions(const ChannelRecord& ch) {
    Check1->SetValue(ch.TxInhibit);
    Check4[kReverseBox]->SetValue(ch.Reverse);
    Check4[kTalkaroundBox]->SetValue(ch.Talkaround);
    RebuildSquelchModeList();
    // The rebuild for the final reverse state may offer a stored mode that
    // the first subset lacked; show it, so that OK keeps it.
    if (ch.SquelchMode >= 0 && ch.SquelchMode < kSquelchModeCount) {
        for (std::size_t k = 0; k < squelchOffered_.size(); ++k) {
            if (squelchOffered_[k] == ch.SquelchMode) Combo1[kSquelchList]->SetListIndex(static_cast<int>(k));
        }
    }
    Check5->SetValue(ch.Compander);
    Check6->SetValue(ch.ScanSkip);
    Check7->SetValue(ch.PttIdDecode);
    pttIdCode_.Show(ch.PttIdCode);
}

void FrmCHEdit::ShowSignallingCode(const ChannelRecord& ch) {
    switch (ch.SignalKind) {
        case kSignalDtmf:
            Combo4[kDtmfCodeList]->setVisible(true);
            Combo4[kDtmfCodeList]->SelectIndexOrFirst(ch.DtmfCodeIndex);
            Check3->SetValue(ch.PttId);
            break;
        case kSignalTwoTone:
            Combo4[kTwoToneCodeList]->setVisible(true);
            Combo4[kTwoToneCodeList]->SelectTextOrFirst(QString::number(ch.TwoToneIndex));
            break;
        case kSignalFiveTone:
            Combo4[kFiveToneCodeList]->setVisible(true);
            Combo4[kFiveToneCodeList]->SelectTextOrFirst(QString::number(ch.FiveToneIndex));
            Check3->SetValue(ch.PttId);
            break;
        default: break;
    }
}

void FrmCHEdit::ShowTone(int side, int toneType, int ctcss, int dcs, int invert) {
    const ToneControls tone = ToneSide(side);
    if (toneType == kToneCtcss) {
        tone.Ctcss->setVisible(true);
        tone.Ctcss->SelectIndexOrFirst(ctcss);
    } else if (toneType == kToneDcs) {
        tone.Dcs->setVisible(true);
        tone.Dcs->SelectIndexOrFirst(dcs);
        tone.Invert->setVisible(true);
        tone.Invert->SetValue(invert);
    }
}

void FrmCHEdit::EnableByStoredRx(const ChannelRecord& ch) {
    std::string rx = TrimAtNull(ch.RxFreq);
    while (!rx.empty() && rx.front() == ' ') rx.erase(0, 1);
    if (!rx.empty() && rx != kNoFrequencyText) {
        EnableChannelFields();
    } else {
        DisableChannelFields();
    }
}

}  // namespace k26
