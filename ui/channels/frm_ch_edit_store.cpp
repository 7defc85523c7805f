// The channel editor's store: OK and Cancel, and building the stored record
// from the controls.
#include "core/channels/channel_table.h"
#include "core/data/data_file.h"
#include "core/state/data_state.h"
#include "core/state/ui_services.h"
#include "core/texts/lang_text.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "ui/channels/frm_ch_edit.h"

namespace k26 {
namespace {

constexpr int kTextFreqNotUsable = 2001;

// The used slot holding `id`, or -1.
int SlotOfId(int id) {
    const DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    for (std::size_t s = 0; s < n; ++s) {
        if (d.Channels[s].Id == id) return static_cast<int>(s);
    }
    return -1;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

void FrmCHEdit::CommandOK_Click() {
    const std::string code = pttIdCode_.Bytes();
    if (const std::string padded = PadPttIdCode(code); padded != code) pttIdCode_.SetBytes(padded);

    const std::int16_t id = channelId_;
    switch (ClassifyRxEntry(Utf8(Text1[kRxBox]->Text()))) {
        case RxEntry::Empty:
            if (id == kChannelIdVFO) {
                Ui().ShowMessage("VFO can't be null!", MsgButtons::Ok, MsgIcon::None);
                Text1[kRxBox]->setFocus();
                return;
            }
            if (ChannelIdExists(id)) DeleteChannel(id);
            break;
        case RxEntry::NotANumber:
            // A lone point or two points: refused rather than taken for an
            // empty box, which would delete the channel.
            Ui().ShowMessage(GetLangText(kTextFreqNotUsable), MsgButtons::Ok, MsgIcon::Exclamation);
            Text1[kRxBox]->setFocus();
            return;
        case RxEntry::Number:
            if (ChannelIdExists(id)) {
                ModifyUFreData(id);
            } else {
                AddNewUFreData(id);
            }
            break;
    }
    Ui().ReShowGrid(id);
    FixChannelRefs();
    Unload(QDialog::Accepted);
}

void FrmCHEdit::CommandCancel_Click() { Unload(QDialog::Rejected); }

void FrmCHEdit::ModifyUFreData(std::int16_t id) {
    const int slot = SlotOfId(id);
    if (slot < 0) {
        Ui().ShowMessage("No Find Data!", MsgButtons::Ok, MsgIcon::None);
        return;
    }
    ChannelRecord record = Data().Channels[static_cast<std::size_t>(slot)];
    BuildRecord(record, false);
    Data().Channels[static_cast<std::size_t>(slot)] = record;
}

void FrmCHEdit::AddNewUFreData(std::int16_t id) {
    DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    ChannelRecord record{};
    record.Id = id;
    BuildRecord(record, true);
    // Ids are unique, so a free slot is always there; a damaged table that
    // has none is not written past its end.
    if (n >= d.Channels.size()) return;
    d.Channels[n] = record;
    d.Radio.ChannelCount = static_cast<std::int16_t>(n + 1);
}

void FrmCHEdit::BuildRecord(ChannelRecord& record, bool newRecord) {
    // The fits warn in this order: Rx, then Tx, then the offset.
    const FrequencyStore f = FitChannelFrequencies(Utf8(Text1[kRxBox]->Text()), Utf8(Text1[kTxBox]->Text()));
    Text1[kRxBox]->SetText(QString::fromStdString(f.RxBoxText));
    Combo2->SetListIndex(f.ShiftDir);
    Text1[kOffsetBox]->SetText(QString::fromStdString(f.OffsetBoxText));
    StoreEditValues(ReadControls(), f, newRecord, record);
}

FixedText<7> FrmCHEdit::NameFromControls() const { return name_.Field<7>(); }

ChannelEditValues FrmCHEdit::ReadControls() {
    ChannelEditValues v;
    v.Step = Combo1[kStepList]->ListIndex();
    v.Bandwidth = Combo1[kBandwidthList]->ListIndex();
    v.TxPower = Combo1[kPowerList]->ListIndex();
    v.SignalKindText = Utf8(Combo1[kKindList]->Text());
    v.KeptSignalKind = keptKind_;
    v.RxToneType = Combo1[kRxToneTypeList]->ListIndex();
    v.Scrambler = Combo1[kScramblerList]->ListIndex();
    v.DtmfPttIdMode = Combo1[kDtmfPttIdList]->ListIndex();
    v.FiveTonePttIdMode = Combo1[kFiveTonePttIdList]->ListIndex();
    v.TxToneType = Combo1[kTxToneTypeList]->ListIndex();
    // The full list is made to select the mode chosen in the visible one.
    const int visible = Combo1[kSquelchList]->ListIndex();
    if (visible >= 0 && visible < static_cast<int>(squelchOffered_.size())) {
        Combo1[kSquelchFullList]->SetListIndex(squelchOffered_[static_cast<std::size_t>(visible)]);
    }
    v.SquelchMode = Combo1[kSquelchFullList]->ListIndex();
    v.ExtraDisplayItem = Combo1[kExtraDisplayList]->ListIndex();
    v.BusyLock = Combo1[kBusyLockList]->ListIndex();
    v.RxCtcss = Combo3[kRxCtcssList]->ListIndex();
    v.TxCtcss = Combo3[kTxCtcssList]->ListIndex();
    v.RxDcs = Combo3[kRxDcsList]->ListIndex();
    v.TxDcs = Combo3[kTxDcsList]->ListIndex();
    v.DtmfCode = Combo4[kDtmfCodeList]->ListIndex();
    v.TwoToneText = Utf8(Combo4[kTwoToneCodeList]->Text());
    v.FiveToneText = Utf8(Combo4[kFiveToneCodeList]->Text());
    v.TxInhibit = Check1->Value();
    v.RxDcsInvert = Check2[kRxSide]->Value();
    v.TxDcsInvert = Check2[kTxSide]->Value();
    v.Reverse = Check4[kReverseBox]->Value();
    v.Talkaround = Check4[kTalkaroundBox]->Value();
    v.Compander = Check5->Value();
    v.ScanSkip = Check6->Value();
    v.PttIdDecode = Check7->Value();
    v.PttId = Check3->Value();
    v.Name = NameFromControls();
    v.PttIdCode = pttIdCode_.Bytes();
    return v;
}

}  // namespace k26
