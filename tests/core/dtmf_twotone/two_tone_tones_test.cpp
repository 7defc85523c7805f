#include "core/dtmf_twotone/two_tone_tones.h"

#include <gtest/gtest.h>

#include <string>

namespace k26 {
namespace {

struct TextCase {
    const char* typed;
    const char* boxLeaves;  // when the focus leaves the tone box
    const char* stores;     // what storing the settings reads it as
};

TEST(TwoToneTones, TypedTonesBecomeTheirClampedTexts) {
    const TextCase cases[] = {
        {"285", "288", "285"},          // between the two lower limits
        {"4000", "3116", "3116"},
        {"", "288", "2000"},            // empty: 0 for the box, not a number for the store
        {".", "2000", "2000"},          // not a number: the box shows what the store takes
        {"1..2", "2000", "2000"},
        {"288", "288", "288"},
        {"287.99", "288", "287.99"},
        {"279.9", "288", "280"},
        {"280", "288", "280"},
        {"3116", "3116", "3116"},
        {"3116.01", "3116", "3116"},
        {"0500.50", "500.5", "500.5"},  // shortest decimal text
        {"500.0", "500", "500"},
        {"321.7", "321.7", "321.7"},
        {"1000.", "1000", "1000"},
        {".5", "288", "280"},
        {"-400", "288", "280"},
        {"99999999999999", "3116", "3116"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        EXPECT_EQ(ToneBoxLeaveText(c.typed), c.boxLeaves);
        EXPECT_EQ(ToneStoreText(c.typed), c.stores);
    }
}

TEST(TwoToneTones, TypedTonesToStoredTenths) {
    struct Case {
        const char* typed;
        int tenths;  // of the text the box is left with
    } cases[] = {
        {"285", 2880}, {"4000", 31160}, {"", 2880}, {"321.7", 3217}, {"1000", 10000},
        // Half-way cases go to the even neighbour, read as exact decimals.
        {"321.65", 3216}, {"321.75", 3218}, {"321.25", 3212}, {"321.35", 3214},
        {"321.651", 3217}, {"321.649", 3216}, {"2043.85", 20438}, {"2043.95", 20440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<std::uint16_t> tenths = ToneTenths(ToneBoxLeaveText(c.typed));
        ASSERT_TRUE(tenths.has_value());
        EXPECT_EQ(*tenths, c.tenths);
    }
    EXPECT_FALSE(ToneTenths(".").has_value());
    EXPECT_FALSE(ToneTenths("").has_value());
    EXPECT_FALSE(ToneTenths("-5").has_value());
}

TEST(TwoToneTones, CountsOfTheLimitsAndTheDefaults) {
    struct Case {
        const char* tone;
        int divisor;
        int count;
    } cases[] = {
        {"321.7", kDecodeCountDivisor, 14920}, {"928.1", kDecodeCountDivisor, 5171},
        {"280", kDecodeCountDivisor, 17142},   {"3116", kDecodeCountDivisor, 1540},
        {"1000", kEntryCountDivisor, 600},     {"288", kEntryCountDivisor, 2083},
        {"3116", kEntryCountDivisor, 192},     {"321.75", kEntryCountDivisor, 1864},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tone) + " / " + std::to_string(c.divisor));
        EXPECT_EQ(ToneCount(c.tone, c.divisor), std::optional<std::uint16_t>(c.count));
    }
    EXPECT_FALSE(ToneCount("0", kDecodeCountDivisor).has_value());
    EXPECT_FALSE(ToneCount("x", kDecodeCountDivisor).has_value());
    // 1 Hz would need 4800000: more than two bytes hold.
    EXPECT_FALSE(ToneCount("1", kDecodeCountDivisor).has_value());
}

TEST(TwoToneTones, CountsAreTheIntegerPartOverTheWholeRange) {
    // Every tenth of the range, by integer arithmetic on the tenths:
    // 9600000 / (d x t / 10) = 96000000 / (d x t).
    for (int t = kToneStoreMinHz * 10; t <= kToneMaxHz * 10; ++t) {
        const std::string text = TenthsText(t);
        for (int divisor : {kDecodeCountDivisor, kEntryCountDivisor}) {
            const auto expected = static_cast<std::uint16_t>(kToneCountClock * 10 / (divisor * t));
            ASSERT_EQ(ToneCount(text, divisor), std::optional<std::uint16_t>(expected)) << text;
        }
        ASSERT_EQ(ToneTenths(text), std::optional<std::uint16_t>(t)) << text;
    }
}

TEST(TwoToneTones, TenthsTextHasOneDecimalAndADigitBeforeThePoint) {
    struct Case {
        int tenths;
        const char* text;
    } cases[] = {{3217, "321.7"}, {5, "0.5"}, {0, "0.0"}, {10000, "1000.0"}, {65535, "6553.5"}};
    for (const Case& c : cases) EXPECT_EQ(TenthsText(c.tenths), c.text);
}

}  // namespace
}  // namespace k26
