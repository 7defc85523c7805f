/*
 * Checks the rules for info codes, each holding a decode function, a response, digits and a name.
 * InfoFunctionRuleOf gives, per function, how many responses the list offers, which one is
 * preselected, and whether the response and name controls are enabled or the name is emptied.
 * ShowInfoCodeControls and StoreInfoCode apply these rules between a stored code and its controls.
 * CheckInfoKillStunWaken checks the whole set for kill and stun codes without a wake-up and for
 * shared digits.
 */
#include "core/fivetone/five_tone_info_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "support/five_tone_records.h"

namespace k26 {
namespace {

using test::MakeInfoCode;

// Functions 0 and 6 disable and empty the name. Function 0 offers three responses with none
// preselected, function 1 offers two, and functions 2 to 6 disable the response. Values outside
// the table, such as -1 and 9, give three responses, both controls enabled and nothing
// preselected.
TEST(FiveToneInfoCodes, FunctionRuleTable) {
    const struct {
        int function;
        int count;
        int select;
        bool responseEnabled;
        bool nameEnabled;
        bool nameEmptied;
    } cases[] = {
        {0, 3, -1, true, false, true}, {1, 2, 0, true, true, false},  {2, 3, 0, false, true, false},
        {3, 3, 2, false, true, false}, {4, 3, 2, false, true, false}, {5, 3, 2, false, true, false},
        {6, 3, 0, false, false, true}, {-1, 3, -1, true, true, false}, {9, 3, -1, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        const InfoFunctionRule r = InfoFunctionRuleOf(c.function);
        EXPECT_EQ(r.ResponseCount, c.count);
        EXPECT_EQ(r.SelectResponse, c.select);
        EXPECT_EQ(r.ResponseEnabled, c.responseEnabled);
        EXPECT_EQ(r.NameEnabled, c.nameEnabled);
        EXPECT_EQ(r.NameEmptied, c.nameEmptied);
    }
}

TEST(FiveToneInfoCodes, ShowsWhatTheListsOffer) {
    const struct {
        FiveToneCode code;
        InfoCodeControls shown;
    } cases[] = {
        {MakeInfoCode(3, "12345", 2, "KILL"), {3, 2, "12345", "KILL"}},
        {MakeInfoCode(0, "1", 1, "HIDDEN"), {0, 1, "1", ""}},
        {MakeInfoCode(6, "1", 0, "HIDDEN"), {6, 0, "1", ""}},
        {MakeInfoCode(1, "77", 2, "N"), {1, -1, "77", "N"}},  // function 1 offers two responses
        {MakeInfoCode(7, "77", 1, "N"), {-1, 1, "77", "N"}},
        {MakeInfoCode(2, "77", 3, "N"), {2, -1, "77", "N"}},
    };
    // A stored value with no item in its list shows as -1: function 7 has no item, response 2 is
    // past function 1's two responses, and response 3 is past function 2's three. Functions 0 and
    // 6 show an empty name whatever is stored.
    for (const auto& c : cases) {
        const InfoCodeControls s = ShowInfoCodeControls(c.code);
        EXPECT_EQ(s.Function, c.shown.Function);
        EXPECT_EQ(s.Response, c.shown.Response);
        EXPECT_EQ(s.Code, c.shown.Code);
        EXPECT_EQ(s.Name, c.shown.Name);
    }
    // The shown digits are cut to the code's Length, so 123456 at Length 3 shows 123, and at
    // Length 0 shows nothing.
    FiveToneCode shortLength = MakeInfoCode(2, "123456");
    shortLength.Length = 3;
    EXPECT_EQ(ShowInfoCodeControls(shortLength).Code, "123");
    shortLength.Length = 0;
    EXPECT_EQ(ShowInfoCodeControls(shortLength).Code, "");
}

TEST(FiveToneInfoCodes, StoresTheControlsAndKeepsWhatWasNotChanged) {
    FiveToneCode blank;
    FillEmptyText(blank.Code);
    blank.Name = {' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const struct {
        const char* what;
        FiveToneCode before;
        InfoCodeControls controls;
        FiveToneCode after;
    } cases[] = {
        {"all changed", MakeInfoCode(0, "1"), {3, 2, "999", "KILL"}, MakeInfoCode(3, "999", 2, "KILL")},
        {"no function item keeps it", MakeInfoCode(9, "1", 1), {-1, 0, "1", ""}, MakeInfoCode(9, "1", 0)},
        {"no response item keeps it", MakeInfoCode(1, "1", 2), {1, -1, "1", ""}, MakeInfoCode(1, "1", 2)},
        {"unchanged name of function 0 keeps its bytes", MakeInfoCode(0, "1", 0, "NAME"), {0, 0, "1", ""},
         MakeInfoCode(0, "1", 0, "NAME")},
        {"a name emptied by a change of function", MakeInfoCode(3, "1", 2, "NAME"), {0, 2, "1", ""},
         MakeInfoCode(0, "1", 2, "")},
        {"a blank field stays blank", blank, {0, 0, "", ""}, blank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FiveToneCode code = c.before;
        // Storing writes only what the controls change. A -1 selection keeps the stored function
        // or response. A name that the rule empties keeps its stored bytes while the function
        // stays the same, and is cleared when the function changes to one that empties it.
        StoreInfoCode(code, c.controls);
        EXPECT_EQ(code, c.after);
    }
}

// Functions 3, 4 and 5 act here as kill, stun and wake-up. Kill or stun without a wake-up is one
// fault. In these cases a collision is a kill, stun or wake-up code sharing its digits, empty ones
// included, with a code of another function. Equal digits under one function, or between ordinary
// functions, do not collide.
TEST(FiveToneInfoCodes, KillStunWakeCheck) {
    using Codes = std::vector<FiveToneCode>;
    const struct {
        const char* what;
        Codes codes;  // the rest are function 0 with the digits "0".."7" by index
        bool killWithoutWake;
        bool collision;
    } cases[] = {
        {"nothing special", {}, false, false},
        {"kill with wake-up", {MakeInfoCode(3, "111"), MakeInfoCode(5, "222")}, false, false},
        {"stun without wake-up", {MakeInfoCode(4, "111")}, true, false},
        {"wake-up alone", {MakeInfoCode(5, "222")}, false, false},
        {"kill and wake-up with the same digits", {MakeInfoCode(3, "111"), MakeInfoCode(5, "111")}, false, true},
        {"kill and stun with the same digits",
         {MakeInfoCode(3, "111"), MakeInfoCode(4, "111"), MakeInfoCode(5, "2")}, false, true},
        {"two kill codes alike do not collide",
         {MakeInfoCode(3, "111"), MakeInfoCode(3, "111"), MakeInfoCode(5, "2")}, false, false},
        {"kill without digits and function 0 without digits",
         {MakeInfoCode(3, ""), MakeInfoCode(0, ""), MakeInfoCode(5, "2")}, false, true},
        {"both faults", {MakeInfoCode(3, "111"), MakeInfoCode(1, "111")}, true, true},
        {"ordinary codes alike do not count", {MakeInfoCode(1, "5"), MakeInfoCode(2, "5")}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneBasedArray<FiveToneCode, kFiveToneInfoCodeCount> codes;
        // All slots start as function 0 with the digits 11 to 18, which match none of the case
        // digits; the case codes then fill the slots from 1.
        for (int i = 1; i <= 8; ++i) codes[i] = MakeInfoCode(0, std::to_string(i + 10));
        for (std::size_t i = 0; i < c.codes.size(); ++i) codes[static_cast<int>(i) + 1] = c.codes[i];
        const InfoCodeCheck r = CheckInfoKillStunWaken(codes);
        EXPECT_EQ(r.KillWithoutWake, c.killWithoutWake);
        EXPECT_EQ(r.Collision, c.collision);
        EXPECT_EQ(r.Ok(), !c.killWithoutWake && !c.collision);
    }
}

TEST(FiveToneInfoCodes, LengthDecidesTheComparedDigits) {
    OneBasedArray<FiveToneCode, kFiveToneInfoCodeCount> codes;
    for (int i = 1; i <= 8; ++i) codes[i] = MakeInfoCode(0, std::to_string(i + 10));
    codes[1] = MakeInfoCode(3, "123456");
    codes[1].Length = 3;
    codes[2] = MakeInfoCode(5, "123999");
    codes[2].Length = 3;
    // Only the first Length digits are compared: 123456 and 123999 both read 123 at Length 3 and
    // collide, but at Length 4 they differ. A Length of 200 takes the whole field.
    EXPECT_TRUE(CheckInfoKillStunWaken(codes).Collision);
    codes[2].Length = 4;
    EXPECT_FALSE(CheckInfoKillStunWaken(codes).Collision);
    codes[1].Length = 200;  // the whole field
    codes[2] = codes[1];
    codes[2].DecodeFunction = 5;
    EXPECT_TRUE(CheckInfoKillStunWaken(codes).Collision);
}

}  // namespace
}  // namespace k26
