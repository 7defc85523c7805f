// Storing a channel from the channel editor: OK, Cancel and the two store
// methods.
#include <QApplication>

#include "chedit_fixture.h"
#include "core/channels/channel_store_rules.h"
#include "core/channels/channel_table.h"
#include "core/texts/fixed_text.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"

namespace k26::test {
namespace {

using ChEditStore = ChEditTest;

// Eight channels over every signalling kind, tone type and shift
// direction, reverse and talkaround, each with what opening it and pressing
// OK is allowed to change. Every other field must come back as it was.
struct RoundTrip {
    // Label for the case, passed to SCOPED_TRACE so a failure names the channel.
    const char* name;
    // The record put into the table before the editor opens it.
    ChannelRecord stored;
    // What the slot must hold once OK has stored it again.
    ChannelRecord expected;
};

// Each case starts its expected record as a copy of the stored one and then applies only the
// changes that OK is allowed to make.
std::vector<RoundTrip> RoundTripFixture() {
    std::vector<RoundTrip> cases;
    // Every channel: the name comes back padded with blanks, the PTT-ID
    // code with "0", to their full widths.
    auto add = [&](const char* name, ChannelRecord ch, auto normalise) {
        // The copy is taken first, so any field that no normalise step touches must survive OK
        // unchanged.
        ChannelRecord expected = ch;
        // The name is cut at its first null and padded to 7 bytes: "CH1\0   " becomes "CH1" and
        // then "CH1    ".
        expected.Name = ToFixedText<7>(TrimAtNull(ch.Name));
        // The PTT-ID code is cut at its null and then filled out with "0" to 5 characters: "12\0
        // " becomes "12" and then "12000".
        expected.PttIdCode = ToFixedText<5>(PadPttIdCode(TrimAtNull(ch.PttIdCode)));
        // The case's own changes run last, over the padded name and code.
        normalise(expected);
        cases.push_back({name, ch, expected});
    };
    // For cases whose only changes are the padding of the name and code.
    auto none = [](ChannelRecord&) {};

    ChannelRecord plain = StoredChannel(1, "014550000");
    // The bytes after the null must not come back, because the expected name is built only from
    // the text before it.
    std::copy_n("CH1\0   ", 7, plain.Name.begin());
    std::copy_n("12\0  ", 5, plain.PttIdCode.begin());
    plain.TxPower = 3;
    add("no signalling, no tones, no shift", plain, [](ChannelRecord& e) {
        e.TxPower = 2;  // power 3 is shown and stored as 2
        // These checks run while the cases are being built and confirm the padding traced above.
        EXPECT_EQ(std::string(e.Name.data(), 7), "CH1    ");
        EXPECT_EQ(std::string(e.PttIdCode.data(), 5), "12000");
    });

    // The fourth argument is the shift direction: 1 is minus (as here) and 2 is plus (as in the
    // 2-tone case).
    ChannelRecord dtmf = StoredChannel(2, "014550000", "000060000", 1);
    dtmf.SignalKind = 1;
    dtmf.DtmfCodeIndex = 7;
    dtmf.PttId = 1;
    dtmf.RxToneType = 1;
    dtmf.RxCtcss = 20;
    dtmf.TxToneType = 1;
    dtmf.TxCtcss = 13;
    // Squelch mode 3 is offered only while a signalling kind is chosen, so it stays valid here
    // because the kind is DTMF.
    dtmf.SquelchMode = 3;
    dtmf.DtmfPttIdMode = 2;
    dtmf.Talkaround = 1;
    dtmf.Scrambler = 1;
    dtmf.BusyLock = 1;
    dtmf.Compander = 1;
    dtmf.TxInhibit = 1;
    SetFixedText(dtmf.Name, "REPEAT");
    add("DTMF, CTCSS both ways, minus shift, talkaround", dtmf, none);

    // 160 MHz with a 5 MHz plus shift and DCS both ways; the inverted DCS flag is on for Rx only.
    ChannelRecord twoTone = StoredChannel(3, "016000000", "000500000", 2);
    twoTone.SignalKind = 2;
    twoTone.TwoToneIndex = 5;
    twoTone.RxToneType = 2;
    twoTone.RxDcs = 19;
    twoTone.RxDcsInvert = 1;
    twoTone.TxToneType = 2;
    twoTone.TxDcs = 83;
    twoTone.SquelchMode = 4;
    twoTone.Reverse = 1;
    twoTone.ExtraDisplay = 5;
    twoTone.Bandwidth = 1;
    add("2-tone, DCS both ways, plus shift, reverse", twoTone, none);

    ChannelRecord fiveTone = StoredChannel(4, "013612500");
    fiveTone.SignalKind = 3;
    fiveTone.FiveToneIndex = 42;
    fiveTone.PttId = 1;
    fiveTone.FiveTonePttIdMode = 3;
    fiveTone.RxToneType = 1;
    fiveTone.TxToneType = 2;
    // 511 is a DCS value for Tx encode, with CTCSS chosen for Rx decode.
    fiveTone.TxDcs = 511;
    fiveTone.TxDcsInvert = 1;
    fiveTone.SquelchMode = 2;
    fiveTone.ExtraDisplay = 3;
    fiveTone.ScanSkip = 1;
    add("5-tone, CTCSS decode, DCS encode", fiveTone,
        [](ChannelRecord& e) { e.ExtraDisplay = 0; });  // 3 has no item

    // 145.00300 MHz is not on the raster; OK stores the next raster point below it.
    ChannelRecord offRaster = StoredChannel(201, "014500300");
    // Seven letters fill the name exactly, so no blank is added.
    SetFixedText(offRaster.Name, "ABCDEFG");
    add("PA off the raster", offRaster,
        [](ChannelRecord& e) { e.RxFreq = Stored9("014500250"); });  // snapped down

    ChannelRecord reversed = StoredChannel(202, "017000000");
    reversed.TxToneType = 1;
    reversed.TxCtcss = 5;
    reversed.Reverse = 1;
    reversed.SquelchMode = 1;  // offered only because reverse is ticked
    add("PB, reverse decodes the Tx tone", reversed, none);

    // The VFO (Id 203) at 136 MHz with a 38 MHz plus shift puts Tx at 174 MHz.
    ChannelRecord vfo = StoredChannel(203, "013600000", "003800000", 2);
    vfo.BusyLock = 2;
    vfo.Bandwidth = 2;
    vfo.Step = 9;
    add("VFO from the low to the high band edge", vfo, none);

    // The spare fields, the DCS high bits and the signal relation have no control, so OK must
    // carry them over untouched.
    ChannelRecord unshown = StoredChannel(200, "015000000");
    unshown.SignalKind = 1;
    unshown.DtmfCodeIndex = 15;
    unshown.TwoToneIndex = 9;
    unshown.FiveToneIndex = 3;
    unshown.RxCtcss = 7;
    unshown.RxDcsInvert = 1;
    unshown.TxDcs = 100;
    unshown.PttIdDecode = 1;
    unshown.Spare1 = 11;
    unshown.Spare2 = 12;
    unshown.Spare3 = 13;
    unshown.Spare4 = 14;
    unshown.RadioSpare = 200;
    unshown.TxDcsHigh = 1;
    unshown.RxDcsHigh = 1;
    unshown.SignalRelation = 1;
    // The DTMF code index 15 is kept because the kind is DTMF; only the lists that are not shown
    // are cleared.
    add("fields without a control, and lists not shown", unshown, [](ChannelRecord& e) {
        // The lists of another kind or tone type have no selection: 0.
        e.TwoToneIndex = 0;
        e.FiveToneIndex = 0;
        e.RxCtcss = 0;
        e.RxDcsInvert = 0;
        e.TxDcs = 0;
    });
    return cases;
}

// Slot s is compared with case s, so storing a channel that already exists must leave it in the
// slot it had.
TEST_F(ChEditStore, OpeningAndPressingOkKeepsEveryChannel) {
    const auto cases = RoundTripFixture();
    for (const RoundTrip& c : cases) Put(c.stored);
    for (std::size_t s = 0; s < cases.size(); ++s) {
        SCOPED_TRACE(cases[s].name);
        auto d = Open(cases[s].stored.Id);
        d->CommandOK_Click();
        EXPECT_TRUE(d->IsUnloaded());
        EXPECT_EQ(Slot(static_cast<int>(s)), cases[s].expected);
    }
    // Eight cases go in and eight channels remain: no OK added or lost a channel.
    EXPECT_EQ(Data().Radio.ChannelCount, static_cast<std::int16_t>(cases.size()));
    // No case produced a warning or a refusal.
    EXPECT_TRUE(ui.messages.empty());
}

// Emptying the Rx box and pressing OK deletes Id 7; the remaining channels close up, and the scan
// reference to 7 moves to 12.
TEST_F(ChEditStore, EmptyRxDeletesTheChannelAndRepointsReferences) {
    for (int id : {3, 7, 12}) Put(StoredChannel(id, "014550000"));
    Data().Radio.Settings.Scan.PriorityChannel1 = 7;
    auto d = Open(7);
    // The Rx box; an empty text is what means "delete".
    d->Text1[0]->SetText("");
    d->CommandOK_Click();
    EXPECT_TRUE(d->IsUnloaded());
    ASSERT_EQ(Data().Radio.ChannelCount, 2);
    EXPECT_EQ(Slot(0).Id, 3);
    EXPECT_EQ(Slot(1).Id, 12);
    EXPECT_EQ(Data().Radio.Settings.Scan.PriorityChannel1, 12);
    // The refresh is asked for the deleted Id, not for a slot position.
    EXPECT_EQ(ui.reShownSlots, std::vector<int>{7});
}

// Id 50 was never stored, so its Rx box opens empty and OK deletes nothing; the reference pass
// still runs and moves priority 2 from 99 to 3.
TEST_F(ChEditStore, EmptyRxOnAnIdWithoutChannelStoresNothingButStillRefreshes) {
    Put(StoredChannel(3, "014550000"));
    Data().Radio.Settings.Scan.PriorityChannel2 = 99;
    auto d = Open(50);
    d->CommandOK_Click();
    EXPECT_TRUE(d->IsUnloaded());
    EXPECT_EQ(Data().Radio.ChannelCount, 1);
    EXPECT_EQ(ui.reShownSlots, std::vector<int>{50});
    EXPECT_EQ(Data().Radio.Settings.Scan.PriorityChannel2, 3);
}

// An Rx box that holds text but no number is refused for every channel,
// the VFO included; only an empty box means "delete" (and the VFO cannot be
// deleted).
TEST_F(ChEditStore, RxBoxWithoutANumberKeepsTheDialogOpen) {
    // Each row gives the channel Id, the text typed in the Rx box, and the message and icon
    // expected.
    const struct {
        int id;
        const char* rx;
        std::string message;
        MsgIcon icon;
    } cases[] = {
        {203, "", "VFO can't be null!", MsgIcon::None},
        {203, ".", GetLangText(2001), MsgIcon::Exclamation},
        {203, "1..2", GetLangText(2001), MsgIcon::Exclamation},
        {5, ".", GetLangText(2001), MsgIcon::Exclamation},
        {5, "1..2", GetLangText(2001), MsgIcon::Exclamation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " '" + c.rx + "'");
        // Each row starts from an empty data set holding one channel.
        ResetDataState();
        ChannelRecord ch = StoredChannel(c.id, "014550000");
        // The code is stored unpadded, so the comparison below proves the slot was not rewritten.
        std::copy_n("7\0   ", 5, ch.PttIdCode.begin());
        Put(ch);
        // Clears what earlier rows or the Put left behind, so that the counts below see only this
        // OK.
        ui.messages.clear();
        ui.reShownSlots.clear();
        auto d = Open(c.id);
        // The dialog must be shown and active for the focus checks to mean anything.
        ShowActive(*d);
        // Focus starts on the Tx box, so the focus check below proves that the refusal moved it to
        // Rx.
        d->Text1[10]->setFocus();
        d->Text1[0]->SetText(c.rx);
        d->CommandOK_Click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].icon, c.icon);
        EXPECT_FALSE(d->IsUnloaded());
        EXPECT_TRUE(d->Text1[0]->hasFocus());
        EXPECT_EQ(Data().Radio.ChannelCount, 1);
        // Still the raw record: a refused OK stores nothing.
        EXPECT_EQ(Slot(0), ch);
        EXPECT_TRUE(ui.reShownSlots.empty());
        // The code was padded before anything else.
        EXPECT_EQ(d->Text2->Text(), "70000");
    }
}

