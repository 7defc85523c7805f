// The channel editor's store: OK and Cancel, and building the stored record
// from the controls.
#include "core/channels/channel_store_rules.h"
#include "core/channels/channel_table.h"
#include "core/channels/value_tables.h"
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
    FieldTextBox& pttIdCode = rows_.FieldBox(Text2);
    const std::string code = pttIdCode.Bytes();
    if (const std::string padded = PadPttIdCode(code); padded != code) pttIdCode.SetBytes(padded);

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
    // The full list is made to select the mode chosen in the visible one.
    const int visible = Combo1[kSquelchList]->ListIndex();
    if (visible >= 0 && visible < static_cast<int>(squelchOffered_.size())) {
        Combo1[kSquelchFullList]->SetListIndex(squelchOffered_[static_cast<std::size_t>(visible)]);
    }

    // Every control with a field or text, as its row has it (a list without
    // a selection stores 0; the Rx box holds the fitted text now, the name
    // boxes and the PTT-ID code their bytes); the fields without a control
    // keep what the record holds (all 0 for a new one).
    rows_.Store(record);
    record.Used = 1;
    record.TxOffset = f.TxOffset;
    if (keptKind_ != kSignalNone) record.SignalKind = static_cast<std::int16_t>(keptKind_);
    // A new channel takes the PTT ID flag from its box; a stored one keeps it.
    if (newRecord) record.PttId = static_cast<std::int16_t>(Check3->Value() == 1 ? 1 : 0);
}

}  // namespace k26
