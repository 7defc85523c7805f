// The 2-tone dialog: OK, Cancel and the opener.
#include <algorithm>

#include "core/channel_table.h"
#include "core/data_state.h"
#include "core/two_tone_lists.h"
#include "core/two_tone_store.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {
namespace {

// A stored byte from a list: the selected index plus the list's offset;
// with nothing selected, the value of item 0.
std::uint8_t ValueOf(const ListBox* list, int offset = 0) {
    return static_cast<std::uint8_t>(std::max(list->ListIndex(), 0) + offset);
}

}  // namespace

void Frm2Tone::Save2ToneData() {
    TwoToneSettings& s = Edited();
    s.DecodeResponse = ValueOf(Combo2[kDecodeResponse]);
    s.Time3 = ValueOf(Combo1[kTime3]);
    s.Time2 = ValueOf(Combo1[kTime2], kTwoToneTimeOffset);
    s.Time0 = ValueOf(Combo1[kTime0], kTwoToneTimeOffset);
    s.Time1 = ValueOf(Combo1[kTime1], kTwoToneTimeOffset);
    s.Time4 = ValueOf(Combo1[kTime4]);
    s.SideTone = static_cast<std::uint8_t>(Check1->Value());
    std::array<std::string, 4> boxes;
    for (int k = 0; k < kToneBoxCount; ++k) boxes[static_cast<std::size_t>(k)] = Text2[k]->Text().toStdString();
    const std::array<std::string, 4> shown = StoreTwoToneTones(s, ValueOf(Combo2[kDecodeFormat]), boxes);
    for (int k = 0; k < kToneBoxCount; ++k) Text2[k]->SetText(QString::fromStdString(shown[static_cast<std::size_t>(k)]));
}

void Frm2Tone::CommandOK_Click() {
    Save2ToneData();
    CommitCellEditor();
    Data().Radio.Settings = Data().SettingsEditCopy;
    // Re-points channels whose 2-tone code became empty; redraws the grid.
    FixChannelSignallingRefs();
    Unload(QDialog::Accepted);
}

void Frm2Tone::CommandCancel_Click() { Unload(QDialog::Rejected); }

void OpenFrm2Tone() { OpenModal<Frm2Tone>(ModalParent()); }

}  // namespace k26
