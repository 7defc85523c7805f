/*
 * Exercises the Frequency converter pair on a private image. SetCommDataByFrequency writes through
 * an AreaWriter limited to the Frequency owner, and GetCommDataByFrequency reads back into a
 * zeroed DataState. Band limits are four BCD bytes each from 0x0200, ordinary id n has a 32-byte
 * slot at 0x2000 + 0x20 * (n - 1), and PA, PB and the VFO have slots below 0x0300. Presence and
 * scan bitmaps at 0x0100 and 0x0120 mark a channel by a cleared bit, and PTT-ID codes take five
 * bytes per id from 0x0600. An out-of-range field makes the write throw.
 */
#include "link/image_frequency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/state/program_state.h"
#include "core/frequency/working_band.h"
#include "support/image_data_sets.h"
#include "link/image_control.h"

namespace k26 {
namespace {

using test::SampleChannel;
using test::Text;

// Copies n bytes starting at address; the caller keeps address + n within the image.
std::vector<std::uint8_t> BytesAt(const RadioImage& image, std::size_t address, std::size_t n) {
    return {image.Bytes.begin() + static_cast<long>(address), image.Bytes.begin() + static_cast<long>(address + n)};
}

// The string keeps the field's full size, NULs included, so comparisons also see the padding.
std::string Str(const auto& field) { return std::string(field.data(), field.size()); }

class FrequencyImage : public ::testing::Test {
protected:
    // InitImage presets the bitmaps to 0xFF, so nothing is present. The 136 to 174 MHz band fits
    // eight BCD digits, so a write fails only through what a test changes.
    void SetUp() override {
        ResetProgramState();
        ResetWorkingBand();
        InitImage(image);
        data.Radio.Band = {136, 174, 136, 174};
    }
    // Writes `data` alone; false when the converter failed.
    bool Write() {
        // Only ImageWriteError is turned into false; any other exception escapes and fails the
        // test.
        AreaWriter out(image, AreaOwner::Frequency);
        try {
            SetCommDataByFrequency(data, out);
            return true;
        } catch (const ImageWriteError&) {
            return false;
        }
    }
    DataState Read() {
        // A zeroed target means each read reflects the image alone, never fields left over from
        // data.
        DataState fresh{};
        GetCommDataByFrequency(image, fresh);
        return fresh;
    }
    void SetChannels(std::initializer_list<ChannelRecord> channels) {
        // Only the count restarts; records past the new count keep whatever they held.
        data.Radio.ChannelCount = 0;
        for (const ChannelRecord& c : channels) data.Channels[static_cast<std::size_t>(data.Radio.ChannelCount++)] = c;
    }
    // Returns a copy of the first record with that id among the first ChannelCount, or nullopt.
    static std::optional<ChannelRecord> Find(const DataState& d, int id) {
        for (int p = 0; p < d.Radio.ChannelCount; ++p)
            if (d.Channels[static_cast<std::size_t>(p)].Id == id) return d.Channels[static_cast<std::size_t>(p)];
        return std::nullopt;
    }

