/*
 * Tests the option lists of the DTMF dialog: the item texts, the mapping from a stored value to
 * the item shown (DtmfShownIndex) and back (DtmfStoredValue), and the fallbacks for values out of
 * range. It also checks the accessor that reaches each option's field and the side-tone tick. The
 * cases feed a shown index back into DtmfStoredValue with the old value, which is what OK does
 * with an unedited list. So the pairs prove that in-range and negative values survive.
 */
#include "core/dtmf_twotone/dtmf_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state/program_state.h"
#include "support/core_test_fixture.h"

namespace k26 {
namespace {

using DtmfListTexts = test::CoreTest;

TEST_F(DtmfListTexts, ItemsOfEveryList) {
    using D = DtmfOption;
    // The Group list is the separator list with "Off" in front.
    EXPECT_EQ(DtmfOptionItems(D::AniOn), (ListItems{"Off", "On"}));
    EXPECT_EQ(DtmfOptionItems(D::SendTime), (ListItems{"30ms", "50ms", "100ms", "200ms", "300ms", "500ms"}));
    EXPECT_EQ(DtmfOptionItems(D::PttIdMode), (ListItems{"Off", "BOT", "EOT", "BOT + EOT"}));
    EXPECT_EQ(DtmfOptionItems(D::Separator), (ListItems{"A", "B", "C", "D", "*", "#"}));
    EXPECT_EQ(DtmfOptionItems(D::Group), (ListItems{"Off", "A", "B", "C", "D", "*", "#"}));
    EXPECT_EQ(DtmfOptionItems(D::DecodeResponse), (ListItems{"None", "Alert", "Transpond"}));
    // The memory list names sixteen entries, M1 through M16.
    EXPECT_EQ(DtmfMemoryItems().size(), 16u);
    EXPECT_EQ(DtmfMemoryItems().front(), "M1");
    EXPECT_EQ(DtmfMemoryItems().back(), "M16");
}

struct NumberListCase {
    DtmfOption option;
    std::size_t count;
    const char* first;
    const char* second;
    const char* last;
};

// Some lists are offset from their stored values. The send delays store 1 to 250 and show 10 to
// 2500 from item 0, and the pause list puts "Off" before 5 to 75.
TEST_F(DtmfListTexts, NumberListsHaveTheirCountsAndEndPoints) {
    const NumberListCase cases[] = {
        {DtmfOption::FirstDigitDelay, 251, "0", "10", "2500"},
        {DtmfOption::PreSendDelay, 250, "10", "20", "2500"},
        {DtmfOption::ResetTime, 251, "0.0", "0.1", "25.0"},
        {DtmfOption::PostSendDelay, 250, "10", "20", "2500"},
        {DtmfOption::PauseTime, 72, "Off", "5", "75"},
    };
    for (const NumberListCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        const ListItems items = DtmfOptionItems(c.option);
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items[0], c.first);
        EXPECT_EQ(items[1], c.second);
        EXPECT_EQ(items.back(), c.last);
    }
    // Reset-time items give stored tenths with one decimal, so item 99 reads "9.9" and item 100
    // "10.0".
    EXPECT_EQ(DtmfOptionItems(DtmfOption::ResetTime)[99], "9.9");
    EXPECT_EQ(DtmfOptionItems(DtmfOption::ResetTime)[100], "10.0");
}

// Every stored value in range shows the item that names it, and OK stores it
// back unchanged: the list texts and the index rule agree.
TEST_F(DtmfListTexts, EveryValueInRangeShowsItsOwnItemAndRoundTrips) {
    struct Range {
        DtmfOption option;
        int first;
        int last;
    };
    const Range ranges[] = {
        {DtmfOption::AniOn, 0, 1},          {DtmfOption::SendTime, 0, 5},       {DtmfOption::PttIdMode, 0, 3},
        {DtmfOption::Separator, 10, 15},    {DtmfOption::Group, 10, 15},        {DtmfOption::DecodeResponse, 0, 2},
        {DtmfOption::FirstDigitDelay, 0, 250}, {DtmfOption::PreSendDelay, 1, 250}, {DtmfOption::ResetTime, 0, 250},
        {DtmfOption::PostSendDelay, 1, 250}, {DtmfOption::PauseTime, 5, 75},
    };
    // Every value in a range must map to an index inside the list and back to itself.
    for (const Range& r : ranges) {
        const ListItems items = DtmfOptionItems(r.option);
        for (int v = r.first; v <= r.last; ++v) {
            SCOPED_TRACE(std::to_string(static_cast<int>(r.option)) + " value " + std::to_string(v));
            const int index = DtmfShownIndex(r.option, v);
            ASSERT_GE(index, 0);
            ASSERT_LT(static_cast<std::size_t>(index), items.size());
            // -7 is passed as the old value, so a rejected index would show as -7 instead of v.
            EXPECT_EQ(DtmfStoredValue(r.option, index, -7), v);
        }
    }
    // The texts of a few items against the values they stand for.
    EXPECT_EQ(DtmfOptionItems(DtmfOption::PreSendDelay)[DtmfShownIndex(DtmfOption::PreSendDelay, 37)], "370");
    EXPECT_EQ(DtmfOptionItems(DtmfOption::ResetTime)[DtmfShownIndex(DtmfOption::ResetTime, 137)], "13.7");
    EXPECT_EQ(DtmfOptionItems(DtmfOption::FirstDigitDelay)[DtmfShownIndex(DtmfOption::FirstDigitDelay, 20)], "200");
    EXPECT_EQ(DtmfOptionItems(DtmfOption::PauseTime)[DtmfShownIndex(DtmfOption::PauseTime, 33)], "33");
    EXPECT_EQ(DtmfOptionItems(DtmfOption::Group)[DtmfShownIndex(DtmfOption::Group, 15)], "#");
    EXPECT_EQ(DtmfOptionItems(DtmfOption::Separator)[DtmfShownIndex(DtmfOption::Separator, 14)], "*");
}

struct EdgeCase {
    DtmfOption option;
    int stored;
    int shown;      // item index, -1 none
    int afterOk;    // what OK stores with that item still selected
};

// Values at and beyond the ends of every range: the item shown and what OK
// stores. Opening alone changes nothing (see the controls test).
TEST_F(DtmfListTexts, ValuesOutsideTheRangeShowTheFallbackAndNegativesShowNothing) {
    using D = DtmfOption;
    // A positive value out of range shows a fallback item; for most lists this is item 0, for the
    // separator "*" (stored 14) and for the group "Off". A negative value shows nothing, and OK
    // keeps it, except for the separator, which shows "*" for negatives too. A zero send delay
    // shows item 0 and OK stores 1.
    const EdgeCase cases[] = {
        {D::AniOn, 2, 0, 0},          {D::AniOn, -1, -1, -1},
        {D::SendTime, 6, 0, 0},       {D::SendTime, -2, -1, -2},
        {D::PttIdMode, 4, 0, 0},      {D::PttIdMode, -1, -1, -1},
        {D::Separator, 9, 4, 14},     {D::Separator, 16, 4, 14},  {D::Separator, -3, 4, 14},
        {D::Group, 255, 0, 255},      {D::Group, 9, 0, 255},      {D::Group, 16, 0, 255},
        {D::Group, -1, -1, -1},
        {D::DecodeResponse, 3, 0, 0}, {D::DecodeResponse, -1, -1, -1},
        {D::FirstDigitDelay, 251, 0, 0}, {D::FirstDigitDelay, -1, -1, -1},
        {D::PreSendDelay, 0, 0, 1},   {D::PreSendDelay, 251, 0, 1}, {D::PreSendDelay, 255, 0, 1},
        {D::PreSendDelay, -5, -1, -5},
        {D::ResetTime, 251, 0, 0},    {D::ResetTime, -1, -1, -1},
        {D::PostSendDelay, 0, 0, 1},  {D::PostSendDelay, 251, 0, 1}, {D::PostSendDelay, -1, -1, -1},
        {D::PauseTime, 0, 0, 0},      {D::PauseTime, 3, 0, 0},    {D::PauseTime, 4, 0, 0},
        {D::PauseTime, 76, 0, 0},     {D::PauseTime, 80, 0, 0},   {D::PauseTime, -1, -1, -1},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.option)) + " stored " + std::to_string(c.stored));
        const int index = DtmfShownIndex(c.option, c.stored);
        EXPECT_EQ(index, c.shown);
        // The stored value goes in as the old value, so an index of -1 returns it unchanged.
        EXPECT_EQ(DtmfStoredValue(c.option, index, static_cast<std::int16_t>(c.stored)), c.afterOk);
    }
}

