// The channel table helpers, the clipboard and the reference fix-ups.
#include "core/channels/channel_table.h"

#include <gtest/gtest.h>

#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

class ChannelTableTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Memory channels stored in the order 12, 3, 7, then PA and the VFO.
        SetWorkingChannels({TestChannel(12), TestChannel(3), TestChannel(7), TestChannel(201),
                            TestChannel(203)});
    }
};

TEST_F(ChannelTableTest, ExistsAndUsed) {
    Data().Channels[1].Used = 0;
    EXPECT_TRUE(ChannelIdExists(3));
    EXPECT_FALSE(IsChannelUsed(3));
    EXPECT_TRUE(IsChannelUsed(12));
    EXPECT_FALSE(ChannelIdExists(4));
    EXPECT_FALSE(IsChannelUsed(4));
    Data().Channels[5] = TestChannel(4);  // behind the used slots
    EXPECT_FALSE(ChannelIdExists(4));
}

TEST_F(ChannelTableTest, DeleteShiftsTheLaterSlotsDown) {
    DeleteChannel(3);
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 7, 201, 203}));
    DeleteChannel(203);  // the last slot: only the count drops
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 7, 201}));
    EXPECT_EQ(Data().Channels[3].Id, 203);
    DeleteChannel(99);
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 7, 201}));
}

TEST_F(ChannelTableTest, CopyCutAndPaste) {
    SetFixedText(Data().Channels[2].Name, "SEVEN");
    CopyChannel(kChannelGrid, 7);
    EXPECT_EQ(Data().ChannelClipboard.Id, 7);
    EXPECT_EQ(Data().ChannelClipboard.Used, 1);

    // Onto an existing channel: replaced, keeping the target's id and slot.
    PasteChannel(kChannelGrid, 12);
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 3, 7, 201, 203}));
    EXPECT_EQ(Data().Channels[0].Name, Data().Channels[2].Name);
    // Onto an absent id: appended at the end, the rest keeps its order.
    PasteChannel(kChannelGrid, 50);
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 3, 7, 201, 203, 50}));

    CutChannel(kChannelGrid, 3);
    EXPECT_EQ(Data().ChannelClipboard.Id, 3);
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 7, 201, 203, 50}));

    // Another grid changes nothing.
    CopyChannel(1, 12);
    CutChannel(1, 12);
    PasteChannel(1, 99);
    EXPECT_EQ(Data().ChannelClipboard.Id, 3);
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 7, 201, 203, 50}));
}

TEST_F(ChannelTableTest, AnEmptyClipboardDeletesThePasteTarget) {
    Data().Channels[1].Used = 0;
    CopyChannel(kChannelGrid, 3);  // not in use: the clipboard empties
    EXPECT_EQ(Data().ChannelClipboard.Used, 0);
    CutChannel(kChannelGrid, 3);  // nothing copied, nothing deleted
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 3, 7, 201, 203}));
    PasteChannel(kChannelGrid, 7);
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 3, 201, 203}));
    PasteChannel(kChannelGrid, 99);  // absent: nothing
    EXPECT_EQ(WorkingIds(), (std::vector<int>{12, 3, 201, 203}));
}

TEST_F(ChannelTableTest, APasteNeverGrowsAFullTablePastItsEnd) {
    // A table of 203 slots with a repeated id, as a damaged file may hold:
    // id 203 is then missing, and a paste of it has no slot left.
    std::vector<ChannelRecord> all;
    for (int id = 1; id <= 202; ++id) all.push_back(TestChannel(id));
    all.push_back(TestChannel(5));
    SetWorkingChannels(all);
    CopyChannel(kChannelGrid, 1);
    PasteChannel(kChannelGrid, 203);
    EXPECT_EQ(Data().Radio.ChannelCount, 203);
    EXPECT_FALSE(ChannelIdExists(203));
}

TEST(EmptyChannelRecord, IsABlankChannel) {
    const ChannelRecord r = EmptyChannelRecord(17);
    EXPECT_EQ(r.Id, 17);
    EXPECT_EQ(r.Used, 0);
    EXPECT_EQ(r.Step, 5);
    EXPECT_EQ(std::string(r.RxFreq.begin(), r.RxFreq.end()), "FFFFFFFFF");
    EXPECT_EQ(std::string(r.TxOffset.begin(), r.TxOffset.end()), "000000000");
    EXPECT_EQ(std::string(r.Name.begin(), r.Name.end()), "       ");
    EXPECT_EQ(std::string(r.PttIdCode.begin(), r.PttIdCode.end()), "00000");
    ChannelRecord blank = r;
    blank.Id = 0;
    blank.Step = 0;
    blank.RxFreq = {};
    blank.TxOffset = {};
    blank.Name = {};
    blank.PttIdCode = {};
    EXPECT_TRUE(blank == ChannelRecord{});  // every other field 0
}

