/*
 * Tests the items of the channel editor's drop-down lists and how list positions or texts map to
 * stored values. It checks fixed list sizes and sample items, the signalling-kind list built from
 * the kinds that are switched on, the extra-display list that skips value 3, and the two-tone and
 * five-tone code lists taken from the entries in use.
 */
#include "core/channels/channel_edit_lists.h"

#include <gtest/gtest.h>

#include "support/channel_test_state.h"
#include "core/texts/lang_text.h"

namespace k26::test {
namespace {

using EditLists = ChannelRulesTest;

TEST_F(EditLists, ItemsStandForTheirStoredValues) {
    EXPECT_EQ(StepListItems().size(), 10u);
    EXPECT_EQ(StepListItems()[5], "12.5K");
    EXPECT_EQ(BandwidthListItems(), (ListItems{"25KHz", "20KHz", "12.5KHz"}));
    EXPECT_EQ(PowerListItems(), (ListItems{GetLangText(1204), GetLangText(1221), GetLangText(1205)}));
    EXPECT_EQ(CtcssListItems().size(), 51u);
    EXPECT_EQ(CtcssListItems()[13], "100.0");
    const ListItems dcs = DcsListItems();
    ASSERT_EQ(dcs.size(), 512u);
    // A DCS item's index, written in octal, is its text: 19 gives 023 and 511 gives 777.
    EXPECT_EQ(dcs[19], "023");
    EXPECT_EQ(dcs[511], "777");
    EXPECT_EQ(DtmfCodeListItems().back(), "M16");
    EXPECT_EQ(BusyLockListItems(), (ListItems{GetLangText(1755), "Repeater", "Busy"}));
    EXPECT_EQ(ShiftListItems(), (ListItems{GetLangText(1210), "-", "+"}));
    EXPECT_EQ(SquelchModeListItems().size(), 5u);
    EXPECT_EQ(SquelchModeListItems()[4], GetLangText(1788));
    EXPECT_FALSE(SquelchModeListItems()[0].empty());
}

TEST_F(EditLists, KindListOffersTheSwitchedOnKindsAndKindsGoByText) {
    // The none text (1206) always comes first. Each true flag adds a kind: the second flag adds
    // 2Tone and the third adds 5Tone.
    EXPECT_EQ(SignalKindListItems({}), (ListItems{GetLangText(1206)}));
    EXPECT_EQ(SignalKindListItems({false, true, true}), (ListItems{GetLangText(1206), "2Tone", "5Tone"}));
    EXPECT_EQ(SignalKindListItems({true, true, true}).size(), 4u);
    EXPECT_EQ(SignalKindOfText("2Tone"), 2);
    EXPECT_EQ(SignalKindOfText("DTMF"), 1);
    EXPECT_EQ(SignalKindOfText(GetLangText(1206)), 0);
    // Unknown or empty text maps to kind 0.
    EXPECT_EQ(SignalKindOfText(""), 0);
}

TEST(ChannelEditLists, ExtraDisplayHasNoItemForThree) {
    // Values 4..10 sit at items 3..9. So value 5 is item 4 and item 4 gives value 5 back, while
    // value 3 and out-of-range values fall to item 0.
    const int items[] = {0, 1, 2, 0, 3, 4, 5, 6, 7, 8, 9};
    for (int v = 0; v <= 10; ++v) EXPECT_EQ(ExtraDisplayItemOfValue(v), items[v]) << v;
    EXPECT_EQ(ExtraDisplayItemOfValue(-1), 0);
    EXPECT_EQ(ExtraDisplayItemOfValue(11), 0);
    const int values[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ExtraDisplayValueOfItem(i), values[i]) << i;
    EXPECT_EQ(ExtraDisplayValueOfItem(-1), 0);
}

TEST(ChannelEditLists, CodeListsHoldTheEntriesInUse) {
    TwoToneSettings two{};
    for (auto& e : two.Entries) e.EmptyFlag = 1;
    two.Entries[1].EmptyFlag = 0;
    two.Entries[2].EmptyFlag = 0;
    two.Entries[8].EmptyFlag = 0;
    // Each listed number is its entry's index minus one, so entries 1, 2 and 8 give 0, 1 and 7.
    // Entries marked empty are left out.
    EXPECT_EQ(TwoToneCodeListItems(two), (ListItems{"0", "1", "7"}));

    FiveToneSettings five{};
    for (auto& e : five.Entries) e.EmptyFlag = 1;
    EXPECT_TRUE(FiveToneCodeListItems(five).empty());
    five.Entries[100].EmptyFlag = 0;
    EXPECT_EQ(FiveToneCodeListItems(five), (ListItems{"99"}));
}

}  // namespace
}  // namespace k26::test
