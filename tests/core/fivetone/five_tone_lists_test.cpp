/*
 * Checks the fixed value lists behind the five-tone choice controls. FiveToneListItems gives the
 * item texts, FiveToneListIndex maps a stored value to its item index or -1, and FiveToneListValue
 * maps an index back, so every item must survive a round trip. CorrectedToneLength and
 * CorrectedTime60309 replace some stored values with a default.
 */
#include "core/fivetone/five_tone_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace k26 {
namespace {

// The expected item count, and the texts of the first and last items of one list.
struct ListShape {
    FiveToneList list;
    std::size_t count;
    const char* first;
    const char* last;
};

TEST(FiveToneLists, ItemsOfEachList) {
    // The off text given to FiveToneListItems becomes the first item of lists that have one.
    // Time60309 holds Off for 0 and then 5 to 75, which is 1 + 71 = 72 items. TenMsFromOne starts
    // at value 1 shown as 10, so its 255 items end at 2550.
    const ListShape cases[] = {
        {FiveToneList::ToneLength, 8, "30", "100"},     {FiveToneList::TenMsFromOne, 255, "10", "2550"},
        {FiveToneList::TenthSeconds, 251, "0.0", "25.0"}, {FiveToneList::Time60309, 72, "Off", "75"},
        {FiveToneList::PauseTime, 256, "0", "2550"},    {FiveToneList::PauseCode, 5, "Off", "F"},
        {FiveToneList::DecodeTime, 201, "0", "2000"},   {FiveToneList::FirstCodeDelay, 251, "0", "2500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.list));
        const ListItems items = FiveToneListItems(c.list, "Off");
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
    }
    EXPECT_EQ(FiveToneListItems(FiveToneList::TenthSeconds)[13], "1.3");
    EXPECT_EQ(FiveToneListItems(FiveToneList::Time60309, "Off")[1], "5");
}

// Every stored value maps to the item that shows it, and back.
TEST(FiveToneLists, ValuesAndItemsMatchBothWays) {
    const struct {
        FiveToneList list;
        int value;
        int index;     // -1: no item
        const char* text;  // the item's text
    } cases[] = {
        {FiveToneList::ToneLength, 30, 0, "30"},       {FiveToneList::ToneLength, 100, 7, "100"},
        {FiveToneList::ToneLength, 35, -1, ""},        {FiveToneList::ToneLength, 110, -1, ""},
        {FiveToneList::TenMsFromOne, 1, 0, "10"},      {FiveToneList::TenMsFromOne, 255, 254, "2550"},
        {FiveToneList::TenMsFromOne, 0, -1, ""},       {FiveToneList::TenthSeconds, 0, 0, "0.0"},
        {FiveToneList::TenthSeconds, 250, 250, "25.0"}, {FiveToneList::TenthSeconds, 251, -1, ""},
        {FiveToneList::Time60309, 0, 0, "Off"},        {FiveToneList::Time60309, 5, 1, "5"},
        {FiveToneList::Time60309, 75, 71, "75"},       {FiveToneList::Time60309, 76, -1, ""},
        {FiveToneList::Time60309, 3, -1, ""},          {FiveToneList::PauseTime, 255, 255, "2550"},
        {FiveToneList::PauseCode, 0, 0, "Off"},        {FiveToneList::PauseCode, 11, 1, "B"},
        {FiveToneList::PauseCode, 12, 2, "C"},         {FiveToneList::PauseCode, 15, 4, "F"},
        {FiveToneList::PauseCode, 14, -1, ""},         {FiveToneList::DecodeTime, 200, 200, "2000"},
        {FiveToneList::DecodeTime, 250, -1, ""},       {FiveToneList::FirstCodeDelay, 20, 20, "200"},
        {FiveToneList::FirstCodeDelay, 251, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.list)) + " value " + std::to_string(c.value));
        // Values without an item give -1, for example 35 for the tone length, 0 for TenMsFromOne,
        // 3 for Time60309 and 14 for the pause code, whose items Off, B, C and F stand for 0, 11,
        // 12 and 15.
        EXPECT_EQ(FiveToneListIndex(c.list, c.value), c.index);
        // The item text and the reverse mapping are checked only for values that have an item.
        if (c.index < 0) continue;
        EXPECT_EQ(FiveToneListItems(c.list, "Off")[static_cast<std::size_t>(c.index)], c.text);
        EXPECT_EQ(FiveToneListValue(c.list, c.index), c.value);
    }
}

TEST(FiveToneLists, EveryItemStoresAValueThatShowsItAgain) {
    for (FiveToneList list : {FiveToneList::ToneLength, FiveToneList::TenMsFromOne, FiveToneList::TenthSeconds,
                              FiveToneList::Time60309, FiveToneList::PauseTime, FiveToneList::PauseCode,
                              FiveToneList::DecodeTime, FiveToneList::FirstCodeDelay}) {
        const int n = static_cast<int>(FiveToneListItems(list).size());
        // Each index must map to a value whose index is that same index again, which also rules
        // out two items sharing one value.
        for (int i = 0; i < n; ++i) EXPECT_EQ(FiveToneListIndex(list, FiveToneListValue(list, i)), i);
    }
}

TEST(FiveToneLists, Corrections) {
    // Tone lengths 25, 29 and 101 become 70, while 30, 35 and 100 are kept, though 35 has no list
    // item. Time60309 values 3 and 4 become 0, and 200 is kept though no item shows it.
    EXPECT_EQ(CorrectedToneLength(25), 70);
    EXPECT_EQ(CorrectedToneLength(29), 70);
    EXPECT_EQ(CorrectedToneLength(30), 30);
    EXPECT_EQ(CorrectedToneLength(35), 35);
    EXPECT_EQ(CorrectedToneLength(100), 100);
    EXPECT_EQ(CorrectedToneLength(101), 70);
    EXPECT_EQ(CorrectedTime60309(3), 0);
    EXPECT_EQ(CorrectedTime60309(4), 0);
    EXPECT_EQ(CorrectedTime60309(5), 5);
    EXPECT_EQ(CorrectedTime60309(200), 200);
}

}  // namespace
}  // namespace k26
