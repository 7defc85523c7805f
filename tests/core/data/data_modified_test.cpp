// The modified test: which edits count as a change of the data.
#include "core/data/data_modified.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/data/data_file.h"
#include "core/data/record_defaults.h"
#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

// Fixture whose SetUp makes the saved copy equal to the working data. Every test therefore starts
// unmodified, and an edit is measured against this baseline.
class DataModifiedTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        SetAllDefaults(Data().Radio);
        // Channels with ids 1, 7 and 203 go into slots 0, 1 and 2. The id look-up test below
        // relies on that order. Channel 7 gets an explicit receive frequency, which the frequency
        // row later edits.
        SetWorkingChannels({TestChannel(1), TestChannel(7, "015000000"), TestChannel(203)});
        // Channel 0's name starts in this form so that the blanks-only row can write a different
        // byte pattern that shows the same text.
        FillEmptyText(Data().Channels[0].Name);  // a NUL and blanks
        // Codes of full length, so that a change of their last digit is
        // inside the compared length.
        FiveToneEntry& bot = Data().Radio.Settings.FiveTone.PttIdBot;
        bot.Length = 30;
        SetFixedText(bot.Code, std::string(30, '1'));
        FiveToneEntry& entry = Data().Radio.Settings.FiveTone.Entries[4];
        // The table's 40th-digit row edits this entry and expects the change to count.
        entry.EmptyFlag = 0;
        entry.Length = 40;
        SetFixedText(entry.Code, std::string(40, '2'));
        // Only code 3 is filled to its full 24 digits, so the row that edits Code[23] lands inside
        // the compared length. The row that edits the first character of code 5, which is left as
        // it was, expects no change.
        DtmfCode& code = Data().Radio.Settings.Dtmf.Codes[3];
        code.Length = 24;
        SetFixedText(code.Code, std::string(24, '3'));
        // The snapshot is taken only after the edits above, so the full-length codes are part of
        // the baseline. The assertion stops every test if the fixture already differs.
        CopyWorkingToSaved();
        ASSERT_FALSE(IsDataModified());
    }
};