// A stored channel that is modified keeps the fields it had; a new Id starts from an all-zero
// record.
TEST_F(ChEditStore, NewChannelStartsFromZerosModifiedKeepsItsUnshownFields) {
    ChannelRecord old = StoredChannel(9, "014550000");
    old.PttId = 1;
    old.Spare1 = 5;
    old.Spare4 = 6;
    old.RadioSpare = 77;
    old.RxDcsHigh = 1;
    old.SignalRelation = 1;
    Put(old);
    auto modified = Open(9);
    modified->Text1[0]->SetText("146");
    // Tx is set equal to Rx, so the shift stays as stored and only RxFreq changes.
    modified->Text1[10]->SetText("146");
    modified->CommandOK_Click();
    ChannelRecord expected = old;
    expected.RxFreq = Stored9("014600000");
    EXPECT_EQ(Slot(0), expected);

    // 146 Rx and 146.5 Tx give a plus shift (2) with a 0.5 MHz offset, "000050000".
    auto fresh = Open(10);
    fresh->Text1[0]->SetText("146");
    fresh->Text1[10]->SetText("146.5");
    // Only the first and third name boxes are filled; the empty box between them becomes a blank,
    // giving "A B    ".
    fresh->Text1[2]->SetText("A");
    fresh->Text1[4]->SetText("B");
    fresh->CommandOK_Click();
    ASSERT_EQ(Data().Radio.ChannelCount, 2);
    const ChannelRecord& added = Slot(1);
    EXPECT_EQ(added.Id, 10);
    EXPECT_EQ(added.Used, 1);
    EXPECT_EQ(added.ShiftDir, 2);
    EXPECT_EQ(Text(added.TxOffset), "000050000");
    EXPECT_EQ(std::string(added.Name.data(), 7), "A B    ");
    EXPECT_EQ(std::string(added.PttIdCode.data(), 5), "00000");
    // A new channel gets step 5 without it being set here.
    EXPECT_EQ(added.Step, 5);
    EXPECT_EQ(added.PttId, 0);
    EXPECT_EQ(added.Spare1, 0);
    EXPECT_EQ(added.RadioSpare, 0);
    EXPECT_EQ(added.RxDcsHigh, 0);
    EXPECT_EQ(added.SignalRelation, 0);
}

