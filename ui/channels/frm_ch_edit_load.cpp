// The channel editor's load: captions, lists, and showing the edited
// channel in the controls.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "core/channel_table.h"
#include "core/code_page.h"
#include "core/data_file.h"
#include "core/data_state.h"
#include "core/fixed_text.h"
#include "core/frequency.h"
#include "core/lang_text.h"
#include "core/program_state.h"
#include "core/ui_services.h"
#include "core/value_tables.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/channels/channel_edit_lists.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/squelch_rules.h"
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

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

void Fill(ListBox* list, const ListItems& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) texts << Q(item);
    list->SetItems(texts);
}

// Selects item `index`, or item 0 when the list has no such item (a stored
// value no list offers); an empty list stays without a selection.
void SelectOrFirst(ListBox* list, int index) {
    if (list->ListCount() == 0) return;
    list->SetListIndex(index >= 0 && index < list->ListCount() ? index : 0);
}

// Selects the first item equal to `text`, else item 0 (ComboTextMatching).
void SelectMatchingOrFirst(ListBox* list, const QString& text) {
    if (list->ListCount() == 0) return;
    const int index = list->FindExact(text);
    list->SetListIndex(index >= 0 ? index : 0);
}

// During a hidden load nothing may ask or tell the user anything: the
// messages of the frequency texts are kept back.
class QuietMessages {
public:
    explicit QuietMessages(bool quiet) : previous_(quiet ? &Ui() : nullptr) {
        if (previous_) SetUi(&silent_);
    }
    ~QuietMessages() {
        if (previous_) SetUi(previous_);
    }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    class Silent : public UiServices {
    public:
        MsgResult ShowMessage(std::string_view, MsgButtons, MsgIcon) override { return MsgResult::Ok; }
    };
    Silent silent_;
    UiServices* previous_;
};

}  // namespace

FrmCHEdit::FrmCHEdit(QWidget* parent, LoadMode mode) : Dialog(parent), mode_(mode) {
    BuildControls();
    ConnectHandlers();
    Form_Load();
}

FrmCHEdit::~FrmCHEdit() { Form_Unload(); }

void FrmCHEdit::Form_Load() {
    const QuietMessages quiet(mode_ == LoadMode::Hidden);
    channelId_ = Program().EditedChannelId;
    // The right-button menu of these boxes is switched off while loaded.
    for (int i : {0, 1, 2}) HookTextBox(Text1[i]);
    SetChannelEditCaptions();
    FillChannelEditLists();
    LoadEditedChannel();
}

void FrmCHEdit::Form_Unload() {
    for (int i : {0, 1, 2}) UnhookTextBox(Text1[i]);
}

void FrmCHEdit::SetChannelEditCaptions() {
    setWindowTitle(Q(GetLangText(1300)));
    Label1[0]->setText(Q(GetLangText(1101)));
    Label1[1]->setText(Q(GetLangText(1102)));
    Label1[2]->setText(Q(GetLangText(1103)));
    Label1[3]->setText(Q(GetLangText(1140)));
    PlaceLabel(Label1[0], Text1[0]);
    PlaceLabel(Label1[1], Combo2);
    PlaceLabel(Label1[2], Text1[2]);
    PlaceLabel(Label1[3], Text1[10]);

    Label2[0]->setText(Q(GetLangText(1104)));
    Label2[1]->setText(Q(GetLangText(1106)));
    Label2[2]->setText(Q(GetLangText(1109)));
    Label2[4]->setText(Q(GetLangText(1110)));
    Label2[5]->setText(Q(GetLangText(1107) + " " + GetLangText(1112)));
    Label2[10]->setText(Q(GetLangText(1107) + " " + GetLangText(1113)));
    Label2[6]->setText(Q(GetLangText(1742)));
    Label2[7]->setText(Q(GetLangText(1743)));
    Label2[8]->setText(Q(GetLangText(1744)));
    Label2[9]->setText(Q(GetLangText(1745)));
    Label2[12]->setText(Q(GetLangText(1116)));
    Label2[13]->setText(Q(GetLangText(1717)));
    Check1->setText(Q(GetLangText(1105)));
    Check2[0]->setText(Q(GetLangText(1301)));
    Check2[1]->setText(Q(GetLangText(1301)));
    Check4[0]->setText(Q(GetLangText(1207)));
    Check4[1]->setText(Q(GetLangText(1114)));
    Check5->setText(Q(GetLangText(1746)));
    Check6->setText(Q(GetLangText(1111)));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}) PlaceLabel(Label2[i], Combo1[i]);

    Fill(Combo1[5], ToneTypeListItems());
    Fill(Combo1[10], ToneTypeListItems());
    Fill(Combo1[6], ScramblerListItems());
    const ListItems dcs = DcsListItems();
    Fill(Combo3[2], dcs);
    Fill(Combo3[3], dcs);
    SetOkCancelCaptions(this);
}