    RadioImage image{};
    DataState data{};
};

// A limit is sent as its value in 100 Hz units, as eight decimal digits packed two to a byte. For
// example, 136 MHz is 1360000, digits 01360000, bytes 01 36 00 00. Half units round to even, so
// 1450063.5 becomes 1450064.
TEST_F(FrequencyImage, BandLimitsTravelAsEightBcdDigits) {
    struct Case { double mhz; std::vector<std::uint8_t> bytes; };
    const Case cases[] = {
        {136, {0x01, 0x36, 0x00, 0x00}},
        {174, {0x01, 0x74, 0x00, 0x00}},
        {0.0001, {0x00, 0x00, 0x00, 0x01}},
        {9999.9999, {0x99, 0x99, 0x99, 0x99}},
        {145.00625, {0x01, 0x45, 0x00, 0x62}},  // 1450062.5 rounds to even
        {145.00635, {0x01, 0x45, 0x00, 0x64}},
        {0, {0x00, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        // RxLow and TxHigh take the case value and land at 0x0200 and 0x020C; the other two limits
        // stay fixed.
        data.Radio.Band = {c.mhz, 174, 136, c.mhz};
        ASSERT_TRUE(Write()) << c.mhz;
        EXPECT_EQ(BytesAt(image, 0x0200, 4), c.bytes) << c.mhz;
        EXPECT_EQ(BytesAt(image, 0x020C, 4), c.bytes) << c.mhz;
    }
    data.Radio.Band = {136, 174, 136, 174};
    ASSERT_TRUE(Write());
    EXPECT_EQ(BytesAt(image, 0x0200, 16),
              (std::vector<std::uint8_t>{0x01, 0x36, 0, 0, 0x01, 0x74, 0, 0, 0x01, 0x36, 0, 0, 0x01, 0x74, 0, 0}));
}

// 10000 MHz needs nine digits (100000000), a negative value has no unsigned digit form, and NaN
// and infinity have no digits at all.
TEST_F(FrequencyImage, BandLimitThatDoesNotFitEightDigitsFails) {
    const double bad[] = {10000, -0.0001, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()};
    for (double mhz : bad) {
        data.Radio.Band = {136, 174, 136, mhz};
        EXPECT_FALSE(Write()) << mhz;
    }
}

// Each limit is read on its own. One that is not eight decimal digits falls back to 100 MHz for
// RxLow or 500 MHz for RxHigh, as the mixed third case shows.
TEST_F(FrequencyImage, BandLimitsReadBackOrFallBackToDefaults) {
    struct Case { std::vector<std::uint8_t> bytes; double rxLow; double rxHigh; };
    const Case cases[] = {
        {{0x01, 0x36, 0x00, 0x00, 0x01, 0x74, 0x00, 0x00}, 136, 174},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 100, 500},
        {{0x04, 0x35, 0x12, 0x50, 0x0E, 0x10, 0x00, 0x00}, 435.125, 500},  // "0E100000" has an exponent letter
        {{0x00, 0x00, 0x00, 0x00, 0x99, 0x99, 0x99, 0x99}, 0, 9999.9999},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.bytes.size(); ++i) image.Bytes[0x0200 + i] = c.bytes[i];
        const DataState d = Read();
        EXPECT_DOUBLE_EQ(d.Radio.Band.RxLow, c.rxLow);
        EXPECT_DOUBLE_EQ(d.Radio.Band.RxHigh, c.rxHigh);
    }
}

// The nine-character text keeps its first eight digits, and the reader rebuilds the ninth from the
// eighth. As the cases show, an eighth digit of 2 or 7 gives 5, 3 and 6 repeat themselves, and 0
// or 1 give 0.
TEST_F(FrequencyImage, FrequencyKeepsEightDigitsAndRebuildsTheNinth) {
    struct Case { const char* stored; std::vector<std::uint8_t> bytes; const char* readBack; };
    const Case cases[] = {
        {"014500625", {0x01, 0x45, 0x00, 0x62}, "014500625"},
        {"014500000", {0x01, 0x45, 0x00, 0x00}, "014500000"},
        {"014500125", {0x01, 0x45, 0x00, 0x12}, "014500125"},
        {"014500333", {0x01, 0x45, 0x00, 0x33}, "014500333"},
        {"014500666", {0x01, 0x45, 0x00, 0x66}, "014500666"},
        {"014500875", {0x01, 0x45, 0x00, 0x87}, "014500875"},
        {"014500810", {0x01, 0x45, 0x00, 0x81}, "014500810"},
        // Lossy by design: the radio keeps 100 Hz steps, and an eighth
        // digit 2 always stands for a 12.5 kHz raster value.
        {"014500120", {0x01, 0x45, 0x00, 0x12}, "014500125"},
        {"014500009", {0x01, 0x45, 0x00, 0x00}, "014500000"},
        // Shorter texts are padded with "0" on the right.
        {"0145", {0x01, 0x45, 0x00, 0x00}, "014500000"},
    };
    for (const Case& c : cases) {
        InitImage(image);
        ChannelRecord ch = SampleChannel(1, c.stored);
        // The offset is set only for nine-character texts, because a shorter one would hold NULs
        // and fail the write.
        const bool fullOffset = std::string(c.stored).size() == 9;
        if (fullOffset) ch.TxOffset = Text<9>(c.stored);
        SetChannels({ch});
        ASSERT_TRUE(Write()) << c.stored;
        EXPECT_EQ(BytesAt(image, 0x2000, 4), c.bytes) << c.stored;
        if (fullOffset) {
            EXPECT_EQ(BytesAt(image, 0x2004, 4), c.bytes) << c.stored;
        }
        const auto r = Find(Read(), 1);
        ASSERT_TRUE(r.has_value()) << c.stored;
        EXPECT_EQ(Str(r->RxFreq), c.readBack);
        if (fullOffset) {
            EXPECT_EQ(Str(r->TxOffset), c.readBack);
        }
    }
}

TEST_F(FrequencyImage, ChannelOneAtTheExampleFrequency) {
    ChannelRecord ch = SampleChannel(1, "014500625");
    ch.TxOffset = Text<9>("000600000");
    SetChannels({ch});
    ASSERT_TRUE(Write());
    // TxOffset follows RxFreq at slot + 4, and 000600000 keeps its eight leading digits as 00 06
    // 00 00.
    EXPECT_EQ(BytesAt(image, 0x2000, 8), (std::vector<std::uint8_t>{0x01, 0x45, 0x00, 0x62, 0x00, 0x06, 0x00, 0x00}));
}

TEST_F(FrequencyImage, EmptyFrequencyAndUnreadableOffset) {
    ChannelRecord ch = SampleChannel(2, "FFFFFFFFF");
    ch.TxOffset = Text<9>("FFFFFFFFF");
    ChannelRecord empty = SampleChannel(3, "");
    SetChannels({ch, empty});
    ASSERT_TRUE(Write());
    // An all-F text and an empty one both write 0xFF bytes, which the reader does not take as a
    // frequency.
    EXPECT_EQ(BytesAt(image, 0x2020, 8), (std::vector<std::uint8_t>(8, 0xFF)));
    EXPECT_EQ(BytesAt(image, 0x2040, 4), (std::vector<std::uint8_t>(4, 0xFF)));
    // Present but without a frequency: dropped on reading.
    EXPECT_FALSE(Find(Read(), 2).has_value());
    EXPECT_FALSE(Find(Read(), 3).has_value());

    // An offset that is not a number reads as zero.
    image.Bytes[0x2020] = 0x01;
    image.Bytes[0x2021] = 0x45;
    image.Bytes[0x2022] = image.Bytes[0x2023] = 0x00;
    // With id 2's frequency now 145 MHz the channel is taken, and its 0xFF offset becomes nine
    // zeros.
    const auto r = Find(Read(), 2);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(Str(r->RxFreq), "014500000");
    EXPECT_EQ(Str(r->TxOffset), "000000000");
}

// Id 1 is marked present by hand, so only the slot bytes decide. Any nibble above 9 drops the
// channel, and 43 99 99 72 gains the ninth digit 5 from its eighth digit 2.
TEST_F(FrequencyImage, PresentSlotsAreTakenOnlyWithADecimalFrequency) {
    struct Case { std::vector<std::uint8_t> bytes; bool taken; const char* rx; };
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x00}, true, "000000000"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, false, ""},
        {{0x01, 0x4A, 0x00, 0x00}, false, ""},
        {{0x01, 0x0E, 0x50, 0x00}, false, ""},  // "010E5000": an exponent is no digit
        {{0x43, 0x99, 0x99, 0x72}, true, "439999725"},
    };
    for (const Case& c : cases) {
        InitImage(image);
        image.Bytes[0x0100] = 0xFE;  // id 1 present
        for (std::size_t i = 0; i < 4; ++i) image.Bytes[0x2000 + i] = c.bytes[i];
        const DataState d = Read();
        const auto r = Find(d, 1);
        ASSERT_EQ(r.has_value(), c.taken) << c.rx;
        if (r) {
            EXPECT_EQ(Str(r->RxFreq), c.rx);
        }
    }
}

