#include "core/channels/scan_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "core/channels/channel_table.h"
#include "core/state/program_state.h"
#include "support/core_test_fixture.h"

namespace k26 {
namespace {

struct TimeListCase {
    const char* what;
    ListItems items;
    std::size_t count;
    const char* first;
    const char* last;
    int offset;
    int lastValue;
};

TEST(ScanLists, TimeListsHaveTheirCountsAndEndPoints) {
    const TimeListCase cases[] = {
        {"look-back time", LookBackTimeItems(), 46, "0.5", "5.0", kLookBackTimeOffset, 50},
        {"resume delay", ResumeDelayItems(), 50, "0.1", "5.0", kResumeDelayOffset, 50},
        {"wait time", WaitTimeItems(), 254, "50", "6375", kWaitTimeOffset, 255},
    };
    for (const TimeListCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.items.size(), c.count);
        EXPECT_EQ(c.items.front(), c.first);
        EXPECT_EQ(c.items.back(), c.last);
        // The last item stands for the largest stored value.
        EXPECT_EQ(static_cast<int>(c.count) - 1 + c.offset, c.lastValue);
    }
    // Every step is exact: no drift of a floating-point sum.
    EXPECT_EQ(LookBackTimeItems()[5], "1.0");
    EXPECT_EQ(ResumeDelayItems()[28], "2.9");
    EXPECT_EQ(WaitTimeItems()[1], "75");
}

TEST(ScanLists, RevertChoicesOfEachPriorityMode) {
    using V = std::vector<int>;
    EXPECT_EQ(RevertIndexesOffered(0), (V{0, 1, 4, 5}));
    EXPECT_EQ(RevertIndexesOffered(1), (V{0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(RevertIndexesOffered(2), (V{0, 1, 3, 4, 5, 7}));
    EXPECT_EQ(RevertIndexesOffered(3), (V{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(RevertIndexesOffered(-1), V{});
    EXPECT_EQ(RevertIndexesOffered(4), V{});

    const ListItems master = {"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7"};
    EXPECT_EQ(RevertItemsOffered(master, 2), (ListItems{"m0", "m1", "m3", "m4", "m5", "m7"}));
}

using ScanListTexts = test::CoreTest;

TEST_F(ScanListTexts, ItemsAreBuiltFromTheLanguageTexts) {
    EXPECT_EQ(ScanModeItems(), (ListItems{"Off", "On"}));
    EXPECT_EQ(PriorityModeItems(), (ListItems{"Off", "Priority1", "Priority2", "Priority1 + Priority2"}));
    EXPECT_EQ(ScanTypeItems(), (ListItems{"None", "Time Operated", "Carrier Operated", "Search"}));
    EXPECT_EQ(RevertMasterItems(),
              (ListItems{"Selected", "Selected + Talkback", "Priority1", "Priority2", "Last Called", "Last Used",
                         "Priority1 + Talkback", "Priority2 + Talkback"}));
    ASSERT_EQ(RevertMasterItems().size(), static_cast<std::size_t>(kRevertMasterCount));
}

ChannelTable TableOf(std::initializer_list<int> ids) {
    ChannelTable t{};
    std::size_t i = 0;
    for (int id : ids) t[i++] = EmptyChannelRecord(id);  // Used 0: not looked at
    return t;
}

TEST(ScanLists, PriorityChannelListIsMemoryChannelsByNumber) {
    // Stored order 12, 3, 7: sorted as numbers, not as texts ("11" < "2").
    EXPECT_EQ(PriorityChannelItems(TableOf({12, 3, 7}), 3), (ListItems{"2", "6", "11"}));
    // PA, PB and the VFO never appear; a twice-stored Id appears once; a
    // damaged Id below 1 names no channel.
    EXPECT_EQ(PriorityChannelItems(TableOf({201, 200, 203, 1, 202, 1, 0, -4}), 8), (ListItems{"0", "199"}));
    // Only the used slots count, and a damaged count stays inside the table.
    EXPECT_EQ(PriorityChannelItems(TableOf({5, 9}), 1), (ListItems{"4"}));
    EXPECT_EQ(PriorityChannelItems(TableOf({5, 9}), 0), ListItems{});
    EXPECT_EQ(PriorityChannelItems(TableOf({5, 9}), -3), ListItems{});
    EXPECT_EQ(PriorityChannelItems(TableOf({5}), 30000).size(), 1u);
}

TEST(ScanLists, PriorityChannelTextsAndValues) {
    EXPECT_EQ(PriorityChannelText(5), "4");
    EXPECT_EQ(PriorityChannelText(1), "0");
    EXPECT_EQ(PriorityChannelText(0), "-1");  // none: no list holds it
    EXPECT_EQ(PriorityChannelValue("4"), 5);
    EXPECT_EQ(PriorityChannelValue("199"), 200);
    EXPECT_EQ(PriorityChannelValue(""), 0);
    EXPECT_EQ(PriorityChannelValue("x"), 0);
    EXPECT_EQ(PriorityChannelValue("200"), 0);  // 201 is PA, not a memory channel
    EXPECT_EQ(PriorityChannelValue("2147483647"), 0);
}

}  // namespace
}  // namespace k26
