// The 2-tone dialog: OK, Cancel and the opener.
#include "core/channels/channel_table.h"
#include "core/dtmf_twotone/two_tone_store.h"
#include "core/state/data_state.h"
#include "platform/text_box.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {

void Frm2Tone::Save2ToneData() {
    TwoToneSettings& s = Edited();
    // The lists and the side tone by their rows: a list with nothing
    // selected stores the value of its item 0.
    rows_.Store(s);
    std::array<std::string, 4> boxes;
    for (int k = 0; k < kToneBoxCount; ++k) boxes[static_cast<std::size_t>(k)] = Text2[k]->Text().toStdString();
    const std::array<std::string, 4> shown = StoreTwoToneTones(s, s.DecodeFormat, boxes);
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

}  // namespace k26