// Id n is marked by bit (n - 1) % 8 of byte 0x0100 + (n - 1) / 8, so ids 9 and 10 are bits 0 and 1
// of 0x0101. PA and PB take the first two bits of 0x0119, right after the 25 bytes for 200 ids,
// and the scan map sits 0x20 higher. The duplicate of id 9 changes nothing more.
TEST_F(FrequencyImage, BitmapsClearTheBitsOfPresentAndScannedChannels) {
    ChannelRecord nine = SampleChannel(9, "014500000");
    ChannelRecord ten = SampleChannel(10, "014500000");
    ten.ScanSkip = 1;
    ChannelRecord pa = SampleChannel(kChannelIdPA, "014500000");
    ChannelRecord pb = SampleChannel(kChannelIdPB, "014500000");
    pb.ScanSkip = 1;
    SetChannels({nine, ten, pa, pb, nine /* duplicate id */});
    ASSERT_TRUE(Write());
    EXPECT_EQ(image.Bytes[0x0101], 0xFC);  // ids 9 and 10 present
    EXPECT_EQ(image.Bytes[0x0121], 0xFE);  // only id 9 scanned
    EXPECT_EQ(image.Bytes[0x0119], 0xFC);  // PA and PB present
    EXPECT_EQ(image.Bytes[0x0139], 0xFE);  // PA scanned, PB skipped
    for (std::size_t a = 0x0100; a < 0x0140; ++a) {
        if (a == 0x0101 || a == 0x0121 || a == 0x0119 || a == 0x0139) continue;
        EXPECT_EQ(image.Bytes[a], 0xFF) << a;
    }
}

