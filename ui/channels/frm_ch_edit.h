#pragma once
// The channel editor: the modal dialog in which the user edits one channel,
// the one whose id stands in Program().EditedChannelId when it is built.
//
// Building the dialog is its load: it lays out the controls, sets every
// caption from the language file, fills every list (whatever the feature
// switches: printing reads the lists of a hidden editor) and shows the
// channel. It never shows itself and asks nothing. OK stores the controls
// into the channel table (or deletes the channel when the Rx box is empty),
// redraws the channel's grid row, re-points the settings' channel references
// and ends the dialog; Cancel ends it and changes nothing.
//
// Every control is a row of its table (frm_ch_edit_rows.cpp): its place,
// caption, items, channel field or text, tab position, whether it is ever
// shown and where the report prints it. The channel is shown and stored
// from the table, row by row; the rules below keep the controls in line.
// The controls keep their designer names and indexes (Combo1(0..14) is
// Combo1[0..14]); the rules reach them by those. Controls that are never
// shown still carry values from the display to the store.
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/channel_record.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace k26 {

class CheckBox;
class ListBox;
class TextBox;

class FrmCHEdit : public Dialog {
    Q_OBJECT
public:
    // Indexes of the control arrays, as the designer numbered them.
    enum : int {  // Text1
        kRxBox = 0,
        kOffsetBox = 1,  // hidden
        kNameBox = 2,    // the first of the seven name boxes
        kUnusedBox = 9,  // hidden
        kTxBox = 10,
    };
    static constexpr int kNameBoxes = 7;
    enum : int {  // Combo1, and Label2 for the label of each
        kStepList = 0,
        kBandwidthList = 1,
        kPowerList = 2,
        kUnusedList3 = 3,  // hidden
        kKindList = 4,
        kRxToneTypeList = 5,
        kScramblerList = 6,
        kDtmfPttIdList = 7,
        kFiveTonePttIdList = 8,
        kSquelchList = 9,       // the squelch modes offered
        kTxToneTypeList = 10,
        kSquelchFullList = 11,  // all five squelch modes, hidden
        kExtraDisplayList = 12, // hidden
        kBusyLockList = 13,
        kUnusedList14 = 14,     // hidden
    };
    enum : int {  // Combo3
        kRxCtcssList = 0,
        kTxCtcssList = 1,
        kRxDcsList = 2,
        kTxDcsList = 3,
    };
    enum : int {  // Combo4: the code list of each signalling kind
        kDtmfCodeList = 0,
        kTwoToneCodeList = 1,
        kFiveToneCodeList = 2,
    };
    enum : int {  // Check2 (inverted DCS code), and the two tone sides
        kRxSide = 0,
        kTxSide = 1,
    };
    enum : int {  // Check4
        kReverseBox = 0,
        kTalkaroundBox = 1,
    };
    enum : int {  // Label1
        kRxLabel = 0,
        kOffsetLabel = 1,  // hidden
        kNameLabel = 2,
        kTxLabel = 3,
    };

    // Builds and loads the dialog; does not show it. Built inside a hidden
    // load (LoadHidden, for printing) it fills everything and tells nothing:
    // a stored value that is not a number is shown without its message.
    explicit FrmCHEdit(QWidget* parent = nullptr);
    ~FrmCHEdit() override;

    // Every control of the dialog, one row each (frm_ch_edit_rows.cpp).
    static const ControlTable& Table();
    // The controls built from it; the channel section prints its rows.
    const ControlRows& Rows() const { return rows_; }

    // The id the dialog was loaded for.
    std::int16_t ChannelId() const { return channelId_; }
    // The channel as it was when the dialog showed it (a blank record for an
    // id without a channel; a stored power 3 reads 2).
    const ChannelRecord& EditedChannel() const { return editedChannel_; }

    // Rebuilds the stored channel with that id from the controls, in its
    // slot; "No Find Data!" and no change when no slot holds the id.
    void ModifyUFreData(std::int16_t id);
    // Appends a channel with that id built from the controls on a record of
    // zeros. The caller makes sure that no channel has the id yet.
    void AddNewUFreData(std::int16_t id);

    void CommandOK_Click();
    void CommandCancel_Click();

    // --- Controls (designer names and indexes) ---
    std::array<QLabel*, 4> Label1{};    // Rx, offset (hidden), name, Tx
    std::array<QLabel*, 15> Label2{};   // labels of Combo1(i)
    QLabel* Label3 = nullptr;           // label of the PTT-ID code box (hidden)
    // 0 Rx, 1 offset (hidden), 2..8 name characters, 9 unused (hidden), 10 Tx.
    std::array<TextBox*, 11> Text1{};
    TextBox* Text2 = nullptr;           // PTT-ID code (hidden)
    // 0 step, 1 bandwidth, 2 power, 3 unused (hidden), 4 signalling kind,
    // 5 Rx tone type, 6 scrambler, 7 DTMF PTT-ID, 8 5-tone PTT-ID, 9 squelch
    // mode (the subset offered), 10 Tx tone type, 11 squelch mode (all five,
    // hidden), 12 extra display (hidden), 13 busy lock, 14 unused (hidden).
    std::array<ListBox*, 15> Combo1{};
    ListBox* Combo2 = nullptr;           // shift direction (hidden)
    std::array<ListBox*, 4> Combo3{};    // Rx CTCSS, Tx CTCSS, Rx DCS, Tx DCS
    std::array<ListBox*, 3> Combo4{};    // DTMF code memory, 2-tone, 5-tone code
    CheckBox* Check1 = nullptr;          // Tx inhibit
    std::array<CheckBox*, 2> Check2{};   // Rx, Tx DCS inverted
    CheckBox* Check3 = nullptr;          // PTT ID (hidden)
    std::array<CheckBox*, 2> Check4{};   // reverse, talkaround
    CheckBox* Check5 = nullptr;          // compander
    CheckBox* Check6 = nullptr;          // scan skip
    CheckBox* Check7 = nullptr;          // PTT-ID decode (hidden)
    QGroupBox* Frame1 = nullptr;         // holds Check4(0) and Check4(1)
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    // The build: the controls of the table, then the text boxes' input
    // rules.
    void BuildControls();
    void SetInputRules();
    void ConnectHandlers();

    void Form_Load();
    void Form_Unload();
    // Every list filled; the PTT-ID lists shown as the switches say.
    void FillChannelEditLists();
    void LoadEditedChannel();
    void ShowChannelRecord();
    // The stored squelch mode among those the visible list offers, in the
    // squelch row's place in the load.
    void ShowSquelchMode(int mode);
    // The rules of the whole channel, after its rows.
    void ShowSquelchForTheFinalReverse(const ChannelRecord& ch);
    void EnableByStoredRx(const ChannelRecord& ch);

    // The controls of one tone side.
    struct ToneControls {
        ListBox* Type;
        ListBox* Ctcss;
        ListBox* Dcs;
        CheckBox* Invert;
    };
    ToneControls ToneSide(int side) const;
    // The rule of a tone type list: its CTCSS or DCS list (and inverted-code
    // box) shown on its first item, the others hidden.
    void ToneType_Click(int side);

    void Combo1_Click(int index);
    void Check4_Click(int index);
    void Text1_Change(int index);
    void RebuildSquelchModeList();
    // A kind is chosen in the list, or a switched-off one is kept.
    bool SignallingChosen() const;
    void EnableChannelFields();
    void DisableChannelFields();
    void SetChannelFieldsEnabled(bool enabled);

    // The stored record built from the controls (both store methods).
    void BuildRecord(ChannelRecord& record, bool newRecord);

    ControlRows rows_{Table()};
    std::int16_t channelId_ = 0;
    ChannelRecord editedChannel_{};
    // A switched-off kind kept from the stored channel (KeptSignalKind);
    // any change of the kind list drops it.
    int keptKind_ = 0;
    // The squelch modes the visible squelch list offers, item by item.
    std::vector<int> squelchOffered_;
};

}  // namespace k26
