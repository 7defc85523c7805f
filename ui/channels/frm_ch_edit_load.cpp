// The channel editor's load: captions, lists, and showing the edited
// channel in the controls.
#include <QLabel>

#include "core/channels/channel_edit_lists.h"
#include "core/channels/channel_store_rules.h"
#include "core/channels/channel_table.h"
#include "core/channels/squelch_rules.h"
#include "core/channels/value_tables.h"
#include "core/data/data_file.h"
#include "core/frequency/frequency.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "platform/text_box.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/form_language.h"

namespace k26 {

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
    // Captions (OK and Cancel's too), each label placed before its control.
    rows_.Caption();
    FillChannelEditLists();
    LoadEditedChannel();
}

void FrmCHEdit::Form_Unload() {
    for (int i : {kRxBox, kOffsetBox, kNameBox}) UnhookTextBox(Text1[i]);
}

void FrmCHEdit::FillChannelEditLists() {
    rows_.Fill();
    squelchOffered_ = {0, 1, 2, 3, 4};
    // The PTT-ID lists are filled whatever the switches; only their showing
    // follows them. The 2-tone switch has no PTT-ID list.
    const FeatureSwitches& switches = Data().FeatureSwitches;
    Label2[kDtmfPttIdList]->setVisible(switches.DtmfOn != 0);
    Combo1[kDtmfPttIdList]->setVisible(switches.DtmfOn != 0);
    Label2[kFiveTonePttIdList]->setVisible(switches.FiveToneOn != 0);
    Combo1[kFiveTonePttIdList]->setVisible(switches.FiveToneOn != 0);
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
    ShowTone(kRxSide, ch);
    ShowTone(kTxSide, ch);
    EnableByStoredRx(ch);
}

// The tone and code lists and the inverted-code boxes come up as the stored
// channel's types and kind say.
void FrmCHEdit::HideAlternateControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             Combo3[kRxCtcssList], Combo3[kTxCtcssList], Combo3[kRxDcsList], Combo3[kTxDcsList],
             Combo4[kDtmfCodeList], Combo4[kTwoToneCodeList], Combo4[kFiveToneCodeList], Check2[kRxSide],
             Check2[kTxSide]}) {
        w->setVisible(false);
    }
}

void FrmCHEdit::ShowFrequencies(const ChannelRecord& ch) {
    Text1[kRxBox]->SetText(Qs(FreqDataToText(TrimAtNull(ch.RxFreq))));
    rows_.Load(ch, Combo2);
    Text1[kOffsetBox]->SetText(Qs(OffsetDataToText(TrimAtNull(ch.TxOffset))));
    Text1[kTxBox]->SetText(Qs(TxBoxText(Text1[kRxBox]->Text().toStdString(), Text1[kOffsetBox]->Text().toStdString(),
                                       Combo2->ListIndex())));
}

void FrmCHEdit::ShowLists(ChannelRecord& ch) {
    // Each list as its row's value rule has it: a value the list lacks
    // shows item 0.
    rows_.Load(ch, Combo1[kStepList]);
    rows_.Load(ch, Combo1[kBandwidthList]);
    if (ch.TxPower == 3) ch.TxPower = 2;
    rows_.Load(ch, Combo1[kPowerList]);

    // The kind list names the kinds by text; a kind that is switched off
    // has no item and shows item 0, but stays the channel's kind.
    rows_.Load(ch, Combo1[kKindList]);
    const FeatureSwitches& switches = Data().FeatureSwitches;
    keptKind_ = KeptSignalKind(ch.SignalKind, {switches.DtmfOn != 0, switches.TwoToneOn != 0, switches.FiveToneOn != 0});
    rows_.Load(ch, Combo1[kRxToneTypeList]);
    rows_.Load(ch, Combo1[kTxToneTypeList]);
    rows_.Load(ch, Combo1[kScramblerList]);
    rows_.Load(ch, Combo1[kDtmfPttIdList]);
    rows_.Load(ch, Combo1[kFiveTonePttIdList]);
    // The squelch subset here is the one for the reverse box unticked.
    Combo1[kSquelchList]->SelectIndexOrFirst(OfferedPositionOf(squelchOffered_, ch.SquelchMode));
    rows_.Load(ch, Combo1[kExtraDisplayList]);
    rows_.Load(ch, Combo1[kBusyLockList]);
}

void FrmCHEdit::ShowOptions(const ChannelRecord& ch) {
    rows_.Load(ch, Check1);
    rows_.Load(ch, Check4[kReverseBox]);
    rows_.Load(ch, Check4[kTalkaroundBox]);
    RebuildSquelchModeList();
    // The rebuild for the final reverse state may offer a stored mode that
    // the first subset lacked; show it, so that OK keeps it.
    if (ch.SquelchMode >= 0 && ch.SquelchMode < kSquelchModeCount) {
        for (std::size_t k = 0; k < squelchOffered_.size(); ++k) {
            if (squelchOffered_[k] == ch.SquelchMode) Combo1[kSquelchList]->SetListIndex(static_cast<int>(k));
        }
    }
    rows_.Load(ch, Check5);
    rows_.Load(ch, Check6);
    rows_.Load(ch, Check7);
    pttIdCode_.Show(ch.PttIdCode);
}

void FrmCHEdit::ShowSignallingCode(const ChannelRecord& ch) {
    switch (ch.SignalKind) {
        case kSignalDtmf:
            Combo4[kDtmfCodeList]->setVisible(true);
            rows_.Load(ch, Combo4[kDtmfCodeList]);
            Check3->SetValue(ch.PttId);
            break;
        case kSignalTwoTone:
            Combo4[kTwoToneCodeList]->setVisible(true);
            rows_.Load(ch, Combo4[kTwoToneCodeList]);
            break;
        case kSignalFiveTone:
            Combo4[kFiveToneCodeList]->setVisible(true);
            rows_.Load(ch, Combo4[kFiveToneCodeList]);
            Check3->SetValue(ch.PttId);
            break;
        default: break;
    }
}

void FrmCHEdit::ShowTone(int side, const ChannelRecord& ch) {
    const ToneControls tone = ToneSide(side);
    const int toneType = side == kRxSide ? ch.RxToneType : ch.TxToneType;
    if (toneType == kToneCtcss) {
        tone.Ctcss->setVisible(true);
        rows_.Load(ch, tone.Ctcss);
    } else if (toneType == kToneDcs) {
        tone.Dcs->setVisible(true);
        rows_.Load(ch, tone.Dcs);
        tone.Invert->setVisible(true);
        rows_.Load(ch, tone.Invert);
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