// A present bit clears only for Used exactly 1, and a scan bit only for ScanSkip exactly 0. Other
// values, negative ones included, leave the bit set and never touch a neighbour.
TEST_F(FrequencyImage, OddUsedOrSkipFlagsNeverMarkAnotherChannel) {
    struct Case { std::int16_t used; std::int16_t skip; std::uint8_t present; std::uint8_t scan; };
    const Case cases[] = {
        {1, 0, 0xFE, 0xFE}, {0, 0, 0xFF, 0xFE}, {2, 1, 0xFF, 0xFF}, {-1, -1, 0xFF, 0xFF}, {1, 5, 0xFE, 0xFF},
    };
    for (const Case& c : cases) {
        InitImage(image);
        ChannelRecord ch = SampleChannel(1, "014500000");
        ch.Used = c.used;
        ch.ScanSkip = c.skip;
        SetChannels({ch});
        ASSERT_TRUE(Write()) << c.used;
        EXPECT_EQ(image.Bytes[0x0100], c.present) << c.used;
        EXPECT_EQ(image.Bytes[0x0120], c.scan) << c.used;
        EXPECT_EQ(image.Bytes[0x0101], 0xFF);
        EXPECT_EQ(image.Bytes[0x0121], 0xFF);
    }
}

// Id 4's slot starts at 0x2060 and its present bit is bit 3 of 0x0100. That bit stays set, so the
// reader skips the slot.
TEST_F(FrequencyImage, UnusedChannelIsWrittenButDroppedOnReading) {
    ChannelRecord ch = SampleChannel(4, "014500000");
    ch.Used = 0;
    SetChannels({ch});
    ASSERT_TRUE(Write());
    EXPECT_EQ(image.Bytes[0x2060], 0x01);
    EXPECT_EQ(image.Bytes[0x0100] & 0x08, 0x08);
    EXPECT_FALSE(Find(Read(), 4).has_value());
}

