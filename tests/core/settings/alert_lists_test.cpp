/*
 * Tests the rules of the alert settings dialog: which items each drop-down list holds, which item
 * the dialog selects for a stored value, and what OK then stores back. The fixture fills a small
 * channel table and the DTMF and 5-tone code stores. Lists builds every list from them as the
 * dialog does, ShowAlert turns a record into selections, and StoreAlert turns those selections
 * back into a record using the same lists. A value with no equal item falls back to the first
 * item, or to no selection where the list is empty, and is stored as that item's value.
 */
#include "core/settings/alert_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/channels/channel_table.h"
#include "core/records/record_codec.h"
#include "core/state/program_state.h"
#include "support/core_test_fixture.h"

namespace k26 {
namespace {

// A valid record: every value has its item.
AlertSettings ValidAlert() {
    // Every value here has an equal item in the fixture's lists, so a round trip leaves the record
    // unchanged. Emergency channel 5 is the channel shown as "4", and ID code index 5 is the DTMF
    // memory "M6". 254 and 255 are the last items of the pre-alert and lone-worker lists.
    AlertSettings a;
    a.EmergencyAlarm = 2;
    a.IdCodeType = kIdCodeDtmf;
    a.IdCodeIndex = 5;
    a.AlarmTime = 10;
    a.TxTime = 255;
    a.RxTime = 1;
    a.ChannelSelect = 1;
    a.EmergencyChannel = 5;
    a.Cycle = 255;
    a.AutoDetect = 1;
    a.PreAlertTime = 254;
    a.LoneWorkerTime = 255;
    return a;
}

class AlertRules : public test::CoreTest {
protected:
    void SetUp() override {
        // Channels of Ids 12, 1, 5 and PA, in this storage order.
        const int ids[] = {12, 1, 5, 201};
        // The list shows Ids 12, 1 and 5 as "11", "0" and "4", sorted as numbers, and leaves out
        // Id 201 (PA). count_ limits what the lists read, so a test can set it to 0 to see an
        // empty table.
        for (int id : ids) channels_[count_++] = EmptyChannelRecord(id);
        // DTMF memories M1 and M6 hold digits; 5-tone entries 1 and 4 hold codes.
        dtmf_.Codes[0].Length = 3;
        dtmf_.Codes[5].Length = 1;
        // Every 5-tone entry is marked empty first, so only entries 1 and 4 count as in use; the
        // 5-tone list is then "0" and "3".
        for (auto& e : five_.Entries) e.EmptyFlag = 1;
        five_.Entries[1].EmptyFlag = 0;
        five_.Entries[4].EmptyFlag = 0;
    }
    // Every list as the dialog fills it, the ID codes built for the type the
    // list of types shows.
    AlertLists Lists(const AlertSettings& a) const {
        AlertLists l;
        l.Lists[kAlarmType] = AlarmTypeItems();
        l.Lists[kIdCodeType] = IdCodeTypeItems();
        // A type past the end of the three-item type list, such as 3, builds the ID code list as
        // for None, which is empty. A negative type is cast to a huge size, so it takes the same
        // path.
        const bool listed = static_cast<std::size_t>(a.IdCodeType) < l.Lists[kIdCodeType].size();
        const int typeShown = listed ? a.IdCodeType : kIdCodeNone;
        l.Lists[kIdCode] = IdCodeItems(typeShown, dtmf_, five_);
        l.Lists[kAlarmTime] = l.Lists[kTxTime] = l.Lists[kRxTime] = AlertSecondsItems();
        l.Lists[kChannelSelect] = ChannelSelectItems();
        l.Lists[kEmergencyChannel] = EmergencyChannelItems(channels_, count_);
        l.Lists[kCycle] = CycleItems();
        l.LoneWorker[kPreAlertTime] = PreAlertTimeItems();
        l.LoneWorker[kLoneWorkerTime] = LoneWorkerTimeItems();
        return l;
    }
    // What the dialog shows and what OK then stores.
    AlertSettings RoundTrip(const AlertSettings& a) const {
        const AlertLists l = Lists(a);
        return StoreAlert(ShowAlert(a, l), l);
    }

