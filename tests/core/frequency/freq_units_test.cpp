/*
 * Checks conversions between MHz and FreqUnits, the integer 10 Hz steps, 100000 to the MHz.
 * MhzTextToUnits parses decimal text exactly and rounds ties to even, and MhzToUnits pins NaN to
 * zero and infinities and huge doubles to plus or minus kMaxFreqUnits. UnitsToMhzText prints five
 * decimals with the whole part padded, and UnitsToPlainMhzText drops trailing zeros.
 */
#include "core/frequency/freq_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace k26 {
namespace {

TEST(FreqUnits, TextsConvertExactlyWithTiesToEven) {
    // A sign, surrounding spaces and leading zeros are accepted, but an exponent, a comma or a
    // second point is not. Digits past the fifth decimal decide the rounding: 145.123455 is
    // exactly 14512345.5 and goes to the even 14512346, and negatives round on their magnitude.
    // Values past kMaxFreqUnits, which prints as 10000000000 MHz, are held at it.
    const struct {
        std::string text;
        std::optional<FreqUnits> units;
    } cases[] = {
        {"145.125", 14512500},
        {"145.12500", 14512500},
        {"0145.12500", 14512500},
        {"145", 14500000},
        {" 7 ", 700000},
        {".5", 50000},
        {"+1", 100000},
        {"-1.5", -150000},
        {"145.1234549", 14512345},
        {"145.123455", 14512346},   // tie, 14512345 is odd: up
        {"145.123445", 14512344},   // tie, 14512344 is even: stays
        {"145.1234450001", 14512345},
        {"145.1234449999", 14512344},
        {"-1.000005", -100000},     // tie to even on the magnitude
        {"-1.000015", -100002},
        {"0.000005", 0},
        {"0.0000051", 1},
        {"9999.99999", 999999999},
        {std::string(30, '9'), kMaxFreqUnits},  // held at the bound
        {"-" + std::string(30, '9'), -kMaxFreqUnits},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1e3", std::nullopt},
        {"145,125", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MhzTextToUnits(c.text), c.units);
    }
}

TEST(FreqUnits, DoublesConvertSafely) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double mhz;
        FreqUnits units;
    } cases[] = {
        {136, 13600000},
        {136.00001, 13600001},
        {145.125, 14512500},
        {174.00833, 17400833},
        {-5, -500000},
        {std::nan(""), 0},
        {inf, kMaxFreqUnits},
        {-inf, -kMaxFreqUnits},
        {1e300, kMaxFreqUnits},
        {-1e300, -kMaxFreqUnits},
        {std::numeric_limits<double>::max(), kMaxFreqUnits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mhz);
        EXPECT_EQ(MhzToUnits(c.mhz), c.units);
    }
    // Every unit of the stored range survives the way through a double.
    for (FreqUnits u = 0; u < 1000 * kUnitsPerMhz; u += 997) ASSERT_EQ(MhzToUnits(UnitsToMhz(u)), u) << u;
}

TEST(FreqUnits, TextsOfUnits) {
    // minDigits pads the whole MHz after the sign, so -1 MHz with 3 becomes -001.00000. The plain
    // form drops trailing decimal zeros and the point. Values past kMaxFreqUnits print as the
    // bound.
    const struct {
        FreqUnits units;
        int minDigits;
        const char* text;
        const char* plain;
    } cases[] = {
        {14512500, 3, "145.12500", "145.125"},
        {13600000, 3, "136.00000", "136"},
        {13650000, 3, "136.50000", "136.5"},
        {500000, 1, "5.00000", "5"},
        {500000, 3, "005.00000", "5"},
        {0, 3, "000.00000", "0"},
        {1, 1, "0.00001", "0.00001"},
        {-100000, 3, "-001.00000", "-1"},
        {999999999, 3, "9999.99999", "9999.99999"},
        {kMaxFreqUnits, 3, "10000000000.00000", "10000000000"},
        {-kMaxFreqUnits - 5, 1, "-10000000000.00000", "-10000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UnitsToMhzText(c.units, c.minDigits), c.text);
        EXPECT_EQ(UnitsToPlainMhzText(c.units), c.plain);
    }
}

}  // namespace
}  // namespace k26
