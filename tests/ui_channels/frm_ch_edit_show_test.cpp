// Showing a stored channel in the channel editor.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "chedit_fixture.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"

namespace k26::test {
namespace {

using ChEditShow = ChEditTest;

TEST_F(ChEditShow, IdWithoutChannelShowsABlankRecordWithOnlyTheRxBoxOpen) {
    // Only channel 3 is stored, so id 5 loads EmptyChannelRecord(5). Every box is empty, the lists
    // are at item 0 (the step list shows "12.5K"), and the tone and code lists are hidden. The
    // squelch list has one item. Only the Rx box is enabled, and no message is raised.
    Put(StoredChannel(3, "014500000"));
    auto d = Open(5);
    EXPECT_EQ(d->ChannelId(), 5);
    EXPECT_EQ(d->EditedChannel(), EmptyChannelRecord(5));
    EXPECT_EQ(d->Text1[0]->Text(), "");
    EXPECT_EQ(d->Text1[10]->Text(), "");
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(d->Text1[i]->Text(), "") << i;
    EXPECT_EQ(d->Combo1[0]->Text(), "12.5K");
    for (int i : {1, 2, 4, 5, 6, 7, 8, 10, 12, 13}) EXPECT_EQ(d->Combo1[i]->ListIndex(), 0) << i;
    EXPECT_EQ(d->Combo2->ListIndex(), 0);
    for (QWidget* w : {static_cast<QWidget*>(d->Combo3[0]), static_cast<QWidget*>(d->Combo3[1]),
                       static_cast<QWidget*>(d->Combo3[2]), static_cast<QWidget*>(d->Combo3[3]),
                       static_cast<QWidget*>(d->Combo4[0]), static_cast<QWidget*>(d->Combo4[1]),
                       static_cast<QWidget*>(d->Combo4[2]), static_cast<QWidget*>(d->Check2[0]),
                       static_cast<QWidget*>(d->Check2[1])}) {
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
    EXPECT_EQ(d->Combo1[9]->Items(), QStringList{LangQ(1784)});
    EXPECT_EQ(d->Combo1[9]->ListIndex(), 0);
    EXPECT_TRUE(d->Text1[0]->isEnabled());
    EXPECT_FALSE(d->Text1[10]->isEnabled());
    EXPECT_FALSE(d->Text1[2]->isEnabled());
    EXPECT_FALSE(d->Combo1[0]->isEnabled());
    EXPECT_FALSE(d->Check1->isEnabled());
    EXPECT_FALSE(d->Text2->isEnabled());
    EXPECT_TRUE(ui.messages.empty());
}

// The stored Rx is 145.50000 and the offset 5.00000. Shift 1 shows Tx as 145.5 − 5 = 140.50000,
// shift 2 as 150.50000, and shift 0 repeats Rx. The shift list's index equals the stored shift.
TEST_F(ChEditShow, TxBoxFollowsTheStoredShift) {
    const struct {
        int shift;
        const char* tx;
    } cases[] = {{1, "140.50000"}, {2, "150.50000"}, {0, "145.50000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        // The data state is reset for each case, so Put writes slot 0 again.
        ResetDataState();
        Put(StoredChannel(1, "014550000", "000500000", c.shift));
        auto d = Open(1);
        EXPECT_EQ(d->Text1[0]->Text(), "145.50000");
        EXPECT_EQ(d->Text1[1]->Text(), "5.00000");
        EXPECT_EQ(d->Text1[10]->Text(), c.tx);
        EXPECT_EQ(d->Combo2->ListIndex(), c.shift);
        EXPECT_TRUE(d->Text1[10]->isEnabled());
    }
}

TEST_F(ChEditShow, NameFillsOneBoxPerCharacter) {
    ChannelRecord ch = StoredChannel(1, "014550000");
    // A name of "AB" fills one box per character and leaves the rest empty. The second channel
    // shows that a leading blank is kept as " " in the first box, not dropped.
    SetFixedText(ch.Name, "AB");
    Put(ch);
    ChannelRecord blankFirst = StoredChannel(2, "014550000");
    SetFixedText(blankFirst.Name, " Z");
    Put(blankFirst);

    auto d = Open(1);
    EXPECT_EQ(d->Text1[2]->Text(), "A");
    EXPECT_EQ(d->Text1[3]->Text(), "B");
    for (int i = 4; i <= 8; ++i) EXPECT_EQ(d->Text1[i]->Text(), "");
    EXPECT_EQ(Open(2)->Text1[2]->Text(), " ");
}

// Stored values that have no matching item show fallbacks. TxPower 3 becomes 2. ExtraDisplay 5
// shows index 4, while 3 shows item 1210. Step 12, beyond the step list's 10 items, and BusyLock 7
// both show index 0. When two values exclude each other, the one set later wins: talkaround over
// reverse, and the 5-tone PTT-ID mode over the DTMF one.
TEST_F(ChEditShow, ValuesWithoutTheirOwnItemShowTheRulesFallbacks) {
    ChannelRecord ch = StoredChannel(1, "014550000");
    ch.TxPower = 3;
    ch.ExtraDisplay = 5;
    ch.DtmfPttIdMode = 2;
    ch.FiveTonePttIdMode = 1;
    ch.Reverse = 1;
    ch.Talkaround = 1;
    ch.RxToneType = 2;
    ch.RxDcs = 19;
    ch.RxDcsInvert = 1;
    ch.TxToneType = 1;
    ch.TxCtcss = 13;
    ch.Step = 12;
    ch.BusyLock = 7;
    Put(ch);
    ChannelRecord three = StoredChannel(2, "014550000");
    three.ExtraDisplay = 3;
    Put(three);

    auto d = Open(1);
    EXPECT_EQ(d->EditedChannel().TxPower, 2);
    EXPECT_EQ(d->Combo1[2]->Text(), LangQ(1205));
    EXPECT_EQ(d->Combo1[12]->ListIndex(), 4);
    EXPECT_EQ(d->Combo1[12]->Text(), LangQ(1215));
    // The 5-tone mode, selected last, wins.
    EXPECT_EQ(d->Combo1[7]->ListIndex(), 0);
    EXPECT_EQ(d->Combo1[8]->ListIndex(), 1);
    EXPECT_EQ(d->Check4[0]->Value(), 0);
    EXPECT_EQ(d->Check4[1]->Value(), 1);
    EXPECT_FALSE(d->Combo3[2]->isHidden());
    EXPECT_EQ(d->Combo3[2]->Text(), "023");
    EXPECT_FALSE(d->Check2[0]->isHidden());
    EXPECT_EQ(d->Check2[0]->Value(), 1);
    EXPECT_TRUE(d->Combo3[0]->isHidden());
    EXPECT_FALSE(d->Combo3[1]->isHidden());
    EXPECT_EQ(d->Combo3[1]->Text(), "100.0");
    EXPECT_TRUE(d->Check2[1]->isHidden());
    EXPECT_EQ(d->Combo1[0]->ListIndex(), 0);
    EXPECT_EQ(d->Combo1[13]->ListIndex(), 0);
    EXPECT_EQ(Open(2)->Combo1[12]->Text(), LangQ(1210));
}

TEST_F(ChEditShow, TwoToneListHoldsTheEntriesInUseAndSelectsByNumber) {
    // Only entries with EmptyFlag 0 are listed. Entries 1, 2 and 8 show as "0", "1" and "7", each
    // listed as its index minus one.
    for (auto& e : Data().Radio.Settings.TwoTone.Entries) e.EmptyFlag = 1;
    for (int entry : {1, 2, 8}) Data().Radio.Settings.TwoTone.Entries[entry].EmptyFlag = 0;
    ChannelRecord seven = StoredChannel(1, "014550000");
    seven.SignalKind = 2;
    seven.TwoToneIndex = 7;
    Put(seven);
    ChannelRecord five = seven;
    five.Id = 2;
    five.TwoToneIndex = 5;
    Put(five);

    // Stored index 7 selects item "7" at position 2, so selection goes by the number shown, not by
    // position. Channel 2's index 5 has no item and shows "0".
    auto d = Open(1);
    EXPECT_EQ(d->Combo1[4]->Text(), "2Tone");
    EXPECT_EQ(d->Combo4[1]->Items(), (QStringList{"0", "1", "7"}));
    EXPECT_FALSE(d->Combo4[1]->isHidden());
    EXPECT_TRUE(d->Combo4[0]->isHidden());
    EXPECT_EQ(d->Combo4[1]->ListIndex(), 2);
    EXPECT_EQ(Open(2)->Combo4[1]->Text(), "0");

    // With every entry empty, the 2-tone list stays shown but has no items and no selection (index
    // −1).
    for (auto& e : Data().Radio.Settings.TwoTone.Entries) e.EmptyFlag = 1;
    auto none = Open(1);
    EXPECT_FALSE(none->Combo4[1]->isHidden());
    EXPECT_EQ(none->Combo4[1]->ListCount(), 0);
    EXPECT_EQ(none->Combo4[1]->ListIndex(), -1);
}

TEST_F(ChEditShow, SwitchedOffKindShowsItemZeroButKeepsItsCodeList) {
    // With DTMF off, stored kind 1 has no item in the kind list and shows item 0. Its DTMF code
    // list is still shown, at stored index 4 ("M5"). The DTMF PTT-ID list and its label are
    // hidden.
    SetSwitches(false, true, true);
    ChannelRecord ch = StoredChannel(1, "014550000");
    ch.SignalKind = 1;
    ch.DtmfCodeIndex = 4;
    Put(ch);
    auto d = Open(1);
    EXPECT_EQ(d->Combo1[4]->Items(), (QStringList{LangQ(1206), "2Tone", "5Tone"}));
    EXPECT_EQ(d->Combo1[4]->ListIndex(), 0);
    EXPECT_FALSE(d->Combo4[0]->isHidden());
    EXPECT_EQ(d->Combo4[0]->Text(), "M5");
    EXPECT_TRUE(d->Combo1[7]->isHidden());
    EXPECT_TRUE(d->Label2[7]->isHidden());
    EXPECT_FALSE(d->Combo1[8]->isHidden());
}

// (stored squelch mode, Rx and Tx tone type, kind, reverse) to the squelch
// list offered when the channel is shown and the text it selects.
TEST_F(ChEditShow, SquelchListFollowsTheFinalReverseState) {
    // A stored squelch mode n selects item n of the full list if that item is offered, e.g. mode 3
    // gives 1787. Otherwise it selects 1784. The offered list is built after reverse has been
    // applied, so reverse can either keep a mode or remove it.
    const struct {
        const char* name;
        int mode, rxTone, txTone, kind, reverse;
        std::vector<int> offered;
        int shown;
    } cases[] = {
        {"all five offered", 3, 1, 0, 1, 0, {1784, 1785, 1786, 1787, 1788}, 1787},
        // Offered only once reverse is ticked: the stored mode survives.
        {"valid after reverse", 1, 0, 1, 0, 1, {1784, 1785}, 1785},
        {"not offered at all", 4, 0, 0, 0, 0, {1784}, 1784},
        {"outside the list", 9, 1, 1, 1, 0, {1784, 1785, 1786, 1787, 1788}, 1784},
        {"lost by reverse", 3, 1, 0, 1, 1, {1784, 1786}, 1784},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDataState();
        SetSwitches(true, true, true);
        ChannelRecord ch = StoredChannel(1, "014550000");
        ch.SquelchMode = static_cast<std::int16_t>(c.mode);
        ch.RxToneType = static_cast<std::int16_t>(c.rxTone);
        ch.TxToneType = static_cast<std::int16_t>(c.txTone);
        ch.SignalKind = static_cast<std::int16_t>(c.kind);
        ch.Reverse = static_cast<std::int16_t>(c.reverse);
        Put(ch);
        auto d = Open(1);
        QStringList offered;
        for (int id : c.offered) offered << LangQ(id);
        EXPECT_EQ(d->Combo1[9]->Items(), offered);
        EXPECT_EQ(d->Combo1[9]->Text(), LangQ(c.shown));
    }
}

TEST_F(ChEditShow, MemoryChannelsAloneOpenThePttIdCode) {
    // Ids up to 200 enable Text2 and Check7. Ids 201 to 203 leave them disabled, though the step
    // list still opens.
    for (int id : {1, 200, 201, 202, 203}) {
        SCOPED_TRACE(id);
        ResetDataState();
        Put(StoredChannel(id, "014550000"));
        auto d = Open(id);
        const bool memory = id <= 200;
        EXPECT_EQ(d->Text2->isEnabled(), memory);
        EXPECT_EQ(d->Check7->isEnabled(), memory);
        EXPECT_TRUE(d->Combo1[0]->isEnabled());
    }
}

// Printing loads the editor hidden, right after start-up or on any channel,
// with every switch off, and reads captions and lists by stored value.
TEST_F(ChEditShow, HiddenLoadFillsWhatPrintingReadsAndTellsNothing) {
    SetSwitches(false, false, false);
    // Channel 4 stores digits mixed with letters in both its Rx and offset fields. Loading it
    // hidden must not raise a message or change the stored record.
    ChannelRecord bad = StoredChannel(4, "01x5a0000", "0005b0000", 1);
    Put(bad);
    // Id 0 is loaded with no channel stored for it, and id 4 with the channel above. Both must
    // fill the same captions and lists.
    for (int id : {0, 4}) {
        SCOPED_TRACE(id);
        auto d = OpenHidden(id);
        EXPECT_TRUE(d->isHidden());
        EXPECT_EQ(d->Label1[2]->text(), LangQ(1103));
        EXPECT_EQ(d->Label2[4]->text(), LangQ(1110));
        EXPECT_EQ(d->Label2[5]->text(), LangQ(1107) + " " + LangQ(1112));
        EXPECT_EQ(d->Label2[10]->text(), LangQ(1107) + " " + LangQ(1113));
        EXPECT_EQ(d->Label2[6]->text(), LangQ(1742));
        EXPECT_EQ(d->Label2[7]->text(), LangQ(1743));
        EXPECT_EQ(d->Label2[8]->text(), LangQ(1744));
        EXPECT_EQ(d->Label2[9]->text(), LangQ(1745));
        EXPECT_EQ(d->Label2[13]->text(), LangQ(1717));
        EXPECT_EQ(d->Check1->text(), LangQ(1105));
        EXPECT_EQ(d->Check4[0]->text(), LangQ(1207));
        EXPECT_EQ(d->Check4[1]->text(), LangQ(1114));
        EXPECT_EQ(d->Check5->text(), LangQ(1746));
        EXPECT_EQ(d->Check6->text(), LangQ(1111));
        EXPECT_EQ(d->windowTitle(), LangQ(1300));
        EXPECT_EQ(d->CommandOK->text(), LangQ(101));
        EXPECT_EQ(d->CommandCancel->text(), LangQ(102));

        // The lists are filled whatever the switches are. The step list has 10 items ending in
        // "50K", and Combo3[3] has 512 items. With every switch off, the kind list offers only
        // item 1206.
        EXPECT_EQ(d->Combo1[0]->ListCount(), 10);
        EXPECT_EQ(d->Combo1[0]->List(9), "50K");
        EXPECT_EQ(d->Combo1[1]->Items(), (QStringList{"25KHz", "20KHz", "12.5KHz"}));
        EXPECT_EQ(d->Combo1[2]->Items(), (QStringList{LangQ(1204), LangQ(1221), LangQ(1205)}));
        EXPECT_EQ(d->Combo1[6]->Items(), (QStringList{LangQ(1755), LangQ(1756)}));
        const QStringList ptt{LangQ(1755), LangQ(1765), LangQ(1766), LangQ(1767)};
        EXPECT_EQ(d->Combo1[7]->Items(), ptt);
        EXPECT_EQ(d->Combo1[8]->Items(), ptt);
        EXPECT_EQ(d->Combo1[11]->Items(),
                  (QStringList{LangQ(1784), LangQ(1785), LangQ(1786), LangQ(1787), LangQ(1788)}));
        EXPECT_EQ(d->Combo1[13]->Items(), (QStringList{LangQ(1755), "Repeater", "Busy"}));
        EXPECT_EQ(d->Combo2->Items(), (QStringList{LangQ(1210), "-", "+"}));
        EXPECT_EQ(d->Combo3[3]->ListCount(), 512);
        EXPECT_EQ(d->Combo1[4]->Items(), QStringList{LangQ(1206)});
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Data().Channels[0], bad);
}

}  // namespace
}  // namespace k26::test