    ChannelTable channels_{};
    int count_ = 0;
    DtmfSettings dtmf_{};
    FiveToneSettings five_{};
};

TEST_F(AlertRules, FixedListsHaveTheirItems) {
    EXPECT_EQ(AlarmTypeItems(), (ListItems{"Local", "Remote", "Local + Remote", "Silent"}));
    EXPECT_EQ(IdCodeTypeItems(), (ListItems{"None", "DTMF", "5Tone"}));
    EXPECT_EQ(ChannelSelectItems(), (ListItems{"Assigned", "Current"}));
    const struct {
        ListItems items;
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {AlertSecondsItems(), 255, "1", "255"},
        {CycleItems(), 256, "Continuous", "255"},
        {PreAlertTimeItems(), 254, "1", "254"},
        {LoneWorkerTimeItems(), 251, "5", "255"},
    };
    // Cycle has one item more than the seconds lists: its item 0 is "Continuous" and items 1 to
    // 255 are the numbers, so item index and value agree. The lone-worker list starts at 5, which
    // gives 251 items.
    for (const auto& c : cases) {
        ASSERT_EQ(c.items.size(), c.count);
        EXPECT_EQ(c.items.front(), c.first);
        EXPECT_EQ(c.items.back(), c.last);
    }
    EXPECT_EQ(CycleItems()[1], "1");
}

TEST_F(AlertRules, IdCodeListsByType) {
    EXPECT_EQ(IdCodeItems(kIdCodeDtmf, dtmf_, five_), (ListItems{"M1", "M6"}));
    EXPECT_EQ(IdCodeItems(kIdCodeFiveTone, dtmf_, five_), (ListItems{"0", "3"}));
    EXPECT_TRUE(IdCodeItems(kIdCodeNone, dtmf_, five_).empty());
    // Any type other than DTMF and 5-tone gives an empty list, -1 included. DTMF lists only
    // memories that hold digits, while 5-tone keeps "0" even with every entry empty.
    EXPECT_TRUE(IdCodeItems(-1, dtmf_, five_).empty());
    EXPECT_TRUE(IdCodeItems(kIdCodeDtmf, DtmfSettings{}, five_).empty());
    FiveToneSettings none;
    for (auto& e : none.Entries) e.EmptyFlag = 1;
    EXPECT_EQ(IdCodeItems(kIdCodeFiveTone, dtmf_, none), ListItems{"0"});

    const struct {
        int type;
        const char* text;
        int index;
    } cases[] = {{kIdCodeDtmf, "M1", 0}, {kIdCodeDtmf, "M16", 15}, {kIdCodeFiveTone, "0", 0},
                 {kIdCodeFiveTone, "99", 99}};
    // Text and index convert both ways: "M16" is DTMF index 15 and "99" is 5-tone index 99. An
    // empty text, or a type of None, gives index 0.
    for (const auto& c : cases) {
        EXPECT_EQ(IdCodeText(c.type, c.index), c.text);
        EXPECT_EQ(IdCodeIndexOfText(c.type, c.text), c.index) << c.text;
    }
    EXPECT_EQ(IdCodeText(kIdCodeNone, 4), "");
    EXPECT_EQ(IdCodeIndexOfText(kIdCodeDtmf, ""), 0);
    EXPECT_EQ(IdCodeIndexOfText(kIdCodeNone, "M4"), 0);
}

TEST_F(AlertRules, EmergencyChannelsAreMemoryChannelsSortedAsNumbers) {
    EXPECT_EQ(EmergencyChannelItems(channels_, count_), (ListItems{"0", "4", "11"}));
    EXPECT_EQ(EmergencyChannelText(5), "4");
    // EmergencyChannelValue inverts the shown text, turning "4" into 5. An empty text gives 0, the
    // value stored when no channel is listed.
    EXPECT_EQ(EmergencyChannelValue("4"), 5);
    EXPECT_EQ(EmergencyChannelValue(""), 0);
    ChannelTable onlyPa{};
    onlyPa[0] = EmptyChannelRecord(201);
    EXPECT_TRUE(EmergencyChannelItems(onlyPa, 1).empty());
}

// Stored values, what the dialog shows for them, and what OK stores.
TEST_F(AlertRules, StoredShownAndStoredAfterOk) {
    struct Case {
        const char* what;
        void (*change)(AlertSettings&);
        int list;               // the list to look at (-1 the lone-worker box)
        const char* shown;      // its text
        void (*expectAfterOk)(AlertSettings&);  // what OK changes in the record
    };
    const Case cases[] = {
        {"valid values stay", [](AlertSettings&) {}, kEmergencyChannel, "4", [](AlertSettings&) {}},
        {"emergency channel none becomes the first channel",
         [](AlertSettings& a) { a.EmergencyChannel = 0; }, kEmergencyChannel, "0",
         [](AlertSettings& a) { a.EmergencyChannel = 1; }},
        {"an emergency channel not in the table", [](AlertSettings& a) { a.EmergencyChannel = 7; },
         kEmergencyChannel, "0", [](AlertSettings& a) { a.EmergencyChannel = 1; }},
        {"DTMF ID code without digits", [](AlertSettings& a) { a.IdCodeIndex = 3; }, kIdCode, "M1",
         [](AlertSettings& a) { a.IdCodeIndex = 0; }},
        {"DTMF ID code M6", [](AlertSettings& a) { a.IdCodeIndex = 5; }, kIdCode, "M6", [](AlertSettings&) {}},
        {"5-tone ID code 3", [](AlertSettings& a) { a.IdCodeType = kIdCodeFiveTone; a.IdCodeIndex = 3; }, kIdCode,
         "3", [](AlertSettings&) {}},
        {"5-tone ID code not in use", [](AlertSettings& a) { a.IdCodeType = kIdCodeFiveTone; a.IdCodeIndex = 7; },
         kIdCode, "0", [](AlertSettings& a) { a.IdCodeIndex = 0; }},
        {"type none stores index 0", [](AlertSettings& a) { a.IdCodeType = kIdCodeNone; a.IdCodeIndex = 9; },
         kIdCode, "", [](AlertSettings& a) { a.IdCodeIndex = 0; }},
        {"alarm time 0 shows 1", [](AlertSettings& a) { a.AlarmTime = 0; }, kAlarmTime, "1",
         [](AlertSettings& a) { a.AlarmTime = 1; }},
        {"alarm type 255 shows the first", [](AlertSettings& a) { a.EmergencyAlarm = 255; }, kAlarmType, "Local",
         [](AlertSettings& a) { a.EmergencyAlarm = 0; }},
        {"ID code type 3 shows none",
         [](AlertSettings& a) { a.IdCodeType = 3; }, kIdCodeType, "None",
         [](AlertSettings& a) { a.IdCodeType = 0; a.IdCodeIndex = 0; }},
        {"channel choice 2 shows the first", [](AlertSettings& a) { a.ChannelSelect = 2; }, kChannelSelect,
         "Assigned", [](AlertSettings& a) { a.ChannelSelect = 0; }},
        {"cycle 0", [](AlertSettings& a) { a.Cycle = 0; }, kCycle, "Continuous", [](AlertSettings&) {}},
        {"auto detect 7 is unticked", [](AlertSettings& a) { a.AutoDetect = 7; }, -1, "0",
         [](AlertSettings& a) { a.AutoDetect = 0; }},
    };
    // Each case starts from the valid record and changes one field. For example, 7 as an emergency
    // channel is absent from the table, so the dialog shows the first item "0" and OK stores that
    // item's value, 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlertSettings stored = ValidAlert();
        c.change(stored);
        const AlertLists l = Lists(stored);
        const AlertView v = ShowAlert(stored, l);
        // For the lone-worker box the auto-detect tick is compared by its number; 7 shows unticked
        // and OK stores 0.
        if (c.list < 0) {
            EXPECT_EQ(std::to_string(v.AutoDetect), c.shown);
        } else {
            const int i = v.Lists[c.list];
            // A selection of -1 means nothing is chosen and compares as the empty text, as for
            // type None, whose ID code list is empty.
            EXPECT_EQ(i < 0 ? std::string() : l.Lists[c.list][static_cast<std::size_t>(i)], c.shown);
        }
        AlertSettings expected = stored;
        c.expectAfterOk(expected);
        // Only the fields the case names may change; every other field must be stored as it was.
        EXPECT_EQ(StoreAlert(v, l), expected);
    }
}

TEST_F(AlertRules, LoneWorkerTimesShowTheEqualItemElseTheFirst) {
    const struct {
        int pre, lone, preShown, loneShown;
    } cases[] = {{0, 3, 1, 5}, {255, 4, 1, 5}, {1, 5, 1, 5}, {254, 255, 254, 255}, {100, 200, 100, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pre);
        AlertSettings a = ValidAlert();
        a.PreAlertTime = static_cast<std::uint8_t>(c.pre);
        a.LoneWorkerTime = static_cast<std::uint8_t>(c.lone);
        const AlertSettings after = RoundTrip(a);
        EXPECT_EQ(after.PreAlertTime, c.preShown);
        EXPECT_EQ(after.LoneWorkerTime, c.loneShown);
    }
}

TEST_F(AlertRules, NoMemoryChannelStoresNone) {
    // Setting count_ after SetUp makes the lists see no channel, even though the table still holds
    // the records.
    count_ = 0;
    AlertSettings a = ValidAlert();
    const AlertLists l = Lists(a);
    const AlertView v = ShowAlert(a, l);
    // With an empty list nothing is selected, and OK stores 0 rather than the Id of a first
    // channel.
    EXPECT_EQ(v.Lists[kEmergencyChannel], -1);
    EXPECT_EQ(StoreAlert(v, l).EmergencyChannel, 0);
}

TEST_F(AlertRules, NoDtmfCodeStoresIndexZero) {
    // The record keeps DTMF type and index 5, but no memory holds digits. The ID code list is
    // therefore empty, nothing is selected and index 0 is stored.
    dtmf_ = DtmfSettings{};
    AlertSettings a = ValidAlert();
    const AlertLists l = Lists(a);
    const AlertView v = ShowAlert(a, l);
    EXPECT_EQ(v.Lists[kIdCode], -1);
    EXPECT_EQ(StoreAlert(v, l).IdCodeIndex, 0);
}

TEST_F(AlertRules, ABlankRadioGivesValuesTheRadioKnows) {
    const std::vector<std::uint8_t> bytes(kPackedSize<AlertSettings>, 0xFF);
    const AlertSettings blank = *UnpackRecord<AlertSettings>(bytes);
    // With every byte 0xFF, a value of 255 has an equal item in the seconds and cycle lists, so
    // those values stay. Alarm type, channel choice and ID code type fall back to 0, and pre-alert
    // 255 becomes 1. Emergency channel 255 is absent from the table, so it becomes 1, the channel
    // shown as "0".
    const AlertSettings after = RoundTrip(blank);
    AlertSettings expected;
    expected.EmergencyAlarm = 0;
    expected.IdCodeType = 0;
    expected.IdCodeIndex = 0;
    expected.AlarmTime = 255;
    expected.TxTime = 255;
    expected.RxTime = 255;
    expected.ChannelSelect = 0;
    expected.EmergencyChannel = 1;  // the first listed channel, "0"
    expected.Cycle = 255;
    expected.AutoDetect = 0;
    expected.PreAlertTime = 1;
    expected.LoneWorkerTime = 255;
    EXPECT_EQ(after, expected);
}

// Alarm type 0 enables only the alarm time list; types 1 to 3 disable it and enable the ID code
// and TX/RX time lists.
TEST(AlertEnabling, AlarmTypeDecidesTheEnabledLists) {
    EXPECT_TRUE(EnablingOfAlarmType(0).AlarmTime);
    EXPECT_FALSE(EnablingOfAlarmType(0).IdAndTxRx);
    for (int t : {1, 2, 3}) {
        EXPECT_FALSE(EnablingOfAlarmType(t).AlarmTime) << t;
        EXPECT_TRUE(EnablingOfAlarmType(t).IdAndTxRx) << t;
    }
}

}  // namespace
}  // namespace k26