void FrmCHEdit::FillChannelEditLists() {
    Fill(Combo1[0], StepListItems());
    Fill(Combo1[1], BandwidthListItems());
    Fill(Combo1[2], PowerListItems());
    Fill(Combo2, ShiftListItems());
    const ListItems ctcss = CtcssListItems();
    Fill(Combo3[0], ctcss);
    Fill(Combo3[1], ctcss);

    const FeatureSwitches& switches = Data().FeatureSwitches;
    Fill(Combo1[4], SignalKindListItems({switches.DtmfOn != 0, switches.TwoToneOn != 0, switches.FiveToneOn != 0}));
    // The PTT-ID lists are filled whatever the switches; only their showing
    // follows them. The 2-tone switch has no PTT-ID list.
    Label2[7]->setVisible(switches.DtmfOn != 0);
    Combo1[7]->setVisible(switches.DtmfOn != 0);
    Label2[8]->setVisible(switches.FiveToneOn != 0);
    Combo1[8]->setVisible(switches.FiveToneOn != 0);

    Fill(Combo1[7], PttIdModeListItems());
    Fill(Combo1[8], PttIdModeListItems());
    const ListItems squelch = SquelchModeListItems();
    Fill(Combo1[9], squelch);
    Fill(Combo1[11], squelch);
    squelchOffered_ = {0, 1, 2, 3, 4};
    Fill(Combo1[12], ExtraDisplayListItems());
    Fill(Combo1[13], BusyLockListItems());

    Fill(Combo4[0], DtmfCodeListItems());
    Fill(Combo4[1], TwoToneCodeListItems(Data().Radio.Settings.TwoTone));
    Fill(Combo4[2], FiveToneCodeListItems(Data().Radio.Settings.FiveTone));

    // Each alternate list lies exactly on the one it alternates with.
    Combo3[2]->move(Combo3[0]->pos());
    Combo3[3]->move(Combo3[1]->pos());
    Combo4[1]->move(Combo4[0]->pos());
    Combo4[2]->move(Combo4[0]->pos());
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
    const std::array<std::string, 7> bytes = NameBoxTexts(name);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        shownNameBytes_[k] = bytes[k];
        shownName_[k] = Q(DecodeFieldText(bytes[k]));
        Text1[2 + k]->SetText(shownName_[k]);
    }
}