// RadioSpare lands at slot + 27. For ids up to 200, the PTT-ID code goes to 0x0600 + 5 * (id - 1)
// as one digit per byte; for id 200 that is 0x09E3.
TEST_F(FrequencyImage, SlotsAndPttIdCodesSitAtTheirIdsAddresses) {
    struct Case { int id; std::size_t slot; };
    const Case cases[] = {{1, 0x2000}, {2, 0x2020}, {200, 0x38E0}, {kChannelIdPA, 0x0280},
                          {kChannelIdPB, 0x0260}, {kChannelIdVFO, 0x02C0}};
    for (const Case& c : cases) {
        InitImage(image);
        ChannelRecord ch = SampleChannel(c.id, "012345670");
        ch.RadioSpare = 0xA5;
        ch.PttIdCode = Text<5>("12345");
        SetChannels({ch});
        ASSERT_TRUE(Write());
        EXPECT_EQ(BytesAt(image, c.slot, 4), (std::vector<std::uint8_t>{0x01, 0x23, 0x45, 0x67})) << c.id;
        EXPECT_EQ(image.Bytes[c.slot + 27], 0xA5) << c.id;
        if (c.id <= 200) {
            EXPECT_EQ(BytesAt(image, 0x0600 + 5 * static_cast<std::size_t>(c.id - 1), 5),
                      (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
        }
    }
}

// Byte slot + 10 holds the shift in bits 0 and 1, where codes 1 and 2 go out as 0x02 and 0x03, and
// the power in bits 2 and 3. Reading maps shift bits 01 to 0 and power bits 11 to 2, so power 3
// comes back as 2.
TEST_F(FrequencyImage, ShiftDirectionAndPowerCodes) {
    struct WriteCase { std::int16_t shift; std::int16_t power; std::uint8_t byte10; };
    const WriteCase writes[] = {{0, 0, 0x00}, {1, 0, 0x02}, {2, 0, 0x03}, {0, 1, 0x04}, {0, 2, 0x08}, {2, 3, 0x0F}};
    for (const WriteCase& w : writes) {
        ChannelRecord ch = SampleChannel(1, "014500000");
        ch.ShiftDir = w.shift;
        ch.TxPower = w.power;
        SetChannels({ch});
        ASSERT_TRUE(Write());
        EXPECT_EQ(image.Bytes[0x200A], w.byte10) << w.shift << "/" << w.power;
    }
    struct ReadCase { std::uint8_t byte10; std::int16_t shift; std::int16_t power; };
    const ReadCase reads[] = {{0x00, 0, 0}, {0x01, 0, 0}, {0x02, 1, 0}, {0x03, 2, 0},
                              {0x04, 0, 1}, {0x08, 0, 2}, {0x0C, 0, 2}};
    for (const ReadCase& c : reads) {
        image.Bytes[0x200A] = c.byte10;
        const auto r = Find(Read(), 1);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->ShiftDir, c.shift) << int(c.byte10);
        EXPECT_EQ(r->TxPower, c.power) << int(c.byte10);
    }
}

TEST_F(FrequencyImage, FlagBytesCarryEveryBitField) {
    ChannelRecord ch = SampleChannel(1, "014500000");
    ch.TxInhibit = 1;
    ch.Reverse = 1;
    ch.Bandwidth = 2;
    ch.TxDcsInvert = 1;
    ch.TxDcs = 492;  // DCS 754
    ch.PttIdDecode = 1;
    ch.RxDcsInvert = 1;
    ch.RxDcs = 300;
    ch.Compander = 1;
    ch.Talkaround = 1;
    ch.TxToneType = 2;
    ch.RxToneType = 1;
    ch.DtmfCodeIndex = 15;
    ch.DtmfPttIdMode = 3;
    ch.FiveTonePttIdMode = 2;
    SetChannels({ch});
    ASSERT_TRUE(Write());
    EXPECT_EQ(image.Bytes[0x2009], 0x7B);  // 1 + 2 + 8 + 16 + 32 + 64; bit 7 stays 0
    EXPECT_EQ(image.Bytes[0x200A], 0xF0);  // shift 0, power 0, 16 + 32 + 64 + 128
    EXPECT_EQ(image.Bytes[0x200B], 0xF6);
    // TxDcs 492 is 0x1EC. Its low byte 0xEC goes to slot + 14 and its bit 8 to bit 5 of slot + 9,
    // while RxDcs 300 keeps its low byte 44 at slot + 15.
    EXPECT_EQ(image.Bytes[0x200E], 0xEC);
    EXPECT_EQ(image.Bytes[0x200F], 300 - 256);
    EXPECT_EQ(image.Bytes[0x201C], 0x23);
    EXPECT_EQ(image.Bytes[0x201F], 0x00);  // last slot byte is never written

    ChannelRecord r = *Find(Read(), 1);
    EXPECT_EQ(r.TxDcs, 492);
    // Both codes are above 255; they come back whole, with their High fields set to 1.
    EXPECT_EQ(r.TxDcsHigh, 1);
    EXPECT_EQ(r.RxDcs, 300);
    EXPECT_EQ(r.RxDcsHigh, 1);
    EXPECT_EQ(r.Bandwidth, 2);
    EXPECT_EQ(r.DtmfCodeIndex, 15);
    EXPECT_EQ(r.TxToneType, 2);
    EXPECT_EQ(r.RxToneType, 1);
    EXPECT_EQ(r.DtmfPttIdMode, 3);
    EXPECT_EQ(r.FiveTonePttIdMode, 2);
    EXPECT_EQ(r.TxInhibit + r.Reverse + r.TxDcsInvert + r.PttIdDecode + r.RxDcsInvert + r.Compander + r.Talkaround, 7);

    // The stored high bits are not sent as they stand: the code decides.
    ch.TxDcs = 23;
    ch.TxDcsHigh = 1;
    SetChannels({ch});
    ASSERT_TRUE(Write());
    // 23 is below 256, so bit 5 of slot + 9 stays clear even though TxDcsHigh is 1.
    EXPECT_EQ(image.Bytes[0x2009] & 0x20, 0);
}

// A name goes as its bytes in either language of the interface: a GBK
// character is two of its seven bytes.
TEST_F(FrequencyImage, NamesArePaddedWithBlanksAndReadBackWithANulInEitherLanguage) {
    struct Case { FixedText<7> name; std::vector<std::uint8_t> bytes; std::string readBack; };
    // The seven bytes at slot + 0x13 go out padded with 0x20, and an empty name goes out as seven
    // zeros. Reading puts a NUL right after the last non-blank byte, with blanks after it, and
    // keeps inner blanks. So "AB" reads back as A, B, a NUL and four blanks.
    const Case cases[] = {
        {Text<7>("AB"), {0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}, std::string("AB\0    ", 7)},
        {Text<7>(""), {0, 0, 0, 0, 0, 0, 0}, std::string("\0      ", 7)},
        {Text<7>("ABCDEFG"), {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}, "ABCDEFG"},
        {{'A', ' ', 'B', ' ', ' ', ' ', ' '}, {0x41, 0x20, 0x42, 0x20, 0x20, 0x20, 0x20}, std::string("A B\0   ", 7)},
        {Text<7>("\xC4\xE3"), {0xC4, 0xE3, 0x20, 0x20, 0x20, 0x20, 0x20}, std::string("\xC4\xE3\0    ", 7)},
        {Text<7>("\xD5\xC5\xC8\xFD" "A"), {0xD5, 0xC5, 0xC8, 0xFD, 0x41, 0x20, 0x20}, std::string("\xD5\xC5\xC8\xFD" "A\0 ", 7)},
        {Text<7>("AB\xE9"), {0x41, 0x42, 0xE9, 0x20, 0x20, 0x20, 0x20}, std::string("AB\xE9\0   ", 7)},  // a lone lead byte
    };
    // Both languages must give the same bytes, so a GBK lead byte, even a lone one at the end, is
    // copied byte for byte.
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        Program().UiLanguage = language;
        for (const Case& c : cases) {
            ChannelRecord ch = SampleChannel(1, "014500000");
            ch.Name = c.name;
            SetChannels({ch});
            ASSERT_TRUE(Write());
            EXPECT_EQ(BytesAt(image, 0x2013, 7), c.bytes);
            EXPECT_EQ(Str(Find(Read(), 1)->Name), c.readBack);
        }
    }
}

