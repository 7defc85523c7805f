/*
 * Checks how a ListValue rule turns a stored number into the index of the item to show (ShownItem)
 * and a selected index back into a stored number (StoredValue). A rule maps by index plus Offset,
 * by its own Item and ItemValue functions, or by Text and Value functions matched against the item
 * texts. NoItemShowsFirst and Fallback decide what shows when a value has no item. Items builds
 * lists of a given length so that range edges can be tested.
 */
#include "core/helpers/list_value.h"

#include <gtest/gtest.h>

#include <string>

namespace k26 {
namespace {

ListItems Items(int count) {
    ListItems items;
    for (int i = 0; i < count; ++i) items.push_back("item " + std::to_string(i));
    return items;
}

TEST(ListValue, StoredValueSelectsItsItemOrNothing) {
    // With NoItemShowsFirst false, any value outside 0..count-1 selects nothing (-1), and so does
    // every value on an empty list.
    const ListValue rule{.NoItemShowsFirst = false};
    const struct {
        int value, count, index;
    } cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, -1}, {-1, 3, -1}, {255, 2, -1}, {-32768, 21, -1}, {0, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ShownItem(rule, c.value, Items(c.count)), c.index) << c.value << "/" << c.count;
}

TEST(ListValue, ByIndexWithAnOffsetShowsItemZeroForAValueWithoutItem) {
    // With Offset 5 and 46 items, value 50 is index 45, the last item. Values 51, 4, 0 and -1 have
    // no item and show item 0 under the default rule. An empty list still gives -1.
    const ListValue rule{.Offset = 5};
    const struct {
        int value, count, index;
    } cases[] = {{5, 46, 0}, {50, 46, 45}, {51, 46, 0}, {4, 46, 0}, {0, 46, 0}, {-1, 46, 0}, {5, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ShownItem(rule, c.value, Items(c.count)), c.index) << c.value << "/" << c.count;
    // Stored: index + offset; nothing selected stores item 0's value.
    EXPECT_EQ(StoredValue(rule, 0, "item 0"), 5);
    EXPECT_EQ(StoredValue(rule, 45, "item 45"), 50);
    EXPECT_EQ(StoredValue(rule, -1, ""), 5);
}

TEST(ListValue, ByARuleOfItsOwnMapsValuesToItemsAndItemsToValues) {
    // Tone lengths 30..100 in tens.
    const ListValue rule{.Item = [](int v) { return v % 10 == 0 ? v / 10 - 3 : -1; },
                         .ItemValue = [](int i) { return 30 + 10 * i; },
                         .NoItemShowsFirst = false};
    // Item maps 70 to 70/10-3 = 4. It maps 35 to -1 because 35 is not a multiple of ten. Value 110
    // maps to 8, past the 8 items, and 20 maps to -1 below the first item. ItemValue inverts this,
    // so index 4 stores 30+10*4 = 70.
    const struct {
        int value, index;
    } cases[] = {{30, 0}, {100, 7}, {70, 4}, {35, -1}, {110, -1}, {20, -1}, {-30, -1}};
    for (const auto& c : cases) EXPECT_EQ(ShownItem(rule, c.value, Items(8)), c.index) << c.value;
    // A list of 4 items has indexes 0..3, so index 4 from value 70 is out of range.
    EXPECT_EQ(ShownItem(rule, 70, Items(4)), -1);  // an item the list lacks
    EXPECT_EQ(StoredValue(rule, 4, "item 4"), 70);
    EXPECT_EQ(StoredValue(rule, -1, ""), 30);  // nothing selected: item 0's value
    ListValue first = rule;
    first.NoItemShowsFirst = true;
    EXPECT_EQ(ShownItem(first, 35, Items(8)), 0);
    EXPECT_EQ(ShownItem(first, 35, ListItems{}), -1);
}

// Text turns the value into the item text to look for, and Value turns a selected text back into
// the number to store.
TEST(ListValue, ByTextFindsTheEqualItemAndStoresWhatItsTextSays) {
    const ListValue rule{.NoItemShowsFirst = false,
                         .Text = [](int v) { return std::to_string(v - 1); },
                         .Value = [](const std::string& t) { return t.empty() ? 0 : std::stoi(t) + 1; }};
    const ListItems items{"2", "6", "11", "6"};
    // Text(7) is "6", found at index 1 before the second "6" at index 3.
    EXPECT_EQ(ShownItem(rule, 7, items), 1);  // the first equal item
    EXPECT_EQ(ShownItem(rule, 12, items), 2);
    EXPECT_EQ(ShownItem(rule, 0, items), -1);  // "-1": no such item
    EXPECT_EQ(ShownItem(rule, 5, ListItems{}), -1);
    // Value("11") is stoi("11")+1 = 12. The empty text of no selection stores 0 through the rule's
    // own empty case.
    EXPECT_EQ(StoredValue(rule, 2, "11"), 12);
    EXPECT_EQ(StoredValue(rule, -1, ""), 0);
    ListValue first = rule;
    first.NoItemShowsFirst = true;
    EXPECT_EQ(ShownItem(first, 0, items), 0);
    EXPECT_EQ(ShownItem(first, 0, ListItems{}), -1);
}

TEST(ListValue, AFallbackItemStandsForValuesWithoutOne) {
    // With Offset 5, Fallback 5 and 96 items, the values 4, 101 and 0 have no item and show index
    // 5. With 3 items index 5 is missing, so item 0 shows instead. An empty list gives -1.
    const ListValue rule{.Offset = 5, .Fallback = 5};
    const struct {
        int value, count, index;
    } cases[] = {{5, 96, 0}, {100, 96, 95}, {4, 96, 5}, {101, 96, 5}, {0, 96, 5}, {4, 3, 0}, {4, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ShownItem(rule, c.value, Items(c.count)), c.index) << c.value << "/" << c.count;
    // Not without the usual rule.
    EXPECT_EQ(ShownItem(ListValue{.NoItemShowsFirst = false, .Fallback = 5}, 200, Items(96)), -1);
}

}  // namespace
}  // namespace k26
