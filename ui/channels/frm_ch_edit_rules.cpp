// The channel editor's control rules: which code list belongs to the chosen
// signalling kind, which tone list to each tone type, the squelch subset,
// the exclusive options, and the fields that take input only while an Rx
// frequency is present.
#include <QPushButton>

#include "core/channels/channel_edit_lists.h"
#include "core/channels/squelch_rules.h"
#include "core/channels/value_tables.h"
#include "core/records/channel_record.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "ui/channels/frm_ch_edit.h"

namespace k26 {

void FrmCHEdit::ConnectHandlers() {
    rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
    rows_.OnClick("Check4", [this](int i) { Check4_Click(i); });
    rows_.OnClick("CommandOK", [this](int) { CommandOK_Click(); });
    rows_.OnClick("CommandCancel", [this](int) { CommandCancel_Click(); });
    for (int i = 0; i < static_cast<int>(Text1.size()); ++i) Text1[i]->SetOnChange([this, i] { Text1_Change(i); });
    rows_.OnShow(Combo1[kSquelchList], [this](int mode) { ShowSquelchMode(mode); });
}

void FrmCHEdit::Combo1_Click(int index) {
    switch (index) {
        case kKindList: {
            // A user's pick drops a kept kind; the load's own selection (item
            // 0 for a kind that is switched off) keeps it.
            if (!rows_.Loading()) keptKind_ = kSignalNone;
            for (ListBox* list : Combo4) list->setVisible(false);
            Check3->setVisible(false);
            const int kind = SignalKindOfText(Combo1[kKindList]->Text().toStdString());
            if (kind >= kSignalDtmf && kind <= kSignalFiveTone) {
                ListBox* codes = Combo4[static_cast<std::size_t>(kDtmfCodeList + (kind - kSignalDtmf))];
                codes->setVisible(true);
                codes->setEnabled(true);
                if (codes->ListCount() > 0) codes->SetListIndex(0);
            }
            RebuildSquelchModeList();
            break;
        }
        case kRxToneTypeList: ToneType_Click(kRxSide); break;
        case kTxToneTypeList: ToneType_Click(kTxSide); break;
        // At most one of the two PTT-ID modes is on.
        case kDtmfPttIdList:
            if (Combo1[kDtmfPttIdList]->ListIndex() >= 1) Combo1[kFiveTonePttIdList]->SetListIndex(0);
            break;
        case kFiveTonePttIdList:
            if (Combo1[kFiveTonePttIdList]->ListIndex() >= 1) Combo1[kDtmfPttIdList]->SetListIndex(0);
            break;
        default: break;
    }
}

FrmCHEdit::ToneControls FrmCHEdit::ToneSide(int side) const {
    if (side == kRxSide) {
        return {Combo1[kRxToneTypeList], Combo3[kRxCtcssList], Combo3[kRxDcsList], Check2[kRxSide]};
    }
    return {Combo1[kTxToneTypeList], Combo3[kTxCtcssList], Combo3[kTxDcsList], Check2[kTxSide]};
}

void FrmCHEdit::ToneType_Click(int side) {
    const ToneControls tone = ToneSide(side);
    tone.Ctcss->setVisible(false);
    tone.Dcs->setVisible(false);
    tone.Invert->setVisible(false);
    // The decode tone type may have changed.
    RebuildSquelchModeList();
    if (tone.Type->ListIndex() == kToneCtcss) {
        tone.Ctcss->setVisible(true);
        tone.Ctcss->SetListIndex(0);
    } else if (tone.Type->ListIndex() == kToneDcs) {
        tone.Dcs->setVisible(true);
        tone.Dcs->SetListIndex(0);
        tone.Invert->setVisible(true);
        tone.Invert->setEnabled(true);
        tone.Invert->SetValue(0);
    }
}

void FrmCHEdit::Check4_Click(int index) {
    // Reverse and talkaround exclude each other.
    if (Check4[index]->Value() == 1) Check4[1 - index]->SetValue(0);
    RebuildSquelchModeList();
}

void FrmCHEdit::RebuildSquelchModeList() {
    const SquelchLists current{squelchOffered_, Combo1[kSquelchList]->ListIndex(), Combo1[kSquelchFullList]->ListIndex()};
    const int decode = DecodeToneType(Combo1[kRxToneTypeList]->ListIndex(), Combo1[kTxToneTypeList]->ListIndex(), Check4[kReverseBox]->Value() == 1);
    const SquelchLists next = RebuildSquelchModes(current, decode, SignallingChosen());
    Combo1[kSquelchFullList]->SetListIndex(next.FullIndex);
    Combo1[kSquelchList]->Clear();
    for (int mode : next.Offered) Combo1[kSquelchList]->AddItem(Combo1[kSquelchFullList]->List(mode));
    squelchOffered_ = next.Offered;
    Combo1[kSquelchList]->SetListIndex(next.VisibleIndex);
}

bool FrmCHEdit::SignallingChosen() const { return Combo1[kKindList]->ListIndex() >= 1 || keptKind_ != kSignalNone; }

void FrmCHEdit::Text1_Change(int index) {
    if (index != 0) return;
    if (Text1[kRxBox]->Text().isEmpty()) {
        DisableChannelFields();
    } else {
        EnableChannelFields();
    }
}

void FrmCHEdit::SetChannelFieldsEnabled(bool enabled) {
    Text1[kTxBox]->setEnabled(enabled);
    for (int i = kNameBox; i < kNameBox + kNameBoxes; ++i) Text1[i]->setEnabled(enabled);
    for (int i = kStepList; i <= kTxToneTypeList; ++i) Combo1[i]->setEnabled(enabled);
    Combo1[kExtraDisplayList]->setEnabled(enabled);
    Combo1[kBusyLockList]->setEnabled(enabled);
    Combo2->setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Check4[kReverseBox], Check4[kTalkaroundBox], Check5, Check6}) {
        w->setEnabled(enabled);
    }
    // A hidden list or box keeps its state.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3[kRxCtcssList], Combo3[kTxCtcssList], Combo3[kRxDcsList], Combo3[kTxDcsList], Combo4[kDtmfCodeList],
                                                      Combo4[kTwoToneCodeList], Combo4[kFiveToneCodeList], Check2[kRxSide], Check2[kTxSide], Check3}) {
        if (!w->isHidden()) w->setEnabled(enabled);
    }
    // The PTT-ID code belongs to the memory channels only.
    const bool memoryChannel = channelId_ >= kFirstMemoryChannelId && channelId_ <= kLastMemoryChannelId;
    Text2->setEnabled(enabled && memoryChannel);
    Check7->setEnabled(enabled && memoryChannel);
}

void FrmCHEdit::EnableChannelFields() {
    SetChannelFieldsEnabled(true);
    Text1[kRxBox]->setEnabled(true);
}

// The Rx box stays enabled: it is the only field of an empty channel that
// takes input.
void FrmCHEdit::DisableChannelFields() { SetChannelFieldsEnabled(false); }

}  // namespace k26
