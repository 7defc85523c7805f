/*
 * Tests how a channel's Rx and Tx box texts become stored fields. FitChannelFrequencies fits them
 * into the band limits set by SetBand. It yields a nine-digit Rx frequency, a shift direction and
 * a nine-digit offset, and shows an exclamation warning (text 2001) for each side it had to move.
 * Other tests cover the box texts it returns, how the Rx box is classified, PTT-ID padding, and
 * rebuilding the Tx box from Rx, offset and shift.
 */
#include "core/channels/channel_store_rules.h"

#include <gtest/gtest.h>

#include "support/channel_test_state.h"
#include "core/texts/lang_text.h"

namespace k26::test {
namespace {

using StoreRules = ChannelRulesTest;

// (band, Rx box, Tx box) to the stored Rx, direction, offset and the number
// of band warnings (text 2001) the user sees.
struct StoreCase {
    const char* name;
    double rxLow, rxHigh, txLow, txHigh;
    const char* rx;
    const char* tx;
    // The five-decimal frequency without its point, left-padded to nine digits: 145 MHz is stored
    // as 014500000.
    const char* rxFreq;
    // 0 when Tx equals Rx, 1 when Tx is below it and 2 when above.
    int shift;
    // The distance between Tx and Rx, in the same format: Rx 145 and Tx 140 give 000500000.
    const char* txOffset;
    int warnings;
};

// In "rx above band", 500 becomes 174 with one warning. Tx 150 then lies 24 below, so shift is 1
// and the offset is 002400000. In "tx not a number", Tx falls to the Tx low edge 136, which is 9
// below Rx 145.
const StoreCase kStoreCases[] = {
    {"tx equal", 136, 174, 136, 174, "145.00000", "145.00000", "014500000", 0, "000000000", 0},
    {"tx below", 136, 174, 136, 174, "145", "140", "014500000", 1, "000500000", 0},
    {"tx above", 136, 174, 136, 174, "145", "150.00000", "014500000", 2, "000500000", 0},
    {"rx above band", 136, 174, 136, 174, "500", "150", "017400000", 1, "002400000", 1},
    {"rx below band", 136, 174, 136, 174, "100", "136", "013600000", 0, "000000000", 1},
    // An empty Tx box makes a simplex channel: Tx is Rx, nothing to warn of.
    {"empty tx is simplex", 136, 174, 136, 174, "145", "", "014500000", 0, "000000000", 0},
    {"blank tx is simplex", 136, 174, 136, 174, "145.5", "   ", "014550000", 0, "000000000", 0},
    {"empty tx with rx fitted into its band", 136, 174, 136, 174, "500", "", "017400000", 0, "000000000", 1},
    {"tx not a number", 136, 174, 136, 174, "145", "abc", "014500000", 1, "000900000", 1},
    {"tx above its band", 136, 174, 136, 150, "145", "160", "014500000", 2, "000500000", 1},
    {"both out of band", 136, 174, 136, 150, "180", "190", "017400000", 1, "002400000", 2},
    // Simplex on an Rx outside the Tx band: Tx moves to that band's edge,
    // with its warning.
    {"empty tx, rx beyond the tx band", 136, 174, 136, 150, "160", "", "016000000", 1, "001000000", 1},
    {"rx off raster snaps down", 136, 174, 136, 174, "145.00300", "145.00300", "014500250", 0,
     "000000000", 0},
    {"8.33 kHz point stays", 136, 174, 136, 174, "136.00833", "136.00833", "013600833", 0,
     "000000000", 0},
    {"third 8.33 point moves up", 136, 174, 136, 174, "136.02499", "136.02000", "013602500", 1,
     "000000500", 0},
    {"decimals beyond the fifth", 136, 174, 136, 174, "145.1234567", "145.12345", "014512250", 0,
     "000000000", 0},
    {"rx exactly on the high edge", 136, 174, 136, 174, "174.00000", "174", "017400000", 0,
     "000000000", 0},
    {"edges off the MHz grid", 136.0125, 173.9875, 136.0125, 173.9875, "173.98750", "136.01250",
     "017398750", 1, "003797500", 0},
    {"low edge exactly", 136.0125, 173.9875, 136.0125, 173.9875, "136.0125", "136.01250",
     "013601250", 0, "000000000", 0},
};

TEST_F(StoreRules, FitsFrequenciesAndDerivesShiftAndOffset) {
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(c.name);
        // The band is set first because fitting reads these limits, and messages are cleared so
        // that only this case's warnings are counted.
        SetBand(c.rxLow, c.rxHigh, c.txLow, c.txHigh);
        ui.messages.clear();
        const FrequencyStore f = FitChannelFrequencies(c.rx, c.tx);
        EXPECT_EQ(Text(f.RxFreq), c.rxFreq);
        EXPECT_EQ(f.ShiftDir, c.shift);
        EXPECT_EQ(Text(f.TxOffset), c.txOffset);
        EXPECT_EQ(static_cast<int>(ui.messages.size()), c.warnings);
        for (const auto& m : ui.messages) {
            EXPECT_EQ(m.text, GetLangText(2001));
            EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        }
    }
}

TEST_F(StoreRules, FittedRxReplacesTheBoxAndTheOffsetBoxGetsTheDistance) {
    // Rx 500 is fitted to 174, and the offset box shows 174 − 140.5 = 33.5. An empty Tx gives an
    // offset box of zero.
    const FrequencyStore f = FitChannelFrequencies("500", "140.5");
    EXPECT_EQ(f.RxBoxText, "174.00000");
    EXPECT_EQ(f.OffsetBoxText, "33.50000");
    const FrequencyStore g = FitChannelFrequencies("99", "");
    EXPECT_EQ(g.RxBoxText, "136.00000");
    EXPECT_EQ(g.OffsetBoxText, "0.00000");
}

TEST(ChannelStoreRules, ClassifiesTheRxBox) {
    // An empty box, a lone dot and a doubled dot are told apart. A single dot at either end still
    // counts as a number.
    EXPECT_EQ(ClassifyRxEntry(""), RxEntry::Empty);
    EXPECT_EQ(ClassifyRxEntry("."), RxEntry::NotANumber);
    EXPECT_EQ(ClassifyRxEntry("1..2"), RxEntry::NotANumber);
    EXPECT_EQ(ClassifyRxEntry("145."), RxEntry::Number);
    EXPECT_EQ(ClassifyRxEntry(".5"), RxEntry::Number);
}

TEST(ChannelStoreRules, PadsThePttIdCodeOnTheRight) {
    // Zeros are added on the right up to five characters.
    EXPECT_EQ(PadPttIdCode(""), "00000");
    EXPECT_EQ(PadPttIdCode("7"), "70000");
    EXPECT_EQ(PadPttIdCode("12345"), "12345");
}

TEST(ChannelStoreRules, TxBoxFollowsShiftDirection) {
    struct {
        const char* rx;
        const char* offset;
        int shift;
        const char* tx;
    } cases[] = {
        {"145.50000", "5.00000", 1, "140.50000"}, {"145.50000", "5.00000", 2, "150.50000"},
        {"145.50000", "5.00000", 0, "145.50000"}, {"099.52500", "0.60000", 1, "98.92500"},
        {"099.52500", "", 2, "99.52500"},         {"", "5.00000", 2, ""},
        {"000.50000", "0.00000", 0, ".50000"},    {"001.00000", "1.50000", 1, "-.50000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rx) + " " + c.offset);
        // Shift 1 subtracts the offset, shift 2 adds it and shift 0 keeps Rx. Leading zeros are
        // dropped, so 099.525 − 0.6 shows as 98.92500 and 1.0 − 1.5 as "-.50000". An empty offset
        // counts as zero, and an empty Rx gives an empty box.
        EXPECT_EQ(TxBoxText(c.rx, c.offset, c.shift), c.tx);
    }
}

}  // namespace
}  // namespace k26::test