// An index that names no item, below 0 or past the end, keeps the old value.
TEST(DtmfLists, IndexesThatAreNoItemKeepTheStoredValue) {
    EXPECT_EQ(DtmfStoredValue(DtmfOption::AniOn, 2, 1), 1);
    EXPECT_EQ(DtmfStoredValue(DtmfOption::PauseTime, 72, 40), 40);
    EXPECT_EQ(DtmfStoredValue(DtmfOption::Group, 7, 12), 12);
    EXPECT_EQ(DtmfStoredValue(DtmfOption::Group, -1, 12), 12);
    // Item 0 of the lists with an off item.
    EXPECT_EQ(DtmfStoredValue(DtmfOption::Group, 0, 12), kDtmfGroupOff);
    EXPECT_EQ(DtmfStoredValue(DtmfOption::PauseTime, 0, 40), 0);
}

// Each option gets a distinct value in kDtmfOptions order, so an accessor that returned the wrong
// field would show up as a wrong number.
TEST(DtmfLists, OptionFieldsAreTheRecordsOwn) {
    DtmfSettings s{};
    int v = 100;
    for (DtmfOption o : kDtmfOptions) DtmfOptionField(s, o) = static_cast<std::int16_t>(v++);
    EXPECT_EQ(s.AniOn, 100);
    EXPECT_EQ(s.SendTime, 101);
    EXPECT_EQ(s.PttIdMode, 102);
    EXPECT_EQ(s.SeparatorChar, 103);
    EXPECT_EQ(s.GroupChar, 104);
    EXPECT_EQ(s.DecodeResponse, 105);
    EXPECT_EQ(s.FirstDigitDelay, 106);
    EXPECT_EQ(s.PreSendDelay, 107);
    EXPECT_EQ(s.ResetTime, 108);
    EXPECT_EQ(s.PostSendDelay, 109);
    EXPECT_EQ(s.PauseTime, 110);
}

// The box is ticked only for a stored 1. A ticked box stores 1. An unticked box stores 0, unless
// the stored value was negative, in which case it is kept.
TEST(DtmfLists, SideTone) {
    struct Case {
        int stored;
        bool shown;
        bool ticked;  // the box when OK is pressed
        int afterOk;
    };
    const Case cases[] = {
        {0, false, false, 0}, {0, false, true, 1}, {1, true, true, 1},  {1, true, false, 0},
        {2, false, false, 0}, {2, false, true, 1}, {-1, false, false, -1}, {-1, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(DtmfSideToneShown(c.stored), c.shown);
        EXPECT_EQ(DtmfSideToneStored(c.ticked, c.shown, static_cast<std::int16_t>(c.stored)), c.afterOk);
    }
}

}  // namespace
}  // namespace k26