// Id 3's code sits at 0x0600 + 10, and the NULs after "12" go out as 0. A byte above 0x0F reads as
// 0 and is rewritten as 0x00 in the image, while 0x0A reads as A.
TEST_F(FrequencyImage, PttIdCodesAreHexDigitsOneAByte) {
    ChannelRecord ch = SampleChannel(3, "014500000");
    ch.PttIdCode = Text<5>("12");
    SetChannels({ch});
    ASSERT_TRUE(Write());
    EXPECT_EQ(BytesAt(image, 0x060A, 5), (std::vector<std::uint8_t>{1, 2, 0, 0, 0}));
    EXPECT_EQ(Str(Find(Read(), 3)->PttIdCode), "12000");

    image.Bytes[0x060C] = 0x1F;
    image.Bytes[0x060D] = 0x0A;
    EXPECT_EQ(Str(Find(Read(), 3)->PttIdCode), "120A0");
    EXPECT_EQ(image.Bytes[0x060C], 0x00);  // normalised in place
}

// Each case breaks one field of an otherwise writable channel, and any one of them must make the
// whole write fail; a channel count of 204 fails too.
TEST_F(FrequencyImage, ValuesThatDoNotFitTheirPlaceFailTheWrite) {
    struct Case { const char* what; std::function<void(ChannelRecord&)> spoil; };
    const Case cases[] = {
        {"id 0", [](ChannelRecord& c) { c.Id = 0; }},
        {"id 204", [](ChannelRecord& c) { c.Id = 204; }},
        {"step 256", [](ChannelRecord& c) { c.Step = 256; }},
        {"step -1", [](ChannelRecord& c) { c.Step = -1; }},
        {"tx inhibit 2", [](ChannelRecord& c) { c.TxInhibit = 2; }},
        {"bandwidth 4", [](ChannelRecord& c) { c.Bandwidth = 4; }},
        {"tx dcs 512", [](ChannelRecord& c) { c.TxDcs = 512; }},
        {"rx dcs -1", [](ChannelRecord& c) { c.RxDcs = -1; }},
        {"shift 3", [](ChannelRecord& c) { c.ShiftDir = 3; }},
        {"power 4", [](ChannelRecord& c) { c.TxPower = 4; }},
        {"tone type 4", [](ChannelRecord& c) { c.RxToneType = 4; }},
        {"dtmf code 16", [](ChannelRecord& c) { c.DtmfCodeIndex = 16; }},
        {"ptt-id mode 16", [](ChannelRecord& c) { c.FiveTonePttIdMode = 16; }},
        {"ctcss 300", [](ChannelRecord& c) { c.TxCtcss = 300; }},
        {"radio spare 256", [](ChannelRecord& c) { c.RadioSpare = 256; }},
        {"scrambler -1", [](ChannelRecord& c) { c.Scrambler = -1; }},
        {"rx not hex", [](ChannelRecord& c) { c.RxFreq = Text<9>("01450G000"); }},
        {"rx blank", [](ChannelRecord& c) { c.RxFreq = Text<9>("0145 0000"); }},
        {"offset with nul", [](ChannelRecord& c) { c.TxOffset = Text<9>("0006"); }},
        {"ptt-id not hex", [](ChannelRecord& c) { c.PttIdCode = Text<5>("12G"); }},
    };
    for (const Case& c : cases) {
        ChannelRecord ch = SampleChannel(5, "014500000");
        c.spoil(ch);
        SetChannels({ch});
        EXPECT_FALSE(Write()) << c.what;
    }
    data.Radio.ChannelCount = 204;
    EXPECT_FALSE(Write()) << "count 204";
}

