/*
 * Checks IsNumeric and ParseNumber, which must agree on every text. A number is an optional sign,
 * digits with at most one point and at least one digit, and optional blanks around it. Exponents,
 * hex, thousands separators, inf, nan, a second point and a blank after the sign are refused.
 */
#include "core/helpers/strict_number.h"

#include <gtest/gtest.h>

#include <string>

namespace k26 {
namespace {

// The value is compared only when numeric is true.
struct NumericCase {
    const char* text;
    bool numeric;
    double value;
};

TEST(StrictNumber, AcceptsPlainDecimalsOnly) {
    const NumericCase cases[] = {
        {"0", true, 0},          {"136.125", true, 136.125}, {" 12 ", true, 12},
        {"-3", true, -3},        {"+4.5", true, 4.5},        {".5", true, 0.5},
        {"7.", true, 7},         {"-.25", true, -0.25},      {"", false, 0},
        {" ", false, 0},         {".", false, 0},            {"-", false, 0},
        {"1e3", false, 0},       {"0x1A", false, 0},         {"1,000", false, 0},
        {"1.2.3", false, 0},     {"12a", false, 0},          {"- 1", false, 0},
        {"&H10", false, 0},      {"1 2", false, 0},          {"inf", false, 0},
        {"nan", false, 0},       {"  8  ", true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        auto v = ParseNumber(c.text);
        EXPECT_EQ(v.has_value(), c.numeric);
        if (v) {
            EXPECT_DOUBLE_EQ(*v, c.value);
        }
    }
}

// Only the blank counts as a blank: a book call ID of TAB 1 2 must not read
// as the number 12 (it would reach the radio as 09 31 32).
TEST(StrictNumber, NoOtherWhiteSpaceCountsAsABlank) {
    // Each whitespace character other than the blank is tried before the digits, after them, on
    // both sides, and between two digits.
    for (const char* space : {"\t", "\n", "\r", "\v", "\f"}) {
        for (const std::string& text : {std::string(space) + "12", "12" + std::string(space),
                                        std::string(space) + "8" + space, "1" + std::string(space) + "2"}) {
            SCOPED_TRACE(testing::PrintToString(text));
            EXPECT_FALSE(IsNumeric(text));
            EXPECT_FALSE(ParseNumber(text).has_value());
        }
    }
    EXPECT_TRUE(IsNumeric(" 12"));
    EXPECT_TRUE(IsNumeric("12 "));
}

}  // namespace
}  // namespace k26