// Each row edits one field of the baseline and states whether the data then counts as modified.
TEST_F(DataModifiedTest, OneChangedFieldPerRow) {
    const struct {
        const char* name;
        // Takes the working radio data and channel table by reference, so a row can edit either
        // one or both.
        std::function<void(RadioData&, ChannelTable&)> edit;
        bool modified;
    } cases[] = {
        // Channels: matched by id, compared in what the user sees.
        {"a channel's frequency", [](RadioData&, ChannelTable& c) { c[1].RxFreq[3] = '6'; }, true},
        {"a channel's name", [](RadioData&, ChannelTable& c) { SetFixedText(c[0].Name, "NEW"); }, true},
        {"a channel's CTCSS", [](RadioData&, ChannelTable& c) { c[2].RxCtcss = 9; }, true},
        {"a channel's used flag", [](RadioData&, ChannelTable& c) { c[1].Used = 0; }, true},
        {"a channel's id", [](RadioData&, ChannelTable& c) { c[1].Id = 8; }, true},
        {"one channel more",
         [](RadioData& r, ChannelTable& c) { c[3] = TestChannel(9); r.ChannelCount = 4; }, true},
        {"the slot order",
         [](RadioData&, ChannelTable& c) { std::swap(c[0], c[2]); }, false},
        {"blanks only against a NUL and blanks",
         [](RadioData&, ChannelTable& c) { FillBlanks(c[0].Name); }, false},
        {"the radio's DCS high bit", [](RadioData&, ChannelTable& c) { c[0].TxDcsHigh = 1; }, false},
        {"the radio's spare byte", [](RadioData&, ChannelTable& c) { c[0].RadioSpare = 9; }, false},
        // Settings.
        {"the band limits", [](RadioData& r, ChannelTable&) { r.Band.RxHigh = 175; }, true},
        {"the 5-tone decode time", [](RadioData& r, ChannelTable&) { r.FiveToneDecodeTime = 9; }, true},
        {"the DTMF own ID", [](RadioData& r, ChannelTable&) { r.Settings.Dtmf.OwnId[2] = '9'; }, true},
        {"the DTMF decode response",
         [](RadioData& r, ChannelTable&) { r.Settings.Dtmf.DecodeResponse = 2; }, true},
        {"the last digit of a DTMF code",
         [](RadioData& r, ChannelTable&) { r.Settings.Dtmf.Codes[3].Code[23] = '4'; }, true},
        {"a DTMF code beyond its length",
         [](RadioData& r, ChannelTable&) { r.Settings.Dtmf.Codes[5].Code[0] = '4'; }, false},
        {"the kill code's length",
         [](RadioData& r, ChannelTable&) { r.Settings.Dtmf.KillCode.Length = 2; }, true},
        {"a 2-tone timer", [](RadioData& r, ChannelTable&) { r.Settings.TwoTone.Time2 = 50; }, true},
        {"2-tone tone C", [](RadioData& r, ChannelTable&) { SetToneFreValue(r.Settings.TwoTone, 2, 7000); }, true},
        {"a 2-tone entry's name",
         [](RadioData& r, ChannelTable&) { SetFixedText(r.Settings.TwoTone.Entries[2].Name, "TWO"); }, true},
        {"a 2-tone entry's count",
         [](RadioData& r, ChannelTable&) { r.Settings.TwoTone.Entries[1].Count1 = {1, 2}; }, true},
        {"the 5-tone standard", [](RadioData& r, ChannelTable&) { r.Settings.FiveTone.Standard = 3; }, true},
        {"the 30th digit of the 5-tone PTT-ID code",
         [](RadioData& r, ChannelTable&) { r.Settings.FiveTone.PttIdBot.Code[29] = '5'; }, true},
        {"the 40th digit of a 5-tone code",
         [](RadioData& r, ChannelTable&) { r.Settings.FiveTone.Entries[4].Code[39] = '5'; }, true},
        {"a 5-tone entry's name",
         [](RadioData& r, ChannelTable&) { SetFixedText(r.Settings.FiveTone.Entries[9].Name, "FIVE"); }, true},
        {"an information code's name",
         [](RadioData& r, ChannelTable&) { SetFixedText(r.Settings.FiveTone.InfoCodes[2].Name, "KILL"); }, true},
        {"the user tone table",
         [](RadioData& r, ChannelTable&) { r.Settings.FiveTone.UserToneTable[3] = 1; }, true},
        {"the power-on message",
         [](RadioData& r, ChannelTable&) { SetFixedText(r.Settings.Options.PowerOnMessage, "Hello"); }, true},
        {"an option", [](RadioData& r, ChannelTable&) { r.Settings.Options.Opt1715 = 1; }, true},
        {"a book entry's name",
         [](RadioData& r, ChannelTable&) { SetFixedText(r.CommBook[100].Name, "BOB"); }, true},
        {"a book entry's index", [](RadioData& r, ChannelTable&) { r.CommBook[100].Index = 3; }, false},
        {"a scan byte", [](RadioData& r, ChannelTable&) { r.Settings.Scan.PriorityGroup2 = 4; }, true},
        {"an alert byte", [](RadioData& r, ChannelTable&) { r.Settings.Alert.Cycle = 4; }, true},
        {"a key function", [](RadioData& r, ChannelTable&) { r.Settings.KeyFunctions[14] = 3; }, true},
    };
    // The untouched working copies are kept so that each row restarts from the baseline. Without
    // the reset at the top of the loop, earlier edits would pile up and decide later rows.
    const RadioData radio = Data().Radio;
    const ChannelTable channels = Data().Channels;
    for (const auto& c : cases) {
        Data().Radio = radio;
        Data().Channels = channels;
        c.edit(Data().Radio, Data().Channels);
        EXPECT_EQ(IsDataModified(), c.modified) << c.name;
        // IsDataUnchanged must give the opposite of IsDataModified on every row.
        EXPECT_EQ(IsDataUnchanged(), !c.modified) << c.name;
    }
}

// Only the saved name changes here. The bytes after its NUL differ, but the shown text is empty on
// both sides.
TEST_F(DataModifiedTest, TextsCompareAsTheyAreShown) {
    // What follows the NUL is not shown, so it is no change.
    Data().SavedChannels[0].Name = {'\0', 'x', 'y', ' ', ' ', ' ', ' '};
    EXPECT_FALSE(IsDataModified());
    // Blanks in front of the NUL are shown.
    Data().Channels[0].Name = {' ', '\0', ' ', ' ', ' ', ' ', ' '};
    // The working name now shows a blank before its NUL, which is text the saved name does not
    // show.
    EXPECT_TRUE(IsDataModified());
}

// The saved model code is compared with Program().CurrentModelCode. Setting that to 52 marks the
// data modified. Copying working to saved stores 52 in the saved radio data, after which the two
// match again.
TEST_F(DataModifiedTest, TheModelCodeComparedIsTheCurrentOne) {
    Program().CurrentModelCode = 52;
    EXPECT_TRUE(IsDataModified());
    CopyWorkingToSaved();
    EXPECT_FALSE(IsDataModified());
    EXPECT_EQ(Data().SavedRadioData.ModelCode, 52);
}

// Slots count from 0 and -1 means no match. Id 8 put into slot 3, behind the three used slots, is
// still not found because the search ends at the used slots.
TEST_F(DataModifiedTest, FindChannelSlotByIdSearchesTheUsedSlots) {
    EXPECT_EQ(FindChannelSlotById(TestChannel(7)), 1);
    EXPECT_EQ(FindChannelSlotById(TestChannel(203)), 2);
    EXPECT_EQ(FindChannelSlotById(TestChannel(8)), -1);
    Data().Channels[3] = TestChannel(8);  // behind the used slots
    EXPECT_EQ(FindChannelSlotById(TestChannel(8)), -1);
}

}  // namespace
}  // namespace k26::test