// The records are written out of order and come back sorted by id with no gaps: ordinary ids
// first, then PA, PB and the VFO. The junk placed in fresh checks that the reader rebuilds each
// record instead of patching it.
TEST_F(FrequencyImage, ChannelsComeBackDenseInIdOrderFromCleanRecords) {
    ChannelRecord vfo = SampleChannel(kChannelIdVFO, "015000000");
    ChannelRecord pb = SampleChannel(kChannelIdPB, "014600000");
    ChannelRecord c150 = SampleChannel(150, "014700000");
    ChannelRecord c2 = SampleChannel(2, "014800000");
    ChannelRecord pa = SampleChannel(kChannelIdPA, "014900000");
    SetChannels({vfo, pb, c150, c2, pa});
    ASSERT_TRUE(Write());

    DataState fresh{};
    // Whatever the table held before must not leak into the channels read.
    for (ChannelRecord& c : fresh.Channels) {
        c.Spare1 = 99;
        c.ExtraDisplay = 5;
        c.ScanSkip = 0;
        c.PttIdCode = Text<5>("77777");
    }
    GetCommDataByFrequency(image, fresh);
    ASSERT_EQ(fresh.Radio.ChannelCount, 5);
    const int ids[] = {2, 150, kChannelIdPA, kChannelIdPB, kChannelIdVFO};
    for (int p = 0; p < 5; ++p) {
        const ChannelRecord& r = fresh.Channels[static_cast<std::size_t>(p)];
        EXPECT_EQ(r.Id, ids[p]);
        EXPECT_EQ(r.Used, 1);
        EXPECT_EQ(r.Spare1, 0);
        EXPECT_EQ(r.ExtraDisplay, 0);
    }
    EXPECT_EQ(Str(fresh.Channels[2].PttIdCode), "00000");  // PA has no code in the image
    EXPECT_EQ(fresh.Channels[4].ScanSkip, 1);              // nor the VFO a scan bit
}