// The PTT ID flag has no control the user sees: a new channel takes its
// box, a stored one keeps its value whatever the box says. The kind is its
// item's text, the 5-tone code its item's number, and a list that holds no
// selection stores 0.
TEST_F(ChEditStore, NewChannelTakesThePttIdBoxStoredOneKeepsItsFlag) {
    Data().Radio.Settings.FiveTone.Entries[8].EmptyFlag = 0;  // code number 7
    auto fresh = Open(10);
    fresh->Text1[0]->SetText("145");
    // The kind is chosen by its item text "5Tone", which stores SignalKind 3.
    fresh->Combo1[FrmCHEdit::kKindList]->SetText("5Tone");
    fresh->Combo4[FrmCHEdit::kFiveToneCodeList]->SetText("7");
    // Lists belonging to another kind or tone type have no selection and must store 0.
    ASSERT_EQ(fresh->Combo3[FrmCHEdit::kRxCtcssList]->ListIndex(), -1);
    ASSERT_EQ(fresh->Combo4[FrmCHEdit::kTwoToneCodeList]->ListIndex(), -1);
    // Check3 is the PTT ID box.
    fresh->Check3->SetValue(1);
    fresh->CommandOK_Click();
    ASSERT_EQ(Data().Radio.ChannelCount, 1);
    EXPECT_EQ(Slot(0).PttId, 1);
    EXPECT_EQ(Slot(0).Used, 1);
    EXPECT_EQ(Slot(0).SignalKind, 3);
    EXPECT_EQ(Slot(0).FiveToneIndex, 7);
    EXPECT_EQ(Slot(0).RxCtcss, 0);
    EXPECT_EQ(Slot(0).TwoToneIndex, 0);

    // The flag and the unshown fields are changed in the data directly, and the box is ticked on
    // reopening; OK must keep the stored 0.
    Slot(0).PttId = 0;
    Slot(0).Spare3 = 9;
    Slot(0).RadioSpare = 200;
    Slot(0).TxDcsHigh = 1;
    auto stored = Open(10);
    stored->Check3->SetValue(1);
    stored->CommandOK_Click();
    EXPECT_EQ(Slot(0).PttId, 0);
    EXPECT_EQ(Slot(0).Spare3, 9);
    EXPECT_EQ(Slot(0).RadioSpare, 200);
    EXPECT_EQ(Slot(0).TxDcsHigh, 1);
}