TEST_F(ChannelTableTest, NearestValidChannelId) {
    EXPECT_EQ(NearestValidChannelId(3), 3);
    EXPECT_EQ(NearestValidChannelId(5), 7);    // the memory channel stored last
    EXPECT_EQ(NearestValidChannelId(201), 7);  // PA never counts
    SetWorkingChannels({TestChannel(201), TestChannel(202), TestChannel(203)});
    EXPECT_EQ(NearestValidChannelId(3), 0);
}

TEST_F(ChannelTableTest, FixChannelRefs) {
    SettingsRecord& s = Data().Radio.Settings;
    s.Scan.PriorityChannel1 = 4;  // deleted
    s.Scan.PriorityChannel2 = 0;  // none stays none, although id 1 is absent
    s.Alert.EmergencyChannel = 12;
    s.Options.Opt1704 = 200;      // PA
    FixChannelRefs();
    EXPECT_EQ(s.Scan.PriorityChannel1, 7);
    EXPECT_EQ(s.Scan.PriorityChannel2, 0);
    EXPECT_EQ(s.Alert.EmergencyChannel, 12);
    EXPECT_EQ(s.Options.Opt1704, 200);  // stays while PA exists

    DeleteChannel(201);
    FixChannelRefs();
    EXPECT_EQ(s.Options.Opt1704, 6);  // the last memory channel, 7, minus 1

    SetWorkingChannels({TestChannel(203)});
    s.Options.Opt1704 = -5;
    FixChannelRefs();
    EXPECT_EQ(s.Scan.PriorityChannel1, 0);
    EXPECT_EQ(s.Alert.EmergencyChannel, 0);
    EXPECT_EQ(s.Options.Opt1704, 0);
}

TEST_F(ChannelTableTest, ValidCodeIndexes) {
    TwoToneSettings& two = Data().Radio.Settings.TwoTone;
    for (TwoToneEntry& e : two.Entries) e.EmptyFlag = 1;
    EXPECT_EQ(ValidTwoToneIndex(5), 0);
    two.Entries[4].EmptyFlag = 0;  // number 3
    two.Entries[8].EmptyFlag = 0;  // number 7
    EXPECT_EQ(ValidTwoToneIndex(5), 3);
    EXPECT_EQ(ValidTwoToneIndex(7), 7);
    EXPECT_EQ(ValidTwoToneIndex(-1), 3);
    EXPECT_EQ(ValidTwoToneIndex(32), 3);

    FiveToneSettings& five = Data().Radio.Settings.FiveTone;
    for (FiveToneEntry& e : five.Entries) e.EmptyFlag = 1;
    five.Entries[100].EmptyFlag = 0;
    EXPECT_EQ(ValidFiveToneIndex(99), 99);
    EXPECT_EQ(ValidFiveToneIndex(500), 99);
}

TEST_F(ChannelTableTest, SignallingFixUps) {
    for (TwoToneEntry& e : Data().Radio.Settings.TwoTone.Entries) e.EmptyFlag = 1;
    for (FiveToneEntry& e : Data().Radio.Settings.FiveTone.Entries) e.EmptyFlag = 1;
    Data().Radio.Settings.TwoTone.Entries[3].EmptyFlag = 0;   // number 2
    Data().Radio.Settings.FiveTone.Entries[6].EmptyFlag = 0;  // number 5
    ChannelTable& c = Data().Channels;
    c[0].SignalKind = 2;
    c[0].TwoToneIndex = 9;
    c[1].SignalKind = 3;
    c[1].FiveToneIndex = 40;
    c[2].SignalKind = 1;  // DTMF: its code numbers stay, even naming empty entries
    c[2].TwoToneIndex = 9;
    c[2].FiveToneIndex = 40;
    FixChannelSignallingRefs();
    EXPECT_EQ(c[0].TwoToneIndex, 2);
    EXPECT_EQ(c[1].FiveToneIndex, 5);
    EXPECT_EQ(c[2].TwoToneIndex, 9);
    EXPECT_EQ(c[2].FiveToneIndex, 40);
    EXPECT_EQ(ui.showListCalls, 1);

    AlertSettings& a = Data().Radio.Settings.Alert;
    a.IdCodeType = 1;
    a.IdCodeIndex = 40;
    FixAlertFiveToneRef();
    EXPECT_EQ(a.IdCodeIndex, 40);  // a DTMF memory: not touched
    a.IdCodeType = 2;
    FixAlertFiveToneRef();
    EXPECT_EQ(a.IdCodeIndex, 5);
    EXPECT_EQ(ui.showListCalls, 1);
}

}  // namespace
}  // namespace k26::test