// All-zero bitmaps mark every id present, and the VFO slot is read on its own. Bytes 01 55 give
// 01550000, and its eighth digit 0 rebuilds the ninth as 0.
TEST_F(FrequencyImage, VfoIsReadWhateverTheBitmapsSay) {
    for (std::size_t a = 0x0100; a < 0x0140; ++a) image.Bytes[a] = 0x00;
    image.Bytes[0x02C0] = 0x01;
    image.Bytes[0x02C1] = 0x55;
    const DataState d = Read();
    // Every bit clear marks ids 1 to 202 present, but their slots are zero:
    // zero reads as 0 MHz, which is a number, so they are all taken.
    EXPECT_EQ(d.Radio.ChannelCount, 203);
    EXPECT_EQ(Str(d.Channels[202].RxFreq), "015500000");
    EXPECT_EQ(d.Channels[202].Id, kChannelIdVFO);
}

// With no VFO in the data the writer supplies one; 155 MHz is the midpoint of the fixture's 136 to
// 174 MHz band.
TEST_F(FrequencyImage, DataWithoutVfoWritesTheDefaultVfo) {
    SetChannels({SampleChannel(1, "014500000")});
    ASSERT_TRUE(Write());
    const auto vfo = Find(Read(), kChannelIdVFO);
    ASSERT_TRUE(vfo.has_value());
    EXPECT_EQ(Str(vfo->RxFreq), "015500000");  // mid band of 136 to 174 MHz
    EXPECT_EQ(vfo->TxCtcss, 20);
    EXPECT_EQ(vfo->RxCtcss, 20);
}

}  // namespace
}  // namespace k26