// 500 is above the band, so Rx is set to 174 with message 2001; 174.00000 minus 28.50000 gives
// 145.50000, the frequency the channel was stored with.
TEST_F(ChEditStore, RxOutsideTheBandIsMovedToTheEdgeWithAWarning) {
    Put(StoredChannel(1, "014550000"));
    auto d = Open(1);
    d->Text1[0]->SetText("500");
    d->CommandOK_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, GetLangText(2001));
    EXPECT_EQ(d->Text1[0]->Text(), "174.00000");
    EXPECT_EQ(Text(Slot(0).RxFreq), "017400000");
    EXPECT_EQ(Slot(0).ShiftDir, 1);
    // Item 1 of the shift list, the minus direction.
    EXPECT_EQ(d->Combo2->ListIndex(), 1);
    EXPECT_EQ(d->Text1[1]->Text(), "28.50000");
}

// Modify is called for Id 44, which is not in the table: it reports "No Find Data!" and writes
// nothing.
TEST_F(ChEditStore, ModifyOfAnAbsentIdChangesNothing) {
    Put(StoredChannel(1, "014550000"));
    const ChannelTable before = Data().Channels;
    auto d = Open(1);
    d->ModifyUFreData(44);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"No Find Data!"});
    EXPECT_EQ(Data().Channels, before);
    EXPECT_EQ(Data().Radio.ChannelCount, 1);
}

