// The channel editor's control rules: which code list belongs to the chosen
// signalling kind, which tone list to each tone type, the squelch subset,
// the exclusive options, and the fields that take input only while an Rx
// frequency is present.
#include <QPushButton>

#include "core/channel_record.h"
#include "core/value_tables.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "ui/channels/channel_edit_lists.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/squelch_rules.h"

namespace k26 {

void FrmCHEdit::ConnectHandlers() {
    for (int i = 0; i < static_cast<int>(Combo1.size()); ++i) Combo1[i]->SetOnClick([this, i] { Combo1_Click(i); });
    for (int i = 0; i < 2; ++i) Check4[i]->SetOnClick([this, i] { Check4_Click(i); });
    for (int i = 0; i < static_cast<int>(Text1.size()); ++i) Text1[i]->SetOnChange([this, i] { Text1_Change(i); });
    // A double-byte character takes two of the name's seven bytes: input
    // that would make the name longer is refused, never cut in half.
    for (std::size_t k = 0; k < 7; ++k) {
        Text1[2 + k]->SetAcceptor([this, k](const QString& proposed) { return NameFits(k, proposed); });
    }
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmCHEdit::Combo1_Click(int index) {
    switch (index) {
        case 4: {
            keptKind_ = kSignalNone;
            for (ListBox* list : Combo4) list->setVisible(false);
            Check3->setVisible(false);
            const int kind = SignalKindOfText(Combo1[4]->Text().toStdString());
            if (kind >= kSignalDtmf && kind <= kSignalFiveTone) {
                ListBox* codes = Combo4[static_cast<std::size_t>(kind - 1)];
                codes->setVisible(true);
                codes->setEnabled(true);
                if (codes->ListCount() > 0) codes->SetListIndex(0);
            }
            RebuildSquelchModeList();
            break;
        }
        case 5:
            Combo3[0]->setVisible(false);
            Combo3[2]->setVisible(false);
            Check2[0]->setVisible(false);
            RebuildSquelchModeList();
            if (Combo1[5]->ListIndex() == kToneCtcss) {
                Combo3[0]->setVisible(true);
                Combo3[0]->SetListIndex(0);
            } else if (Combo1[5]->ListIndex() == kToneDcs) {
                Combo3[2]->setVisible(true);
                Combo3[2]->SetListIndex(0);
                Check2[0]->setVisible(true);
                Check2[0]->setEnabled(true);
                Check2[0]->SetValue(0);
            }
            break;
        case 10:
            RebuildSquelchModeList();
            Combo3[1]->setVisible(false);
            Combo3[3]->setVisible(false);
            Check2[1]->setVisible(false);
            if (Combo1[10]->ListIndex() == kToneCtcss) {
                Combo3[1]->setVisible(true);
                Combo3[1]->SetListIndex(0);
            } else if (Combo1[10]->ListIndex() == kToneDcs) {
                Combo3[3]->setVisible(true);
                Combo3[3]->SetListIndex(0);
                Check2[1]->setVisible(true);
                Check2[1]->setEnabled(true);
                Check2[1]->SetValue(0);
            }
            break;
        // At most one of the two PTT-ID modes is on.
        case 7:
            if (Combo1[7]->ListIndex() >= 1) Combo1[8]->SetListIndex(0);
            break;
        case 8:
            if (Combo1[8]->ListIndex() >= 1) Combo1[7]->SetListIndex(0);
            break;
        default: break;
    }
}

void FrmCHEdit::Check4_Click(int index) {
    // Reverse and talkaround exclude each other.
    if (Check4[index]->Value() == 1) Check4[1 - index]->SetValue(0);
    RebuildSquelchModeList();
}

void FrmCHEdit::RebuildSquelchModeList() {
    const SquelchLists current{squelchOffered_, Combo1[9]->ListIndex(), Combo1[11]->ListIndex()};
    const int decode = DecodeToneType(Combo1[5]->ListIndex(), Combo1[10]->ListIndex(), Check4[0]->Value() == 1);
    const SquelchLists next = RebuildSquelchModes(current, decode, SignallingChosen());
    Combo1[11]->SetListIndex(next.FullIndex);
    Combo1[9]->Clear();
    for (int mode : next.Offered) Combo1[9]->AddItem(Combo1[11]->List(mode));
    squelchOffered_ = next.Offered;
    Combo1[9]->SetListIndex(next.VisibleIndex);
}

bool FrmCHEdit::SignallingChosen() const { return Combo1[4]->ListIndex() >= 1 || keptKind_ != kSignalNone; }

void FrmCHEdit::Text1_Change(int index) {
    if (index != 0) return;
    if (Text1[0]->Text().isEmpty()) {
        DisableChannelFields();
    } else {
        EnableChannelFields();
    }
}

void FrmCHEdit::SetChannelFieldsEnabled(bool enabled) {
    Text1[10]->setEnabled(enabled);
    for (int i = 2; i <= 8; ++i) Text1[i]->setEnabled(enabled);
    for (int i = 0; i <= 10; ++i) Combo1[i]->setEnabled(enabled);
    Combo1[12]->setEnabled(enabled);
    Combo1[13]->setEnabled(enabled);
    Combo2->setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Check4[0], Check4[1], Check5, Check6}) {
        w->setEnabled(enabled);
    }
    // A hidden list or box keeps its state.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0],
                                                      Combo4[1], Combo4[2], Check2[0], Check2[1], Check3}) {
        if (!w->isHidden()) w->setEnabled(enabled);
    }
    // The PTT-ID code belongs to the memory channels only.
    const bool memoryChannel = channelId_ >= kFirstMemoryChannelId && channelId_ <= kLastMemoryChannelId;
    Text2->setEnabled(enabled && memoryChannel);
    Check7->setEnabled(enabled && memoryChannel);
}

void FrmCHEdit::EnableChannelFields() {
    SetChannelFieldsEnabled(true);
    Text1[0]->setEnabled(true);
}

// The Rx box stays enabled: it is the only field of an empty channel that
// takes input.
void FrmCHEdit::DisableChannelFields() { SetChannelFieldsEnabled(false); }

}  // namespace k26
