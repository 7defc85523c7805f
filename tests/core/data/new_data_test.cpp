// Defaults, the default VFO, the band text, the embedded-information
// defaults, the refit after a band change and the list look-up with a
// fallback.
#include "core/data/new_data.h"

#include <gtest/gtest.h>

#include "core/channels/channel_refit.h"
#include "core/channels/channel_table.h"
#include "core/data/data_modified.h"
#include "core/data/record_defaults.h"
#include "core/frequency/band_text.h"
#include "core/helpers/combo_text_at_or.h"
#include "core/startup/embedded_defaults.h"
#include "core/texts/fixed_text.h"
#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

// Copies every byte of a fixed-size text, NULs and blanks included, so comparisons see exactly
// what is stored.
std::string Text(const auto& field) { return std::string(field.begin(), field.end()); }

using NewDataTest = DataTest;

// The fields set before SetAllDefaults check what it leaves alone. The two entry names and the
// PTT-ID code length are read back at the end.
TEST_F(NewDataTest, DefaultsLandAtTheirFileOffsets) {
    RadioData d{};
    SetFixedText(d.Settings.TwoTone.Entries[5].Name, "KEPT");
    SetFixedText(d.Settings.FiveTone.Entries[9].Name, "KEPT");
    d.Settings.FiveTone.PttIdBot.Length = 9;
    SetAllDefaults(d);
    // The defaults are checked in the packed file at their byte offsets, not only in the struct.
    const Bytes file = PackRadioData(d);
    // Returns the n bytes that start at offset; for example, at(555, 3) is bytes 555 to 557.
    auto at = [&](std::size_t offset, std::size_t n) {
        return Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset),
                     file.begin() + static_cast<std::ptrdiff_t>(offset + n));
    };
    // The 2-tone header, bytes 576 to 599: decode tones and counts high byte
    // first, the tones A to D low byte first, the four timers.
    EXPECT_EQ(at(576, 24), (Bytes{0x0C, 0x91, 0x24, 0x41, 0, 0x3A, 0x48, 0x14, 0x34, 0, 0, 0,
                                  0x91, 0x0C, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F, 5, 5, 10, 0}));
    // Entry 1 holds a code, entry 2 is empty.
    EXPECT_EQ(at(600, 10), (Bytes{0, 0, 0x3A, 0x48, 0x14, 0x34, 0x0C, 0x91, 0x24, 0x41}));
    EXPECT_EQ(at(617, 10), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(at(555, 3), (Bytes{'0', '0', '0'}));                   // DTMF own ID
    // An empty text defaults to a NUL followed by blanks, not to all NULs. The power-on password
    // below follows the same rule.
    EXPECT_EQ(at(1149, 6), (Bytes{0, ' ', ' ', ' ', ' ', ' '}));     // 5-tone own ID
    EXPECT_EQ(at(6831, 7), (Bytes{'W', 'e', 'l', 'c', 'o', 'm', 'e'}));
    EXPECT_EQ(at(6840, 6), (Bytes{0, ' ', ' ', ' ', ' ', ' '}));     // power-on password
    EXPECT_EQ(at(6846, 14), (Bytes{0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // scan
    EXPECT_EQ(at(6860, 12), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5}));        // alert
    EXPECT_EQ(file[8666], 2);  // 5-tone decode time
    EXPECT_EQ(d.Settings.FiveTone.UserToneTable[15], 9300);
    EXPECT_EQ(d.Settings.FiveTone.FiveToneSeparator, 13);
    EXPECT_EQ(d.Settings.Dtmf.PttIdMode, 3);
    EXPECT_EQ(Text(d.Settings.Dtmf.Codes[15].Code), std::string(24, ' '));
    // This book entry's index equals its position, 127.
    EXPECT_EQ(d.CommBook[127].Index, 127);
    EXPECT_EQ(Text(d.CommBook[127].CallId), std::string("\0    ", 5));
    // What a new data set keeps.
    EXPECT_EQ(TrimAtNull(d.Settings.TwoTone.Entries[5].Name), "KEPT");
    EXPECT_EQ(TrimAtNull(d.Settings.FiveTone.Entries[9].Name), "KEPT");
    // The length of 9 set before the call survives, so the defaults leave the PTT-ID code's length
    // as it was.
    EXPECT_EQ(d.Settings.FiveTone.PttIdBot.Length, 9);
}

// Each case sets the working receive band and reads the nine-digit frequency that
// DefaultVfoChannel stores. For example, 136 to 174 has its centre at 155 MHz, stored as
// "015500000", and 136.5 to 174 gives 155.25, stored as "015525000". Every other field is expected
// to be the same for every band.
TEST_F(NewDataTest, TheDefaultVfoLiesAtTheCentreOfTheReceiveBand) {
    const struct {
        double low, high;
        const char* stored;
    } cases[] = {
        {136, 174, "015500000"},
        {136, 174.5, "015500000"},  // 174.5 rounds to the even 174
        {136, 175.5, "015600000"},  // 175.5 rounds to the even 176
        {400, 470, "043500000"},
        {136.5, 174, "015525000"},
    };
    for (const auto& c : cases) {
        WorkingBand().RxLow = c.low;
        WorkingBand().RxHigh = c.high;
        const ChannelRecord v = DefaultVfoChannel();
        EXPECT_EQ(Text(v.RxFreq), c.stored) << c.low << " " << c.high;
        EXPECT_EQ(v.Id, 203);
        EXPECT_EQ(v.Used, 1);
        EXPECT_EQ(v.ScanSkip, 1);
        EXPECT_EQ(v.TxCtcss, 20);
        EXPECT_EQ(v.RxCtcss, 20);
        EXPECT_EQ(v.Step, 0);
        EXPECT_EQ(Text(v.TxOffset), "000000000");
        EXPECT_EQ(Text(v.PttIdCode), "00000");
        // The name is a NUL followed by six blanks, the empty text form.
        EXPECT_EQ(Text(v.Name), std::string("\0      ", 7));
    }
}

// Each limit is printed with the fewest decimals it needs: 136.5 keeps one decimal, 400.125 keeps
// three, and 174 has none. Default BandLimits gives 136 to 174 for both receive and transmit.
TEST(BandText, ShortestDecimals) {
    EXPECT_EQ(BandText(BandLimits{}), "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
    EXPECT_EQ(BandText(BandLimits{136.5, 174, 400.125, 470.1}),
              "Rx(136.5 - 174 MHz) Tx(400.125 - 470.1 MHz)");
}

// The band is first moved to 400 to 470 in both the record and the working band. This shows that
// SetDefaultBand resets both, sets model code 7 and rebuilds the info text.
TEST_F(NewDataTest, SetDefaultBandBuildsTheBandTexts) {
    Data().Radio.Band = {400, 470, 400, 470};
    WorkingBand() = Data().Radio.Band;
    SetDefaultBand();
    EXPECT_EQ(Data().Radio.ModelCode, 7);
    EXPECT_TRUE(Data().Radio.Band == BandLimits{});
    EXPECT_TRUE(WorkingBand() == BandLimits{});
    EXPECT_EQ(Program().BandInfoText, "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
}

// Only the exact string "NV-3700" gives a product name. A near miss and the empty string both give
// an empty name.
TEST(ProductNameOfModel, OnlyTheOneModel) {
    EXPECT_EQ(ProductNameOfModel("NV-3700"), "K-26");
    EXPECT_EQ(ProductNameOfModel("NV-3701"), "");
    EXPECT_EQ(ProductNameOfModel(""), "");
}

// The std::tm months count from 0 and the years from 1900, so this is 2025-07-04. The serial
// number begins with that date as "20250704".
TEST_F(NewDataTest, EmbeddedInfoDefaults) {
    std::tm day{};
    day.tm_year = 2025 - 1900;
    day.tm_mon = 6;  // July
    day.tm_mday = 4;
    DefaultEmbeddedInfo(day);
    const EmbeddedInfo& e = Data().Embedded;
    EXPECT_EQ(Text(e.SerialNumber), "2025070400000001");
    EXPECT_EQ(Text(e.ManufactureCode), "07-1-E-1");
    EXPECT_EQ(Text(e.UserCode), "001A");
    EXPECT_EQ(e.Version, "V1.00");
    EXPECT_EQ(e.AreaCode, "0595");
    EXPECT_EQ(e.InfoByte, 0);
    // The test does not fix the format of ShortDateText. It only requires the text to be
    // non-empty, and each of the four dates to hold it followed by a NUL.
    const std::string date = ShortDateText(day);
    ASSERT_FALSE(date.empty());
    for (const auto* f : {&e.ProductionDate, &e.MaintenanceDate, &e.StockDate, &e.SellDate}) {
        EXPECT_EQ(TrimAtNull(*f), date);
        EXPECT_EQ((*f)[date.size()], '\0');
    }
    // The dealer code is a NUL and 15 blanks, 16 bytes in all. The maintenance reason is a NUL and
    // 95 blanks.
    EXPECT_EQ(Text(e.DealerCode), std::string(1, '\0') + std::string(15, ' '));
    EXPECT_EQ(Text(e.MaintenanceReason), std::string(1, '\0') + std::string(95, ' '));
}

// ComboTextAtOr gives the item at index when that index is in range, otherwise the item at
// fallback, otherwise an empty string. For example, index 3 of three items falls back to item 0,
// "A-B", while index 7 with fallback 5 gives "". An empty list gives "" too.
TEST(ComboTextAtOr, FallsBackThenGivesNothing) {
    const ListItems items = {"A-B", "A-C", "A-D"};
    const struct {
        int index, fallback;
        const char* result;
    } cases[] = {{1, 0, "A-C"}, {3, 0, "A-B"}, {-1, 2, "A-D"},
                 {7, 5, ""},    {-1, -1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ComboTextAtOr(c.index, items, c.fallback), c.result) << c.index << " " << c.fallback;
    }
    EXPECT_EQ(ComboTextAtOr(0, {}, 0), "");
}

TEST_F(NewDataTest, RefitMovesChannelsIntoTheNewBand) {
    ChannelRecord inside = TestChannel(1, "014500000");
    ChannelRecord above = TestChannel(2, "016000000");
    ChannelRecord shifted = TestChannel(3, "014500000");
    shifted.ShiftDir = 2;
    SetExactText(shifted.TxOffset, "000500000");
    ChannelRecord leaving = TestChannel(4, "014800000");
    leaving.ShiftDir = 2;
    SetExactText(leaving.TxOffset, "003000000");  // transmit 178 MHz
    ChannelRecord empty = EmptyChannelRecord(5);
    SetWorkingChannels({inside, above, shifted, leaving, empty});
    // The receive band becomes 140 to 150 MHz while the transmit band stays 136 to 174 MHz. The
    // refit is measured against these limits.
    Data().Radio.Band = {140, 150, 136, 174};
    RefitChannelsToBand();

    const ChannelTable& c = Data().Channels;
    EXPECT_EQ(Text(c[0].RxFreq), "014500000");
    EXPECT_EQ(c[0].ShiftDir, 0);
    // 160 MHz lies above the 150 MHz receive limit and is moved to 150.
    EXPECT_EQ(Text(c[1].RxFreq), "015000000");
    EXPECT_EQ(Text(c[2].RxFreq), "014500000");
    EXPECT_EQ(c[2].ShiftDir, 2);
    EXPECT_EQ(Text(c[2].TxOffset), "000500000");
    // Receiving on 148 with a 30 MHz offset would transmit on 178, above the 174 limit. The offset
    // is cut to 26 and the shift direction is kept.
    EXPECT_EQ(c[3].ShiftDir, 2);
    EXPECT_EQ(Text(c[3].TxOffset), "002600000");  // transmit held at 174 MHz
    EXPECT_EQ(Text(c[4].RxFreq), "FFFFFFFFF");    // an empty channel stays empty
    // After the refit, the band text and the working band both follow the new limits.
    EXPECT_EQ(Program().BandInfoText, "Rx(140 - 150 MHz) Tx(136 - 174 MHz)");
    EXPECT_TRUE(WorkingBand() == Data().Radio.Band);
    // The fixture's ui records exactly one list display and no message.
    EXPECT_EQ(ui.showListCalls, 1);
    EXPECT_TRUE(ui.messages.empty());  // a refit warns about nothing
}

}  // namespace
}  // namespace k26::test