// Unlike OK on an empty Rx box, Cancel neither deletes, moves the reference to 99 nor asks for a
// refresh.
TEST_F(ChEditStore, CancelStoresNothingAndRefreshesNothing) {
    Put(StoredChannel(1, "014550000"));
    Data().Radio.Settings.Scan.PriorityChannel1 = 99;
    const ChannelTable before = Data().Channels;
    auto d = Open(1);
    d->Text1[0]->SetText("");
    d->CommandCancel_Click();
    EXPECT_TRUE(d->IsUnloaded());
    EXPECT_EQ(Data().Channels, before);
    EXPECT_EQ(Data().Radio.Settings.Scan.PriorityChannel1, 99);
    EXPECT_TRUE(ui.reShownSlots.empty());
}

TEST_F(ChEditStore, NameBytesTheCodePageCannotShowGoBackUnchanged) {
    ChannelRecord ch = StoredChannel(1, "014550000");
    // The bytes before the null must come back exactly as they were, with blanks after them.
    std::copy_n("\x81\x8dZ\0   ", 7, ch.Name.begin());
    Put(ch);
    auto d = Open(1);
    d->CommandOK_Click();
    EXPECT_EQ(std::string(Slot(0).Name.data(), 7), "\x81\x8dZ    ");
}

}  // namespace
}  // namespace k26::test

