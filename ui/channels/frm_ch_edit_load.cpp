// The channel editor's load: captions, lists, and showing the edited
// channel in the controls.
#include <QLabel>

#include "core/channels/channel_edit_lists.h"
#include "core/channels/channel_table.h"
#include "core/channels/squelch_rules.h"
#include "core/channels/value_tables.h"
#include "core/data/data_file.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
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

void FrmCHEdit::ShowChannelRecord() {
    ChannelRecord& ch = editedChannel_;
    // The channel as the dialog shows it: a stored power 3 reads 2, and a
    // kind that is switched off (the kind list has no item for it) stays
    // the channel's kind.
    if (ch.TxPower == 3) ch.TxPower = 2;
    const FeatureSwitches& switches = Data().FeatureSwitches;
    keptKind_ = KeptSignalKind(ch.SignalKind, {switches.DtmfOn != 0, switches.TwoToneOn != 0, switches.FiveToneOn != 0});
    // Every row from the table, in its order: each selection and tick runs
    // its control's rule at once, as a user's change does, and the table
    // puts each rule's control before those it brings into line.
    rows_.Load(ch);
    // Then the rules of the whole channel, in this order.
    ShowSquelchForTheFinalReverse(ch);
    EnableByStoredRx(ch);
}

void FrmCHEdit::ShowSquelchMode(int mode) {
    // The subset here is the one for the reverse box unticked.
    Combo1[kSquelchList]->SelectIndexOrFirst(OfferedPositionOf(squelchOffered_, mode));
}

void FrmCHEdit::ShowSquelchForTheFinalReverse(const ChannelRecord& ch) {
    RebuildSquelchModeList();
    // The rebuild for the final reverse state may offer a stored mode that
    // the first subset lacked; show it, so that OK keeps it.
    if (ch.SquelchMode >= 0 && ch.SquelchMode < kSquelchModeCount) {
        for (std::size_t k = 0; k < squelchOffered_.size(); ++k) {
            if (squelchOffered_[k] == ch.SquelchMode) Combo1[kSquelchList]->SetListIndex(static_cast<int>(k));
        }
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
