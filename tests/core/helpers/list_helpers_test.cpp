/*
 * Checks the combo-list helpers against small fixed lists. The helpers look up a text, look up an
 * index with a fallback, and append a text only when it is missing. Each table-driven test runs
 * its cases through one helper. In those cases, item 0 stands in for a text or index the list
 * lacks, and an empty list yields an empty text.
 */
#include "core/helpers/list_helpers.h"

#include <gtest/gtest.h>

namespace k26 {
namespace {

// Two of these texts differ only in case, so exact, case-sensitive matching can be told apart from
// case-folding.
const ListItems kThree = {"OFF", "On", "on"};
const ListItems kNone = {};

TEST(ListHelpers, ComboTextMatchingGivesTheEqualItemElseItemZero) {
    const struct {
        const ListItems* items;
        const char* text;
        const char* out;
    } cases[] = {
        {&kThree, "on", "on"},  // exact, case-sensitive
        {&kThree, "On", "On"},
        {&kThree, "ON", "OFF"},  // not in the list: item 0
        {&kThree, "", "OFF"},
        {&kNone, "On", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ComboTextMatching(*c.items, c.text), c.out);
    }
}

TEST(ListHelpers, ComboTextAtGivesItemZeroOutsideTheList) {
    const struct {
        const ListItems* items;
        int index;
        const char* out;
    } cases[] = {
        {&kThree, 0, "OFF"}, {&kThree, 2, "on"}, {&kThree, 3, "OFF"}, {&kThree, 7, "OFF"},
        {&kThree, -1, "OFF"}, {&kNone, 0, ""},   {&kNone, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ComboTextAt(*c.items, c.index), c.out);
    }
}

// "ON" is absent but not empty, so it gives index 0 and not the fallback. Only an empty list or an
// empty text reaches -5.
TEST(ListHelpers, ComboIndexOfFallsBackOnlyForEmptyListOrText) {
    const ListItems dup = {"a", "b", "b"};
    const struct {
        const ListItems* items;
        const char* text;
        int fallback;
        int out;
    } cases[] = {
        {&kThree, "on", -5, 2}, {&kThree, "", -5, -5}, {&kThree, "ON", -5, 0},
        {&kNone, "on", -5, -5}, {&dup, "b", 0, 1},  // the first equal item
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ComboIndexOf(*c.items, c.text, c.fallback), c.out);
    }
}

TEST(ListHelpers, ComboAddIfMissingAppendsOnlyNewTexts) {
    ListItems items;
    // "10" and "2" each come twice and are stored once. The empty text is kept as an item of its
    // own, so the result has four items.
    for (const char* t : {"10", "2", "10", "", "2", "1"}) ComboAddIfMissing(items, t);
    EXPECT_EQ(items, (ListItems{"10", "2", "", "1"}));
}

}  // namespace
}  // namespace k26