namespace k26::test {
namespace {

// A feature switch decides what the kind list offers, not what OK keeps: a
// stored kind whose switch is off comes back with its code and squelch mode.
TEST_F(ChEditStore, AKindWhoseSwitchIsOffIsKeptByOk) {
    // Each row gives the three feature switches (DTMF, 2-tone, 5-tone) and the stored kind.
    const struct {
        const char* name;
        bool dtmf, twoTone, fiveTone;
        int kind;
    } cases[] = {
        {"DTMF, every switch off", false, false, false, 1},
        {"2-tone, every switch off", false, false, false, 2},
        {"5-tone, every switch off", false, false, false, 3},
        {"DTMF, only its own switch off", false, true, true, 1},
        {"5-tone, only its own switch off", true, true, false, 3},
        {"DTMF, its switch on", true, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the table so that slot 0 is this row's channel.
        Data().Radio.ChannelCount = 0;
        SetSwitches(c.dtmf, c.twoTone, c.fiveTone);
        ChannelRecord ch = StoredChannel(9, "014550000");
        SetFixedText(ch.Name, "KEEP");
        ch.PttIdCode = ToFixedText<5>("12345");
        ch.SignalKind = static_cast<std::int16_t>(c.kind);
        ch.DtmfCodeIndex = 9;  // M10
        ch.TwoToneIndex = 5;
        ch.FiveToneIndex = 42;
        ch.RxToneType = 1;
        ch.RxCtcss = 12;
        ch.SquelchMode = 3;  // offered only with a kind chosen
        Put(ch);
        ChannelRecord expected = ch;
        expected.Name = ToFixedText<7>("KEEP");
        // The code lists of the other kinds are not shown and store 0.
        if (c.kind != 1) expected.DtmfCodeIndex = 0;
        if (c.kind != 2) expected.TwoToneIndex = 0;
        if (c.kind != 3) expected.FiveToneIndex = 0;

        auto d = Open(9);
        d->CommandOK_Click();
        EXPECT_EQ(Slot(0), expected);
        // Keeping a kind whose switch is off raises no message.
        EXPECT_TRUE(ui.messages.empty());
    }
}

// With every switch off, the kind list offers only "no signalling"; choosing it drops the stored
// DTMF kind and with it squelch mode 3.
TEST_F(ChEditStore, ChangingTheKindListDropsAKeptKind) {
    SetSwitches(false, false, false);
    ChannelRecord ch = StoredChannel(9, "014550000");
    ch.SignalKind = 1;
    ch.DtmfCodeIndex = 9;
    ch.RxToneType = 1;
    ch.SquelchMode = 3;
    Put(ch);
    auto d = Open(9);
    // The user picks the one item the list offers, "no signalling".
    d->Combo1[4]->SetListIndex(0);
    EXPECT_EQ(d->Combo1[9]->ListCount(), 2);  // no kind: modes 0 and 1 only
    d->CommandOK_Click();
    EXPECT_EQ(Slot(0).SignalKind, 0);
    EXPECT_EQ(Slot(0).SquelchMode, 0);
}

}  // namespace
}  // namespace k26::test

namespace k26::test {
namespace {

// Typing Rx by keystrokes leaves the Tx box empty; OK then stores a simplex channel with a zero
// offset and shows no warning.
TEST_F(ChEditStore, ANewChannelWithOnlyRxTypedIsSimplexWithoutAWarning) {
    auto d = Open(20);
    ShowActive(*d);
    d->Text1[0]->setFocus();
    QTest::keyClicks(d->Text1[0], "145.5");
    EXPECT_EQ(d->Text1[10]->Text(), "");
    d->CommandOK_Click();
    ASSERT_EQ(Data().Radio.ChannelCount, 1);
    EXPECT_EQ(Slot(0).Id, 20);
    EXPECT_EQ(Slot(0).RxFreq, Stored9("014550000"));
    EXPECT_EQ(Slot(0).ShiftDir, 0);
    EXPECT_EQ(Slot(0).TxOffset, Stored9("000000000"));
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace k26::test

namespace k26::test {
namespace {

// "中文" in GBK.
const std::string kZhong = "\xD6\xD0";
const std::string kWen = "\xCE\xC4";

// Under language 2 each double-byte character shows whole in one name box: four bytes take two
// boxes, "A" takes one, and the rest stay empty.
TEST_F(ChEditStore, AChineseNameShowsWholeAndComesBackByteIdentical) {
    UseLanguage(2);
    ChannelRecord ch = StoredChannel(1, "014550000");
    // Two characters of two bytes each, "A", a null and a blank make exactly 7 bytes.
    std::copy_n((kZhong + kWen + "A" + std::string("\0 ", 2)).begin(), 7, ch.Name.begin());
    Put(ch);
    auto d = Open(1);
    EXPECT_EQ(d->Text1[2]->Text(), QString::fromUtf8("中"));
    EXPECT_EQ(d->Text1[3]->Text(), QString::fromUtf8("文"));
    EXPECT_EQ(d->Text1[4]->Text(), "A");
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(d->Text1[i]->Text(), "");
    d->CommandOK_Click();
    // The bytes of the name as they were, the end filled with blanks.
    EXPECT_EQ(std::string(Slot(0).Name.data(), 7), kZhong + kWen + "A  ");
}

// The name already holds six bytes; the input is refused once one more character would go past
// seven bytes in total.
TEST_F(ChEditStore, ANameThatWouldPassSevenBytesIsRefusedAtInput) {
    UseLanguage(2);
    ChannelRecord ch = StoredChannel(1, "014550000");
    // Six bytes followed by a null fill the 7-byte field.
    std::copy_n((kZhong + kWen + kZhong + "\0").begin(), 7, ch.Name.begin());
    Put(ch);
    auto d = Open(1);
    ShowActive(*d);
    // Six bytes: one more letter fits, the next does not.
    d->Text1[5]->setFocus();
    QTest::keyClicks(d->Text1[5], "B");
    EXPECT_EQ(d->Text1[5]->Text(), "B");
    d->Text1[6]->setFocus();
    QTest::keyClicks(d->Text1[6], "C");
    EXPECT_EQ(d->Text1[6]->Text(), "");
    // Paste or any other way of input is refused the same way.
    d->Text1[7]->insert("D");
    EXPECT_EQ(d->Text1[7]->Text(), "");
    // A letter in place of a double-byte character leaves room again.
    d->Text1[2]->setFocus();
    // Replacing a two-byte character with one byte frees a byte, so "C" then fits: 1+2+2+1+1 = 7
    // bytes.
    QTest::keyClicks(d->Text1[2], "X");
    EXPECT_EQ(d->Text1[2]->Text(), "X");
    d->Text1[6]->setFocus();
    QTest::keyClicks(d->Text1[6], "C");
    EXPECT_EQ(d->Text1[6]->Text(), "C");
    d->CommandOK_Click();
    EXPECT_EQ(std::string(Slot(0).Name.data(), 7), "X" + kWen + kZhong + "BC");
}

}  // namespace
}  // namespace k26::test