void FrmCHEdit::ShowChannelRecord() {
    ChannelRecord& ch = editedChannel_;
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0],
                                                      Combo4[1], Combo4[2], Check2[0], Check2[1], Check3,
                                                      Combo1[3], Label2[3], Combo1[11], Label2[11]}) {
        w->setVisible(false);
    }

    const std::string rxStored = TrimAtNull(ch.RxFreq);
    Text1[0]->SetText(Q(FreqDataToText(rxStored)));
    SelectOrFirst(Combo2, ch.ShiftDir);
    Text1[1]->SetText(Q(OffsetDataToText(TrimAtNull(ch.TxOffset))));
    Text1[10]->SetText(Q(TxBoxText(Text1[0]->Text().toStdString(), Text1[1]->Text().toStdString(),
                                   Combo2->ListIndex())));
    ShowName(ch.Name);

    SelectOrFirst(Combo1[0], ch.Step);
    SelectOrFirst(Combo1[1], ch.Bandwidth);
    if (ch.TxPower == 3) ch.TxPower = 2;
    SelectOrFirst(Combo1[2], ch.TxPower);

    // The kind list names the kinds by text; a kind that is switched off
    // has no item and shows item 0.
    SelectMatchingOrFirst(Combo1[4], Q(std::string(SignalKindItemText(ch.SignalKind))));
    const FeatureSwitches& switches = Data().FeatureSwitches;
    keptKind_ = KeptSignalKind(ch.SignalKind, {switches.DtmfOn != 0, switches.TwoToneOn != 0, switches.FiveToneOn != 0});
    SelectOrFirst(Combo1[5], ch.RxToneType);
    SelectOrFirst(Combo1[10], ch.TxToneType);
    SelectOrFirst(Combo1[6], ch.Scrambler);
    SelectOrFirst(Combo1[7], ch.DtmfPttIdMode);
    SelectOrFirst(Combo1[8], ch.FiveTonePttIdMode);
    // The squelch subset here is the one for the reverse box unticked.
    SelectOrFirst(Combo1[9], OfferedPositionOf(squelchOffered_, ch.SquelchMode));
    SelectOrFirst(Combo1[12], ExtraDisplayItemOfValue(ch.ExtraDisplay));
    SelectOrFirst(Combo1[13], ch.BusyLock);

    Check1->SetValue(ch.TxInhibit);
    Check4[0]->SetValue(ch.Reverse);
    Check4[1]->SetValue(ch.Talkaround);
    RebuildSquelchModeList();
    // The rebuild for the final reverse state may offer a stored mode that
    // the first subset lacked; show it, so that OK keeps it.
    if (ch.SquelchMode >= 0 && ch.SquelchMode < kSquelchModeCount) {
        for (std::size_t k = 0; k < squelchOffered_.size(); ++k) {
            if (squelchOffered_[k] == ch.SquelchMode) Combo1[9]->SetListIndex(static_cast<int>(k));
        }
    }

    Check5->SetValue(ch.Compander);
    Check6->SetValue(ch.ScanSkip);
    Check7->SetValue(ch.PttIdDecode);
    // The code box holds digits, possibly hexadecimal ones from the radio;
    // its bytes go back unchanged.
    Text2->SetText(QString::fromLatin1(TrimAtNull(ch.PttIdCode)));

    switch (ch.SignalKind) {
        case kSignalDtmf:
            Combo4[0]->setVisible(true);
            SelectOrFirst(Combo4[0], ch.DtmfCodeIndex);
            Check3->SetValue(ch.PttId);
            break;
        case kSignalTwoTone:
            Combo4[1]->setVisible(true);
            SelectMatchingOrFirst(Combo4[1], QString::number(ch.TwoToneIndex));
            break;
        case kSignalFiveTone:
            Combo4[2]->setVisible(true);
            SelectMatchingOrFirst(Combo4[2], QString::number(ch.FiveToneIndex));
            Check3->SetValue(ch.PttId);
            break;
        default: break;
    }

    if (ch.RxToneType == kToneCtcss) {
        Combo3[0]->setVisible(true);
        SelectOrFirst(Combo3[0], ch.RxCtcss);
    } else if (ch.RxToneType == kToneDcs) {
        Combo3[2]->setVisible(true);
        SelectOrFirst(Combo3[2], ch.RxDcs);
        Check2[0]->setVisible(true);
        Check2[0]->SetValue(ch.RxDcsInvert);
    }
    if (ch.TxToneType == kToneCtcss) {
        Combo3[1]->setVisible(true);
        SelectOrFirst(Combo3[1], ch.TxCtcss);
    } else if (ch.TxToneType == kToneDcs) {
        Combo3[3]->setVisible(true);
        SelectOrFirst(Combo3[3], ch.TxDcs);
        Check2[1]->setVisible(true);
        Check2[1]->SetValue(ch.TxDcsInvert);
    }

    std::string rx = rxStored;
    while (!rx.empty() && rx.front() == ' ') rx.erase(0, 1);
    if (!rx.empty() && rx != kNoFrequencyText) {
        EnableChannelFields();
    } else {
        DisableChannelFields();
    }
}

}  // namespace k26
