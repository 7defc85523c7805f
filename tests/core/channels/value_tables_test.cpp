/*
 * Checks the channel value tables against fixed counts and against each other: tuning steps held
 * as kHz, 10 Hz units and text, CTCSS tones in tenths of a hertz and their text, DCS codes turned
 * to text and back, and the list items of the channel codes. Each table is indexed by the same
 * position, so these tests catch one table being edited without the others.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "core/channels/value_tables.h"

namespace k26 {
namespace {

// Fixed lengths, so a table that gains or loses an entry fails here before any index check further
// down.
TEST(ValueTablesTest, CountsOfEveryTable) {
    EXPECT_EQ(kStepKHz.size(), 10u);
    EXPECT_EQ(kBandwidthTexts.size(), 3u);
    EXPECT_EQ(kCtcssTenthsHz.size(), 51u);
    EXPECT_EQ(kDcsCodeCount, 512u);
    EXPECT_EQ(kToneTypeTexts.size(), 3u);
    EXPECT_EQ(kPowerLevelTexts.size(), 3u);
    EXPECT_EQ(kSignalKindTexts.size(), 4u);
    EXPECT_EQ(kShiftDirTexts.size(), 3u);
}

TEST(ValueTablesTest, StepTablesAgree) {
    EXPECT_EQ(kStepTexts[0], "2.5K");
    EXPECT_EQ(kStepTexts[3], "8.33K");
    EXPECT_EQ(kStepTexts[9], "50K");
    // Each step index is checked on all three step tables; adding 0.5 before the truncating cast
    // rounds, so 8.33 gives 833 even when 8.33 * 100 lands just below 833 as a double.
    for (std::size_t i = 0; i < kStepCount; ++i) {
        SCOPED_TRACE(i);
        // The 10 Hz units are the kHz value times 100, exactly.
        EXPECT_EQ(kStepTenHz[i], static_cast<std::int32_t>(kStepKHz[i] * 100 + 0.5));
        // The text is the kHz value followed by "K".
        char buf[16];
        // %g drops trailing zeros, so 2.5 prints as "2.5K" and 50 as "50K", the same as the texts
        // checked above.
        std::snprintf(buf, sizeof buf, "%gK", kStepKHz[i]);
        EXPECT_EQ(kStepTexts[i], buf);
    }
}

TEST(ValueTablesTest, CtcssTextsMatchTheTonesAndRise) {
    EXPECT_EQ(kCtcssToneTexts[0], "62.5");
    EXPECT_EQ(kCtcssToneTexts[13], "100.0");
    EXPECT_EQ(kCtcssToneTexts[20], "127.3");
    EXPECT_EQ(kCtcssToneTexts[50], "254.1");
    for (std::size_t i = 0; i < kCtcssToneCount; ++i) {
        SCOPED_TRACE(i);
        const int t = kCtcssTenthsHz[i];
        // The text is built from tenths: 1273 splits into 127 and 3, giving "127.3", and 1000
        // gives "100.0" because t % 10 keeps the zero digit.
        EXPECT_EQ(kCtcssToneTexts[i], std::to_string(t / 10) + "." + std::to_string(t % 10));
        // Strictly rising also rules out two entries with the same tone.
        if (i > 0) {
            EXPECT_GT(kCtcssTenthsHz[i], kCtcssTenthsHz[i - 1]);
        }
    }
}

TEST(ValueTablesTest, DcsCodesAreOctalDigits) {
    struct Case {
        int value;
        const char* text;
    };
    // Each value is written as three zero-padded octal digits: 19 is 2*8+3, giving "023", and 83
    // is 1*64+2*8+3, giving "123".
    const Case cases[] = {{0, "000"}, {7, "007"}, {8, "010"}, {19, "023"},
                          {83, "123"}, {492, "754"}, {511, "777"}};
    for (const Case& c : cases) {
        EXPECT_EQ(DcsCodeText(c.value), c.text);
        EXPECT_EQ(DcsCodeValue(c.text), c.value);
    }
    // Values outside 0 to 511 have no text.
    EXPECT_EQ(DcsCodeText(-1), "");
    EXPECT_EQ(DcsCodeText(512), "");
    // An empty text, the digit 8, a fourth digit, a letter and a leading blank are all refused
    // with -1.
    for (const char* bad : {"", "08", "800", "0123", "12a", " 12"}) {
        EXPECT_EQ(DcsCodeValue(bad), -1) << bad;
    }
    // Every text goes into a set; 512 distinct texts plus the round trip show no two codes share a
    // text.
    std::set<std::string> all;
    for (int v = 0; v < static_cast<int>(kDcsCodeCount); ++v) {
        all.insert(DcsCodeText(v));
        EXPECT_EQ(DcsCodeValue(DcsCodeText(v)), v);
    }
    EXPECT_EQ(all.size(), kDcsCodeCount);
}

TEST(ValueTablesTest, ListTextsOfTheChannelCodes) {
    EXPECT_EQ(kBandwidthTexts[0], "25KHz");
    EXPECT_EQ(kBandwidthTexts[2], "12.5KHz");
    EXPECT_EQ(kToneTypeTexts[kToneNone].TextId, 1206);
    EXPECT_EQ(kToneTypeTexts[kToneCtcss].Literal, "CTCSS");
    EXPECT_EQ(kToneTypeTexts[kToneDcs].Literal, "DCS");
    EXPECT_EQ(kPowerLevelTexts[0].TextId, 1204);
    EXPECT_EQ(kPowerLevelTexts[1].TextId, 1221);
    EXPECT_EQ(kPowerLevelTexts[2].TextId, 1205);
    EXPECT_EQ(kSignalKindTexts[kSignalNone].TextId, 1206);
    EXPECT_EQ(kSignalKindTexts[kSignalDtmf].Literal, "DTMF");
    EXPECT_EQ(kSignalKindTexts[kSignalTwoTone].Literal, "2Tone");
    EXPECT_EQ(kSignalKindTexts[kSignalFiveTone].Literal, "5Tone");
    EXPECT_EQ(kShiftDirTexts[kShiftMinus].Literal, "-");
    EXPECT_EQ(kShiftDirTexts[kShiftPlus].Literal, "+");
    // Every item is either a language text or a literal, never both.
    for (const auto* table : {kToneTypeTexts.data(), kShiftDirTexts.data()}) {
        // Comparing the two bools with EXPECT_NE requires that exactly one is true: either a
        // nonzero TextId or a non-empty Literal.
        for (int i = 0; i < 3; ++i) EXPECT_NE(table[i].TextId == 0, table[i].Literal.empty());
    }
}

}  // namespace
}  // namespace k26
