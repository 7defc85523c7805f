/*
 * Tests how the band-limit boxes are handled. The four texts are Rx low, Rx high, Tx low and Tx
 * high, in that order, as the JustBandFre case shows. ChooseBand picks one of the five supported
 * bands for them. FitBandLimitTexts fits the texts into the chosen band, orders each pair,
 * rewrites the boxes with five decimals and returns the stored numbers. The other tests cover
 * fitting without ordering, fitting a single text by its kind, fitting into a given band, and the
 * band table and its text.
 */
#include "core/channels/band_choice.h"

#include <gtest/gtest.h>

namespace k26 {
namespace {

struct BandCase {
    const char* what;
    // The texts as typed, in the order Rx low, Rx high, Tx low, Tx high.
    BandLimitTexts typed;
    int band;
    BandLimitTexts shown;  // the boxes after OK
    // The limits stored after fitting. A text that is outside the band, empty or not a number gets
    // the band edge of its own kind, whatever side it missed on.
    BandLimits stored;
};

// The four texts go in as typed; out come the chosen band, the texts the
// boxes show after OK and the limits stored.
const BandCase kBandCases[] = {
    {"all boxes empty", {"", "", "", ""}, 1,
     {"136.00000", "174.00000", "136.00000", "174.00000"}, {136, 174, 136, 174}},
    {"inside band 1", {"150", "160", "140", "170"}, 1,
     {"150.00000", "160.00000", "140.00000", "170.00000"}, {150, 160, 140, 170}},
    {"bands 2 and 3 tie at four, the lower wins", {"220", "240", "220", "240"}, 2,
     {"220.00000", "240.00000", "220.00000", "240.00000"}, {220, 240, 220, 240}},
    {"band 3 counts four, band 2 two", {"230", "270", "225", "255"}, 3,
     {"230.00000", "270.00000", "225.00000", "255.00000"}, {230, 270, 225, 255}},
    {"band 5, Rx high held at 490", {"400", "500", "400", "480"}, 5,
     {"400.00000", "490.00000", "400.00000", "480.00000"}, {400, 490, 400, 480}},
    {"a high limit below the band becomes the upper limit", {"150", "100", "140", "170"}, 1,
     {"150.00000", "174.00000", "140.00000", "170.00000"}, {150, 174, 140, 170}},
    {"a low limit above the band becomes the lower limit", {"400", "170", "140", "170"}, 1,
     {"136.00000", "170.00000", "140.00000", "170.00000"}, {136, 170, 140, 170}},
    {"a reversed pair is exchanged", {"170", "140", "140", "170"}, 1,
     {"140.00000", "170.00000", "140.00000", "170.00000"}, {140, 170, 140, 170}},
    {"equal limits stay", {"150", "150", "160", "160"}, 1,
     {"150.00000", "150.00000", "160.00000", "160.00000"}, {150, 150, 160, 160}},
    {"texts that are not numbers count for none", {"1.2.3", "160", "140", "17..0"}, 1,
     {"136.00000", "160.00000", "140.00000", "174.00000"}, {136, 160, 140, 174}},
    {"band 3's transmit limits differ from its receive limits", {"216", "280", "216", "280"}, 2,
     {"216.00000", "240.00000", "216.00000", "240.00000"}, {216, 240, 216, 240}},
    {"band edges are inside, decimals are kept", {"350", "390", "350.12345", "389.99999"}, 4,
     {"350.00000", "390.00000", "350.12345", "389.99999"}, {350, 390, 350.12345, 389.99999}},
    {"just past an edge is outside", {"136", "174.00001", "135.99999", "174"}, 1,
     {"136.00000", "174.00000", "136.00000", "174.00000"}, {136, 174, 136, 174}},
    {"a number in no band at all", {"10", "20", "30", "175"}, 1,
     {"136.00000", "174.00000", "136.00000", "174.00000"}, {136, 174, 136, 174}},
};

TEST(BandChoice, ChoosesFitsOrdersAndStores) {
    for (const BandCase& c : kBandCases) {
        SCOPED_TRACE(c.what);
        // This is a copy, because FitBandLimitTexts rewrites it in place and the test then
        // compares it with the expected boxes.
        BandLimitTexts texts = c.typed;
        // The band is the one holding the most of the four texts, and the lower band wins a tie.
        // For 230, 270, 225, 255: band 2 (180..240 on both sides) holds 230 and 225, which makes
        // two. Band 3 (Rx 216..280, Tx 220..260) holds all four, so it wins.
        EXPECT_EQ(ChooseBand(texts[0], texts[1], texts[2], texts[3]), c.band);
        const BandLimits stored = FitBandLimitTexts(texts);
        EXPECT_EQ(texts, c.shown);
        EXPECT_EQ(stored, c.stored);
    }
}

TEST(BandChoice, IsFreFitsIntoTheChosenBandWithoutOrdering) {
    std::string a = "170", b = "140", c = "500", d = "140";
    // Band 1 holds 170, 140 and 140, three of the four texts, and 500 lies outside every band
    // side.
    EXPECT_EQ(IsFre(a, b, c, d), 1);
    // Fitted (500 is above the band: a low box takes the lower limit), but
    // the reversed Rx pair is left to OK.
    EXPECT_EQ(a, "170.00000");
    EXPECT_EQ(b, "140.00000");
    EXPECT_EQ(c, "136.00000");
    EXPECT_EQ(d, "140.00000");
}

TEST(BandChoice, JustSingleFreReplacesByKindOnly) {
    // A text inside the limits comes back with five decimals. An empty, negative, non-numeric or
    // out-of-range text gets the low edge for kLowLimit and the high edge for any other kind.
    EXPECT_EQ(JustSingleFre("150", 136, 174, kLowLimit), "150.00000");
    EXPECT_EQ(JustSingleFre("100", 136, 174, kLowLimit), "136.00000");
    EXPECT_EQ(JustSingleFre("100", 136, 174, kHighLimit), "174.00000");
    EXPECT_EQ(JustSingleFre("200", 136, 174, kLowLimit), "136.00000");
    EXPECT_EQ(JustSingleFre("", 136, 174, 7), "174.00000");  // any kind but 0 is high
    EXPECT_EQ(JustSingleFre("abc", 136, 174, kLowLimit), "136.00000");
    EXPECT_EQ(JustSingleFre("-150", 136, 174, kLowLimit), "136.00000");
}

TEST(BandChoice, JustBandFreUsesEachSidesLimits) {
    std::string a = "210", b = "270", c = "210", d = "270";
    // Band 3 fits each Rx text to Rx 216..280 and each Tx text to Tx 220..260.
    JustBandFre(a, b, c, d, 3);
    EXPECT_EQ(a, "216.00000");  // below Rx 216
    EXPECT_EQ(b, "270.00000");  // inside Rx 216..280
    EXPECT_EQ(c, "220.00000");  // below Tx 220
    EXPECT_EQ(d, "260.00000");  // above Tx 260
    // An unknown band number leaves the texts alone.
    JustBandFre(a, b, c, d, 6);
    EXPECT_EQ(a, "216.00000");
    EXPECT_EQ(d, "260.00000");
}

TEST(BandChoice, TheSupportedBandsAndTheirText) {
    // The bands are numbered 1 to 5, so 0 and 6 find nothing.
    ASSERT_EQ(SupportedBands().size(), 5u);
    EXPECT_FALSE(FindSupportedBand(0));
    EXPECT_FALSE(FindSupportedBand(6));
    ASSERT_TRUE(FindSupportedBand(3));
    EXPECT_EQ(FindSupportedBand(3)->TxLow, 220);
    const std::string dash = "\xEF\xBC\x8D";
    // One line per band: the Rx range, a tab, the Tx range, then CRLF. The `dash` bytes sit
    // between the edges of each range.
    EXPECT_EQ(SupportedBandsText(),
              "RX:136" + dash + "174\tTX:136" + dash + "174\r\n" +  //
                  "RX:180" + dash + "240\tTX:180" + dash + "240\r\n" +  //
                  "RX:216" + dash + "280\tTX:220" + dash + "260\r\n" +  //
                  "RX:350" + dash + "390\tTX:350" + dash + "390\r\n" +  //
                  "RX:400" + dash + "490\tTX:400" + dash + "490\r\n");
    // Always five decimals, so 136.5 gives "136.50000".
    EXPECT_EQ(FormatBandLimit(136), "136.00000");
    EXPECT_EQ(FormatBandLimit(136.5), "136.50000");
}

}  // namespace
}  // namespace k26
