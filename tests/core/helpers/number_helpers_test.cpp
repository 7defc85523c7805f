/*
 * Checks the numeric conversion helpers. These are byte clamping, text-to-integer rounding with a
 * fallback, 16-bit conversions that give a default instead of wrapping, two-digit hex, and the
 * default band limits. Each test feeds values at and just past a type's limits through one
 * function.
 */
#include "core/helpers/number_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/frequency/default_band_limit.h"

namespace k26 {
namespace {

// The cases sit on both sides of 0 and 255 and at the 16-bit extremes, so each branch is hit at
// its edge.
TEST(ClampByte, NegativeBecomes255AndAbove255Becomes0) {
    const struct {
        int in;
        int out;
    } cases[] = {{-32768, 255}, {-1, 255}, {0, 0}, {1, 1}, {254, 254}, {255, 255}, {256, 0}, {32767, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ClampByte(c.in), c.out);
    }
}

// A text must be a plain decimal, blanks around it allowed. An exponent or a trailing letter gives
// the fallback. Halves round to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. A result outside
// int32 falls back, as with 2147483647.5. In contrast, -2147483648.5 ties to the even -2147483648,
// which fits.
TEST(ValOrDefault, RoundsNumericTextsAndFallsBackOtherwise) {
    const struct {
        std::string text;
        std::int32_t fallback;
        std::int32_t out;
    } cases[] = {
        {"", -1, -1},
        {"12", -1, 12},
        {"abc", -1, -1},
        {"abc", 7, 7},
        {" 7 ", -1, 7},
        {"2.5", -1, 2},  // ties to even
        {"3.5", -1, 4},
        {"-2.5", 0, -2},
        {"0.49", -1, 0},
        {"12a", -1, -1},
        {"1e3", -1, -1},
        {"2147483647", -1, 2147483647},
        {"2147483647.49", -1, 2147483647},
        {"2147483647.5", -1, -1},  // would round to 2^31
        {"2147483648", -1, -1},
        {"-2147483648", 0, -2147483647 - 1},
        {"-2147483648.5", 0, -2147483647 - 1},  // tie to the even limit
        {"-2147483649", 5, 5},
        {std::string(400, '9'), 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ValOrDefault(c.text, c.fallback), c.out);
    }
}

// These are the same rules at 16 bits. 32767.5 rounds to 32768 and gives the default -9, while
// -32768.5 ties to -32768 and is kept. 65535 is refused rather than read as -1.
TEST(Int16Conversions, GiveTheDefaultInsteadOfWrapping) {
    const struct {
        std::string text;
        std::int16_t out;
    } texts[] = {
        {"32767", 32767},  {"32767.49", 32767}, {"32767.5", -9}, {"32768", -9}, {"-32768", -32768},
        {"-32768.5", -32768}, {"-32769", -9},   {"65535", -9},   {"x", -9},     {"", -9},
        {"0.5", 0},        {"1.5", 2},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Int16OrDefault(c.text, -9), c.out);
    }

    const struct {
        long long in;
        std::int16_t out;
    } wholes[] = {{32767, 32767}, {32768, 4}, {-32768, -32768}, {-32769, 4}, {1LL << 40, 4}, {0, 0}};
    for (const auto& c : wholes) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ToInt16OrDefault(c.in, 4), c.out);
    }

    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in;
        std::int16_t out;
    } reals[] = {{32767.4, 32767}, {32767.5, 4}, {-32768.5, -32768}, {-32768.6, 4},
                 {inf, 4},         {-inf, 4},    {std::nan(""), 4},  {2.5, 2}};
    for (const auto& c : reals) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundToInt16OrDefault(c.in, 4), c.out);
    }
}

TEST(ByteToHex2, GivesTwoUpperCaseDigitsForEveryByte) {
    EXPECT_EQ(ByteToHex2(0), "00");
    EXPECT_EQ(ByteToHex2(10), "0A");
    EXPECT_EQ(ByteToHex2(171), "AB");
    EXPECT_EQ(ByteToHex2(255), "FF");
    // Every byte must give exactly two characters that strtol reads back, in base 16, as the same
    // byte, with no lower-case digit.
    for (int b = 0; b < 256; ++b) {
        const std::string s = ByteToHex2(static_cast<std::uint8_t>(b));
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(std::strtol(s.c_str(), nullptr, 16), b) << s;
        EXPECT_EQ(s.find_first_of("abcdef"), std::string::npos) << s;
    }
}

TEST(DefaultBandLimit, LowLimitsAre100AndHighLimits500) {
    const int expected[] = {100, 500, 100, 500};
    // Only indexes 0..3 have a limit, and any other index gives 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DefaultBandLimit(i), expected[i]) << i;
    EXPECT_EQ(DefaultBandLimit(-1), 0);
    EXPECT_EQ(DefaultBandLimit(4), 0);
}

}  // namespace
}  // namespace k26
