/*
 * Tests the navigation rules of the 2-tone code grid. Rows run from 1 to 32 and columns from 1 to
 * 3, with tone 1, tone 2 and name.
 */
#include "core/dtmf_twotone/two_tone_grid_rules.h"

#include <gtest/gtest.h>

namespace k26 {
namespace {

// Enter moves one column right. From column 3 it goes to column 1 of the next row, and row 32
// wraps to row 1.
TEST(TwoToneGridRules, EnterMovesRightThenDownAndWraps) {
    struct Case {
        GridCell from;
        GridCell to;
    } cases[] = {
        {{5, 1}, {5, 2}}, {{5, 2}, {5, 3}}, {{5, 3}, {6, 1}}, {{32, 3}, {1, 1}}, {{32, 1}, {32, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextTwoToneCell(c.from), c.to) << c.from.Row << "," << c.from.Col;
    }
    EXPECT_EQ(NextTwoToneRow(1), 2);
    EXPECT_EQ(NextTwoToneRow(31), 32);
    EXPECT_EQ(NextTwoToneRow(32), 1);
}

// Editing tone 2 or the name of a row whose tone 1 is empty opens tone 1 instead. This does not
// happen when that row's tone 1 editor is already open holding a number; {0, 0} means no editor is
// open.
TEST(TwoToneGridRules, ToneTwoAndNameOfARowWithoutToneOneOpenToneOne) {
    struct Case {
        const char* what;
        GridCell cell;
        bool toneOneEmpty;
        GridCell open;
        bool openNumeric;
        bool instead;
    } cases[] = {
        {"tone 2, tone 1 empty", {4, 2}, true, {0, 0}, false, true},
        {"name, tone 1 empty", {4, 3}, true, {9, 1}, true, true},
        {"name, tone 1 filled", {4, 3}, false, {0, 0}, false, false},
        {"tone 1 itself", {4, 1}, true, {0, 0}, false, false},
        {"tone 1 of the row typed", {4, 3}, true, {4, 1}, true, false},
        {"tone 1 of the row holds no number", {4, 3}, true, {4, 1}, false, true},
        {"name editor of the row open", {4, 2}, true, {4, 3}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntersToneOneInstead(c.cell, c.toneOneEmpty, c.open, c.openNumeric), c.instead) << c.what;
    }
}

}  // namespace
}  // namespace k26
