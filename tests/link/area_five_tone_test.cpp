/*
 * Tests the 5-tone area: writes go through SetCommData with the table's 5-tone converter, changed
 * so its write rethrows only ImageWriteError, and reads go through GetCommDataBy5Tone into a data
 * set with default signalling. The fixture resets program and link state around each test and
 * holds one image and one data set. Tests that loop over cases call SetUp again so each case
 * starts afresh. Bytes are checked at fixed addresses through At and planted through Poke, then
 * read back to show what a round trip keeps, what the write refuses and what the reader
 * normalises.
 */
#include "link/area_five_tone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/data/record_defaults.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "link/image_control.h"
#include "link/image_converters.h"
#include "link/link_state.h"
#include "link/memory_map.h"
#include "support/fake_ui.h"

namespace k26 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// InfoCodes[1] starts at kInfo0 and Entries[1] at kEntry0, and both areas use 32-byte slots, so
// slot n sits at base + (n - 1) * 32. For example, InfoCodes[4]'s length byte is at 0x0500 + 3 *
// 32 + 2 = 0x0562, and Entries[100] starts at 0x0D00 + 99 * 32 = 0x1960.
constexpr std::uint16_t kInfo0 = 0x0500;
constexpr std::uint16_t kEntry0 = 0x0D00;

// A data set with the signalling defaults of a new data set, as a read
// starts from.
std::unique_ptr<DataState> DefaultData() {
    auto data = std::make_unique<DataState>();
    DefaultSignalling(data->Radio);
    return data;
}
// Built once, before any test runs, from a fresh default data set, so it is the table a read falls
// back to for each word it rejects.
const UserToneTable kDefaultTones = DefaultData()->Radio.Settings.FiveTone.UserToneTable;

// What the conversion control shows when the 5-tone write fails.
constexpr const char* kRefused = "SetCommDataBy5ToneError";

// The 5-tone converter of the converters' table, whose write lets only a
// deliberate refusal (ImageWriteError) through: any other exception, an
// index out of range say, fails the test although the control would show
// the same message for it.
void WriteRefusingOnlyOnPurpose(DataState& data, AreaWriter& out) {
    try {
        SetCommDataBy5Tone(data, out);
    } catch (const ImageWriteError&) {
        throw;
    } catch (const std::exception& e) {
        // ADD_FAILURE only records the failure, and the rethrow still lets the control treat the
        // write as failed.
        ADD_FAILURE() << "not a refusal of the write: " << e.what();
        throw;
    }
}
// The table entry is found by comparing its Write pointer with SetCommDataBy5Tone, and only Write
// is replaced in the copy. When nothing matches, a failure is recorded and a default converter is
// returned.
ImageConverter StrictFiveToneConverter() {
    for (const ImageConverter& c : ImageConverters()) {
        if (c.Write != SetCommDataBy5Tone) continue;
        ImageConverter strict = c;
        strict.Write = WriteRefusingOnlyOnPurpose;
        return strict;
    }
    ADD_FAILURE() << "no 5-tone converter";
    return {};
}

class FiveToneArea : public ::testing::Test {
protected:
    // Both global states are reset so one test's UiLanguage or link flags never reach the next.
    void SetUp() override {
        ResetProgramState();
        ResetLinkState();
        image = RadioImage{};
        data = DefaultData();
    }
    void TearDown() override {
        ResetProgramState();
        ResetLinkState();
    }

    FiveToneSettings& five() { return data->Radio.Settings.FiveTone; }

    // The write as the conversion control runs it: empty when it went
    // through, else the one message the user sees.
    std::string WriteError() {
        // FakeUi collects what the control shows while it lives, so it must exist before the
        // write.
        test::FakeUi ui;
        const ImageConverter converter = StrictFiveToneConverter();
        // Only this one converter is passed, so any message shown comes from the 5-tone write
        // alone.
        const bool written = SetCommData(*data, image, std::span(&converter, 1));
        const std::vector<std::string> shown = ui.texts();
        if (written) {
            EXPECT_TRUE(shown.empty());
            return {};
        }
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? "(no message)" : shown.front();
    }
    // The image read into a data set that starts as this fixture's did.
    std::unique_ptr<DataState> ReadBack() {
        // The read starts from defaults, so fields the image does not carry come back with their
        // default values.
        auto fresh = DefaultData();
        GetCommDataBy5Tone(image, *fresh);
        return fresh;
    }
    // Callers keep address + count within the image.
    Bytes At(std::uint16_t address, std::size_t count) const {
        return Bytes(image.Bytes.begin() + address, image.Bytes.begin() + address + count);
    }
    void Poke(std::uint16_t address, const Bytes& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) image[address + i] = bytes[i];
    }

    RadioImage image;
    std::unique_ptr<DataState> data;
};

// A multiple of ten from 30 to 100 ms travels as a tenth of itself (30 → 3, 100 → 10), while 25,
// 29, 75, 101 and 0 all go as 7. On reading, codes 3 to 10 give ten times the code, and any other
// code (0, 2, 11, 255) gives 70.
TEST(FiveToneToneLength, TravelsInTensOfMillisecondsWithSevenAndSeventyAsFallbacks) {
    struct Case {
        std::uint8_t ms, code;
    };
    for (const Case c : {Case{70, 7}, {75, 7}, {25, 7}, {29, 7}, {30, 3}, {100, 10}, {101, 7}, {0, 7}})
        EXPECT_EQ(ToneLengthCode(c.ms), c.code) << int(c.ms);
    for (const Case c : {Case{70, 7}, {70, 0}, {70, 2}, {70, 11}, {70, 255}, {30, 3}, {100, 10}})
        EXPECT_EQ(ToneLengthFromCode(c.code), c.ms) << int(c.code);
}

TEST_F(FiveToneArea, SettingsBytesSitAtTheirAddressesAndReadBack) {
    FiveToneSettings& f = five();
    f.Reserved0 = 0xA0;
    f.DecodeResponse = 2;
    f.Standard = 13;
    f.SelfIdLength = 0;
    f.ToneLength = 50;
    f.Time60081 = 0x81;
    f.Time60308 = 0x82;
    f.Time60309 = 75;
    f.Time60307 = 250;
    f.FirstDigitDelay = 255;
    f.SideTone = 1;
    f.FiveToneSeparator = 15;
    f.PauseCode = 13;
    f.PauseTime = 0x33;
    f.FirstCodeDelay = 0x35;
    data->Radio.FiveToneDecodeTime = 200;
    ASSERT_EQ(WriteError(), "");

    // The 22 bytes from 0x0320 are Reserved0, DecodeResponse, Standard, SelfIdLength and the tone
    // code (50 ms → 5), then five SelfId bytes (zero, as the length is 0) and a zero at 0x032A.
    // After them come Time60081 through PauseTime, FiveToneDecodeTime (200 at 0x0334) and
    // FirstCodeDelay at 0x0335.
    EXPECT_EQ(At(0x0320, 22), (Bytes{0xA0, 2, 13, 0, 5, 0, 0, 0, 0, 0, 0x00, 0x81, 0x82, 75, 250, 255, 1, 15,
                                    13, 0x33, 200, 0x35}));
    auto back = ReadBack();
    EXPECT_EQ(back->Radio.FiveToneDecodeTime, 200);
    const FiveToneSettings& r = back->Radio.Settings.FiveTone;
    EXPECT_EQ(r.Reserved0, 0xA0);
    EXPECT_EQ(r.Standard, 13);
    EXPECT_EQ(r.ToneLength, 50);
    EXPECT_EQ(r.Time60307, 250);
    EXPECT_EQ(r.FirstDigitDelay, 255);
    EXPECT_EQ(r.FiveToneSeparator, 15);
    EXPECT_EQ(r.PauseCode, 13);
    EXPECT_EQ(r.FirstCodeDelay, 0x35);
}

// These fields are 16-bit in the record but one byte in the image, so 256, 1000, -1 and -5 must be
// refused rather than stored as their low byte.
TEST_F(FiveToneArea, SixteenBitSettingOutsideAByteFailsInsteadOfWrapping) {
    using Field = std::int16_t FiveToneSettings::*;
    struct Case {
        Field field;
        std::int16_t value;
    };
    for (const Case c : {Case{&FiveToneSettings::FirstDigitDelay, 256}, {&FiveToneSettings::PauseTime, 1000},
                         {&FiveToneSettings::PauseCode, -1}, {&FiveToneSettings::FirstCodeDelay, -5},
                         {&FiveToneSettings::SideTone, 300}, {&FiveToneSettings::FiveToneSeparator, 256}}) {
        SetUp();
        five().*c.field = c.value;
        EXPECT_EQ(WriteError(), kRefused) << c.value;
    }
}

TEST_F(FiveToneArea, SelfIdOneDecimalDigitPerByteUpToFive) {
    struct Case {
        const char* id;
        std::uint8_t length;
        Bytes bytes;        // at 0x0325, empty when the write must fail
        const char* back;   // the field's text after reading
    };
    // Id digits go one per byte into the five-byte window at 0x0325, never more than five, so
    // length 9 still writes five. Length 3 writes zeros after the third digit. A length beyond the
    // text reaches the field's padding, which is no digit, so "12" at length 5 is refused just
    // like a letter, 'E' or a blank.
    const Case cases[] = {
        {"12345", 5, {1, 2, 3, 4, 5}, "12345"},
        {"12345", 3, {1, 2, 3, 0, 0}, "123"},
        {"12345", 0, {0, 0, 0, 0, 0}, ""},
        {"123456", 9, {1, 2, 3, 4, 5}, "12345"},  // the window holds five
        {"12", 5, {}, ""},                         // the padding is no digit
        {"12a45", 5, {}, ""},
        {"12E45", 5, {}, ""},
        {"1 345", 5, {}, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        SetFixedText(five().SelfId, c.id);
        five().SelfIdLength = c.length;
        const std::string error = WriteError();
        if (c.bytes.empty()) {
            EXPECT_EQ(error, kRefused) << c.id;
            continue;
        }
        ASSERT_EQ(error, "") << c.id;
        EXPECT_EQ(At(0x0325, 5), c.bytes) << c.id;
        // 0x032A, just after the window, stays zero in every case that writes.
        EXPECT_EQ(image[0x032A], 0) << c.id;
        EXPECT_EQ(TrimAtNull(ReadBack()->Radio.Settings.FiveTone.SelfId), c.back) << c.id;
    }
}

// The reader caps the length byte at 0x0323 to the five-byte window and joins each byte's decimal
// text. Length 2 over {12, 3} gives "12" + "3" = "123". Length 255 over five 0xFF bytes gives
// "255" + "255", cut to the field's six characters, with no NUL.
TEST_F(FiveToneArea, SelfIdReadJoinsDecimalTextsOfAtMostFiveBytes) {
    struct Case {
        std::uint8_t length;
        Bytes bytes;
        std::string field;  // all six characters
    };
    const Case cases[] = {
        {5, {1, 2, 3, 4, 5}, std::string("12345\0", 6)},
        {3, {1, 2, 3, 9, 9}, std::string("123\0  ", 6)},
        {7, {1, 2, 3, 4, 5}, std::string("12345\0", 6)},  // stops at the window's end
        {2, {12, 3, 0, 0, 0}, std::string("123\0  ", 6)},
        {255, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "255255"},  // a claimed length past the window
    };
    for (const Case& c : cases) {
        image[0x0323] = c.length;
        Poke(0x0325, c.bytes);
        Poke(0x032A, {7});  // the byte after the window is never read
        const auto back = ReadBack();
        EXPECT_EQ(std::string(back->Radio.Settings.FiveTone.SelfId.data(), 6), c.field) << int(c.length);
    }
}

TEST_F(FiveToneArea, UserToneTableLowByteFirstAndWordsAbove7FFFKeepTheirDefault) {
    five().UserToneTable[0] = 14000;
    five().UserToneTable[15] = 32767;
    ASSERT_EQ(WriteError(), "");
    // Words go low byte first: 14000 = 0x36B0 becomes B0 36 at 0x03C0, and digit 15's 32767
    // becomes FF 7F at 0x03DE.
    EXPECT_EQ(At(0x03C0, 2), (Bytes{0xB0, 0x36}));
    EXPECT_EQ(At(0x03DE, 2), (Bytes{0xFF, 0x7F}));

    // On reading, 0x8000 and 0xFFFF are above 0x7FFF, so digits 1 and 2 keep kDefaultTones, while
    // 0x1234 is taken as it is.
    Poke(0x03C2, {0x00, 0x80});  // digit 1: 0x8000
    Poke(0x03C4, {0xFF, 0xFF});  // digit 2: 0xFFFF
    Poke(0x03C6, {0x34, 0x12});  // digit 3: 0x1234
    const auto back = ReadBack();
    const UserToneTable& t = back->Radio.Settings.FiveTone.UserToneTable;
    EXPECT_EQ(t[0], 14000);
    EXPECT_EQ(t[1], kDefaultTones[1]);
    EXPECT_EQ(t[2], kDefaultTones[2]);
    EXPECT_EQ(t[3], 0x1234);
    EXPECT_EQ(t[15], 32767);

    SetUp();
    // A negative word fails the write.
    five().UserToneTable[4] = -1;
    EXPECT_EQ(WriteError(), kRefused);
}

TEST_F(FiveToneArea, InformationCodeOneDigitPerBytePaddedWithE) {
    FiveToneCode& code = five().InfoCodes[1];
    code.DecodeFunction = 3;
    code.DecodeResponse = 2;
    code.Length = 5;
    SetFixedText(code.Code, "123");
    SetFixedText(code.Name, "ALM");
    FiveToneCode& last = five().InfoCodes[8];
    last.Length = 12;
    SetFixedText(last.Code, "0123456789aF");  // lower case is a digit too
    ASSERT_EQ(WriteError(), "");

    // The slot holds DecodeFunction, DecodeResponse, Length, then one digit per byte from offset
    // 3, padded with 0x0E up to Length ("123" at length 5 → 1 2 3 E E). Nothing is written after
    // the last digit, and the name at offset 16 is padded with zeros.
    EXPECT_EQ(At(kInfo0, 8), (Bytes{3, 2, 5, 1, 2, 3, 0x0E, 0x0E}));
    EXPECT_EQ(At(kInfo0 + 8, 8), Bytes(8, 0));  // after the last digit: not written
    EXPECT_EQ(At(kInfo0 + 16, 7), (Bytes{0x41, 0x4C, 0x4D, 0, 0, 0, 0}));
    // InfoCodes[8] is at 0x0500 + 7 * 32, so its digits start at 0x05E3. Letters of either case go
    // as 10 to 15 and read back upper case.
    EXPECT_EQ(At(0x05E3, 12), (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}));

    const auto back = ReadBack();
    const FiveToneCode& r = back->Radio.Settings.FiveTone.InfoCodes[1];
    EXPECT_EQ(r.DecodeFunction, 3);
    EXPECT_EQ(r.Length, 5);
    EXPECT_EQ(TrimAtNull(r.Code), "123EE");
    EXPECT_EQ(std::string(r.Name.data(), 7), std::string("ALM\0   ", 7));
    EXPECT_EQ(TrimAtNull(back->Radio.Settings.FiveTone.InfoCodes[8].Code), "0123456789AF");
}

TEST_F(FiveToneArea, InformationCodeReadOfOddBytes) {
    struct Case {
        Bytes slot;  // from a
        std::uint8_t function, response, length;
        const char* code;
    };
    // A length above the 12-digit window reads as 0 with no code, and the 0xFF function and
    // response bytes of a fresh radio read as 0. A byte above 15 yields two characters, so 0x12,
    // 3, 4 at length 3 gives "12" + "3", cut to three characters.
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF}, 0, 0, 0, ""},                  // a fresh radio
        {{1, 1, 13, 1, 2, 3}, 1, 1, 0, ""},                 // longer than the window
        {{0, 0, 3, 0x12, 0x03, 0x04}, 0, 0, 3, "123"},      // a byte above 15 gives two characters
        {{0, 0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0, 0, 12, "123456789ABC"},
    };
    for (const Case& c : cases) {
        Poke(kInfo0, c.slot);
        const auto back = ReadBack();
        const FiveToneCode& r = back->Radio.Settings.FiveTone.InfoCodes[1];
        EXPECT_EQ(r.DecodeFunction, c.function);
        EXPECT_EQ(r.DecodeResponse, c.response);
        EXPECT_EQ(r.Length, c.length);
        EXPECT_EQ(TrimAtNull(r.Code), c.code);
    }
}

TEST_F(FiveToneArea, EntryTwoDigitsPerByteWithNameBlankPadded) {
    FiveToneEntry& e = five().Entries[1];
    e.EmptyFlag = 0;
    e.Standard = 6;
    e.Length = 5;
    e.ToneLength = 100;
    SetFixedText(e.Code, "12345");
    SetFixedText(e.Name, "AB");
    FiveToneEntry& shortCode = five().Entries[2];
    shortCode.Length = 5;
    SetFixedText(shortCode.Code, "12");
    FiveToneEntry& last = five().Entries[100];
    last.Length = 40;
    SetFixedText(last.Code, std::string(40, 'F'));
    SetFixedText(last.Name, "1234567");
    ASSERT_EQ(WriteError(), "");

    // The slot holds a leading byte, Standard, Length and the tone code (100 ms → 10). From offset
    // 4 the code goes two digits per byte, high digit first, and an odd last digit is padded with
    // E ("12345" → 12 34 5E). The name follows at offset 24, blank padded, with a zero at offset
    // 31.
    EXPECT_EQ(At(kEntry0, 7), (Bytes{0, 6, 5, 10, 0x12, 0x34, 0x5E}));
    EXPECT_EQ(At(kEntry0 + 24, 8), (Bytes{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20, 0}));
    // A code shorter than its length pads with E: "12" at length 5 gives 12 EE EE and reads back
    // as "12EEE".
    EXPECT_EQ(At(kEntry0 + 32 + 4, 3), (Bytes{0x12, 0xEE, 0xEE}));
    EXPECT_EQ(At(kEntry0 + 32 + 24, 7), Bytes(7, 0));  // an empty name
    // Entries[100] begins at 0x1960, so its 40 'F' digits fill 0x1964 to 0x1977 and its name
    // starts at 0x1978.
    EXPECT_EQ(At(0x1964, 20), Bytes(20, 0xFF));
    EXPECT_EQ(At(0x1978, 8), (Bytes{'1', '2', '3', '4', '5', '6', '7', 0}));

    const auto back = ReadBack();
    const FiveToneEntry& r = back->Radio.Settings.FiveTone.Entries[1];
    EXPECT_EQ(r.Standard, 6);
    EXPECT_EQ(r.Length, 5);
    EXPECT_EQ(r.ToneLength, 100);
    EXPECT_EQ(TrimAtNull(r.Code), "12345");
    EXPECT_EQ(TrimAtNull(r.Name), "AB");
    EXPECT_EQ(TrimAtNull(back->Radio.Settings.FiveTone.Entries[2].Code), "12EEE");
    EXPECT_EQ(TrimAtNull(back->Radio.Settings.FiveTone.Entries[100].Code), std::string(40, 'F'));
    EXPECT_EQ(TrimAtNull(back->Radio.Settings.FiveTone.Entries[100].Name), "1234567");
}

TEST_F(FiveToneArea, CodeCharacterThatIsNoHexDigitFailsTheWrite) {
    // Each code holds at least one character outside 0-9, A-F and a-f; "1e5x" fails on the x
    // alone. Entries and information codes share the rule.
    for (const char* code : {"12G45", "12 45", "1.2", "+1", "1e5x"}) {
        SetUp();
        five().Entries[1].Length = 5;
        SetFixedText(five().Entries[1].Code, code);
        EXPECT_EQ(WriteError(), kRefused) << "entry " << code;
        SetUp();
        five().InfoCodes[1].Length = 5;
        SetFixedText(five().InfoCodes[1].Code, code);
        EXPECT_EQ(WriteError(), kRefused) << "information code " << code;
    }
}

TEST_F(FiveToneArea, EntryBitmapClearsTheBitOfEachEntryHoldingACode) {
    for (int k : {0, 9, 99}) five().Entries[k + 1].EmptyFlag = 0;
    five().Entries[50].Length = 3;  // an empty entry is still written in full
    SetFixedText(five().Entries[50].Code, "123");
    Poke(0x0390, Bytes(13, 0x00));  // whatever stood there before
    ASSERT_EQ(WriteError(), "");

    // Bit k of the 13 bytes at 0x0390 belongs to entry k + 1, low bit first, and is cleared when
    // its EmptyFlag is 0. Entry 1 → byte 0 bit 0 (0xFE), entry 10 → byte 1 bit 1 (0xFD), entry 100
    // → byte 12 bit 3 (0xF7). Every other bit is set, including the four past entry 100, over the
    // zeros poked before.
    Bytes expected(13, 0xFF);
    expected[0] = 0xFE;
    expected[1] = 0xFD;
    expected[12] = 0xF7;
    EXPECT_EQ(At(0x0390, 13), expected);
    // Entries[50] starts at 0x0D00 + 49 * 32; from offset 2 it holds length 3, tone code 7 and
    // digits 12 3E.
    EXPECT_EQ(At(kEntry0 + 49 * 32 + 2, 4), (Bytes{3, 7, 0x12, 0x3E}));

    const auto back = ReadBack();
    for (int k = 0; k < 100; ++k) {
        const bool holds = k == 0 || k == 9 || k == 99;
        EXPECT_EQ(back->Radio.Settings.FiveTone.Entries[k + 1].EmptyFlag, holds ? 0 : 1) << k;
    }
}

TEST_F(FiveToneArea, EmptyFlagOtherThanZeroOrOneFails) {
    // EmptyFlag is 16-bit but becomes one bitmap bit, so anything but 0 or 1 is refused.
    for (std::int16_t flag : {2, -1, 256}) {
        SetUp();
        five().Entries[3].EmptyFlag = flag;
        EXPECT_EQ(WriteError(), kRefused) << flag;
    }
}

TEST_F(FiveToneArea, PttIdEntriesFillTheirWindowsWithoutName) {
    FiveToneEntry& bot = five().PttIdBot;
    bot.Standard = 2;
    bot.Length = 24;
    bot.ToneLength = 40;
    SetFixedText(bot.Code, "123456789ABCDEF012345678");
    SetFixedText(bot.Name, "NAME");
    bot.EmptyFlag = 0;
    FiveToneEntry& eot = five().PttIdEot;
    eot.Length = 23;
    SetFixedText(eot.Code, std::string(23, '9'));
    ASSERT_EQ(WriteError(), "");

    // PTT-ID entries take 16 bytes each at 0x0360 and 0x0370: four header bytes, then twelve code
    // bytes holding 24 digits, and no name. Eot's 23 nines end in 9E at 0x037F.
    EXPECT_EQ(At(0x0360, 16), (Bytes{0, 2, 24, 4, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x12, 0x34, 0x56,
                                     0x78}));
    EXPECT_EQ(At(0x0370, 4), (Bytes{0, 0, 23, 7}));
    EXPECT_EQ(image[0x037F], 0x9E);

    // The read target starts with marked Name, EmptyFlag and Spare values to show the read leaves
    // all three alone.
    auto fresh = std::make_unique<DataState>();
    SetFixedText(fresh->Radio.Settings.FiveTone.PttIdBot.Name, "KEEP");
    fresh->Radio.Settings.FiveTone.PttIdBot.EmptyFlag = 1;
    fresh->Radio.Settings.FiveTone.PttIdBot.Spare = 9;
    GetCommDataBy5Tone(image, *fresh);
    const FiveToneEntry& r = fresh->Radio.Settings.FiveTone.PttIdBot;
    EXPECT_EQ(r.Length, 24);
    EXPECT_EQ(r.ToneLength, 40);
    EXPECT_EQ(TrimAtNull(r.Code), "123456789ABCDEF012345678");
    EXPECT_EQ(TrimAtNull(r.Name), "KEEP");  // not carried by the image
    EXPECT_EQ(r.EmptyFlag, 1);
    EXPECT_EQ(r.Spare, 9);
    EXPECT_EQ(TrimAtNull(fresh->Radio.Settings.FiveTone.PttIdEot.Code), std::string(23, '9'));
}

TEST_F(FiveToneArea, CodeLongerThanItsWindowFailsTheWriteAndReadsAsLengthZero) {
    struct Case {
        const char* what;
        std::function<std::uint8_t&(FiveToneSettings&)> length;
        int most;
        std::uint16_t lengthByte;  // where the reader finds the length
    };
    // The longest legal code is 24 digits for each PTT-ID, 12 for an information code and 40 for
    // an entry. One digit more is refused on write, and a length byte of most + 1 reads as Length
    // 0, e.g. Entries[7] at 0x0D00 + 6 * 32 + 2 = 0x0DC2.
    const Case cases[] = {
        {"PTT-ID begin", [](FiveToneSettings& f) -> std::uint8_t& { return f.PttIdBot.Length; }, 24, 0x0362},
        {"PTT-ID end", [](FiveToneSettings& f) -> std::uint8_t& { return f.PttIdEot.Length; }, 24, 0x0372},
        {"information code", [](FiveToneSettings& f) -> std::uint8_t& { return f.InfoCodes[4].Length; }, 12,
         0x0562},
        {"entry", [](FiveToneSettings& f) -> std::uint8_t& { return f.Entries[7].Length; }, 40, 0x0DC2},
    };
    for (const Case& c : cases) {
        SetUp();
        c.length(five()) = static_cast<std::uint8_t>(c.most);
        EXPECT_EQ(WriteError(), "") << c.what;
        SetUp();
        c.length(five()) = static_cast<std::uint8_t>(c.most + 1);
        EXPECT_EQ(WriteError(), kRefused) << c.what;

        // Zeroing first leaves only the planted length and digit bytes in the image.
        image.Bytes.fill(0);
        Poke(c.lengthByte, {static_cast<std::uint8_t>(c.most + 1), 0x05, 0x12});
        auto back = ReadBack();
        EXPECT_EQ(c.length(back->Radio.Settings.FiveTone), 0) << c.what;
    }
}

TEST_F(FiveToneArea, NamesOfTwoByteCharactersGoAsTheirBytesInEitherLanguage) {
    // Name bytes are copied as they are under both UiLanguage values. D6 D0 is followed by blanks
    // in an entry name and by zeros in an information code name.
    const std::string gbk = "\xD6\xD0";  // one GBK character
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        SetUp();
        SetFixedText(five().Entries[5].Name, gbk);
        SetFixedText(five().InfoCodes[2].Name, gbk);
        Program().UiLanguage = language;
        ASSERT_EQ(WriteError(), "");
        EXPECT_EQ(At(kEntry0 + 4 * 32 + 24, 7), (Bytes{0xD6, 0xD0, 0x20, 0x20, 0x20, 0x20, 0x20}));
        EXPECT_EQ(At(kInfo0 + 32 + 16, 7), (Bytes{0xD6, 0xD0, 0, 0, 0, 0, 0}));
    }
}

// Every field at its largest legal value and every code as long as its
// window: the write succeeds and changes no byte outside the 5-tone areas.
TEST_F(FiveToneArea, LargestValuesStayInsideTheFiveToneAreas) {
    FiveToneSettings& f = five();
    // SelfIdLength 255 still writes five digits, and PTT-ID codes of 40 'F' at Length 24 send only
    // 24, so each area stays at its window's size.
    f.Reserved0 = f.DecodeResponse = f.Standard = f.Time60081 = f.Time60308 = f.Time60309 = f.Time60307 = 255;
    f.SelfIdLength = 255;
    SetFixedText(f.SelfId, "999999");
    f.FirstDigitDelay = f.PauseTime = f.PauseCode = f.FirstCodeDelay = f.SideTone = f.FiveToneSeparator = 255;
    data->Radio.FiveToneDecodeTime = 255;
    f.UserToneTable.fill(32767);
    for (FiveToneEntry* p : {&f.PttIdBot, &f.PttIdEot}) {
        p->Standard = 255;
        p->Length = 24;
        SetFixedText(p->Code, std::string(40, 'F'));
        SetFixedText(p->Name, "ZZZZZZZ");
    }
    for (FiveToneCode& c : f.InfoCodes) {
        c.DecodeFunction = c.DecodeResponse = 255;
        c.Length = 12;
        SetFixedText(c.Code, std::string(12, 'F'));
        SetFixedText(c.Name, "ZZZZZZZ");
    }
    for (FiveToneEntry& e : f.Entries) {
        e.EmptyFlag = 0;
        e.Standard = 255;
        e.Length = 40;
        e.ToneLength = 100;
        SetFixedText(e.Code, std::string(40, 'F'));
        SetFixedText(e.Name, "ZZZZZZZ");
    }
    // The 0xA5 preset exposes any byte the write touches outside areas whose owner AreaAt reports
    // as FiveTone; every address below kImageSize is checked.
    image.Bytes.fill(0xA5);
    ASSERT_EQ(WriteError(), "");
    for (std::size_t a = 0; a < kImageSize; ++a) {
        const MemoryArea& area = AreaAt(static_cast<std::uint16_t>(a));
        if (area.Owner != AreaOwner::FiveTone) {
            EXPECT_EQ(image[a], 0xA5) << "address " << a << " " << area.Name;
        }
    }
}

TEST_F(FiveToneArea, FreshRadioReadsAndWritesBack) {
    // All 0xFF is what a fresh radio holds. Tone codes of 0xFF read as 70 ms, SelfId as "255255",
    // each user tone word as its default, each length as 0, and each bitmap bit as an empty entry.
    image.Bytes.fill(0xFF);
    const auto back = ReadBack();
    const FiveToneSettings& r = back->Radio.Settings.FiveTone;
    EXPECT_EQ(r.ToneLength, 70);
    EXPECT_EQ(std::string(r.SelfId.data(), 6), "255255");
    EXPECT_EQ(r.UserToneTable, kDefaultTones);
    EXPECT_EQ(back->Radio.FiveToneDecodeTime, 255);
    for (const FiveToneCode& c : r.InfoCodes) {
        EXPECT_EQ(c.Length, 0);
        EXPECT_EQ(TrimAtNull(c.Name), "");
    }
    for (const FiveToneEntry& e : r.Entries) {
        EXPECT_EQ(e.EmptyFlag, 1);
        EXPECT_EQ(e.Length, 0);
        EXPECT_EQ(e.ToneLength, 70);
        EXPECT_EQ(TrimAtNull(e.Name), "");
    }
    // Writing back what was read must succeed, so the values read from a fresh radio are ones the
    // write accepts.
    data = std::make_unique<DataState>(*back);
    image.Bytes.fill(0);
    EXPECT_EQ(WriteError(), "");
}

// A random legal 5-tone configuration in the form the readers store (texts
// followed by one NUL, codes exactly as long as their length, tone lengths in
// tens of milliseconds).
FiveToneSettings RandomSettings(std::mt19937& rng) {
    // pick includes both ends, and each range stays inside what the write accepts.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto hex = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "0123456789ABCDEF"[pick(0, 15)];
        return s;
    };
    auto name = [&] {
        std::string s;
        // Names use no blank or NUL and have at most seven characters, so trimming at NUL recovers
        // them exactly.
        for (int i = pick(0, 7); i > 0; --i) s += "ABCXYZ0129"[pick(0, 9)];
        return s;
    };
    auto entry = [&](FiveToneEntry& e, int most) {
        e.Standard = static_cast<std::uint8_t>(pick(0, 15));
        e.Length = static_cast<std::uint8_t>(pick(0, most));
        e.ToneLength = static_cast<std::uint8_t>(pick(3, 10) * 10);
        SetFixedText(e.Code, hex(e.Length));
        SetFixedText(e.Name, name());
    };
    FiveToneSettings f;
    f.Reserved0 = static_cast<std::uint8_t>(pick(0, 255));
    f.DecodeResponse = static_cast<std::uint8_t>(pick(0, 2));
    f.Standard = static_cast<std::uint8_t>(pick(0, 13));
    f.SelfIdLength = static_cast<std::uint8_t>(pick(0, 5));
    std::string id;
    // SelfId gets exactly SelfIdLength decimal digits, at most five, so the window holds it whole.
    for (int i = 0; i < f.SelfIdLength; ++i) id += static_cast<char>('0' + pick(0, 9));
    SetFixedText(f.SelfId, id);
    // Only tens from 30 to 100, the tone lengths that travel unchanged.
    f.ToneLength = static_cast<std::uint8_t>(pick(3, 10) * 10);
    f.Time60307 = static_cast<std::uint8_t>(pick(0, 250));
    f.Time60081 = static_cast<std::uint8_t>(pick(1, 255));
    f.Time60308 = static_cast<std::uint8_t>(pick(1, 255));
    f.Time60309 = static_cast<std::uint8_t>(pick(0, 75));
    f.FirstDigitDelay = static_cast<std::int16_t>(pick(1, 255));
    f.PauseTime = static_cast<std::int16_t>(pick(0, 255));
    f.PauseCode = static_cast<std::int16_t>(pick(0, 15));
    f.FirstCodeDelay = static_cast<std::int16_t>(pick(0, 250));
    f.SideTone = static_cast<std::int16_t>(pick(0, 1));
    f.FiveToneSeparator = static_cast<std::int16_t>(pick(0, 15));
    for (FiveToneCode& c : f.InfoCodes) {
        c.DecodeFunction = static_cast<std::uint8_t>(pick(0, 6));
        c.DecodeResponse = static_cast<std::uint8_t>(pick(0, 2));
        c.Length = static_cast<std::uint8_t>(pick(0, 12));
        SetFixedText(c.Code, hex(c.Length));
        SetFixedText(c.Name, name());
    }
    entry(f.PttIdBot, kFiveTonePttIdMaxDigits);
    entry(f.PttIdEot, kFiveTonePttIdMaxDigits);
    for (FiveToneEntry& e : f.Entries) {
        e.EmptyFlag = static_cast<std::int16_t>(pick(0, 1));
        entry(e, kFiveToneEntryMaxDigits);
    }
    for (std::int16_t& t : f.UserToneTable) t = static_cast<std::int16_t>(pick(0, 32767));
    return f;
}

TEST_F(FiveToneArea, RoundTripGivesTheSameSettingsExceptWhatTheImageDoesNotCarry) {
    // The fixed seed makes all twenty rounds repeat identically on every run.
    std::mt19937 rng(2609);
    for (int round = 0; round < 20; ++round) {
        five() = RandomSettings(rng);
        data->Radio.FiveToneDecodeTime = static_cast<std::uint8_t>(round * 10);
        image.Bytes.fill(0);
        ASSERT_EQ(WriteError(), "");

        // A bare DataState with marked Name and Spare values, so kept fields can be told apart
        // from ones the read fills.
        auto fresh = std::make_unique<DataState>();
        FiveToneSettings& begin = fresh->Radio.Settings.FiveTone;
        SetFixedText(begin.PttIdBot.Name, "BOT");
        begin.PttIdEot.Spare = 3;
        begin.Entries[1].Spare = 4;
        // Copied before the read, to know what the excluded fields must keep.
        const FiveToneSettings start = begin;
        GetCommDataBy5Tone(image, *fresh);

        // The exclusion list: fields the image does not carry keep the
        // values of the data set the read starts from.
        FiveToneSettings expected = five();
        for (FiveToneEntry* p : {&expected.PttIdBot, &expected.PttIdEot}) {
            // Each PTT-ID entry of expected takes its kept fields from its own entry in start.
            const FiveToneEntry& kept = p == &expected.PttIdBot ? start.PttIdBot : start.PttIdEot;
            p->EmptyFlag = kept.EmptyFlag;
            p->Spare = kept.Spare;
            p->Name = kept.Name;
        }
        // Entries are numbered 1 to 100.
        for (int k = 1; k <= 100; ++k) expected.Entries[k].Spare = start.Entries[k].Spare;
        // The one normalisation of legal data: an entry name shorter than
        // its blank-padded slot comes back blank-padded, without its NUL.
        FiveToneSettings actual = fresh->Radio.Settings.FiveTone;
        for (FiveToneSettings* f : {&expected, &actual})
            for (FiveToneEntry& e : f->Entries) SetFixedText(e.Name, TrimAtNull(e.Name));

        EXPECT_EQ(actual, expected) << "round " << round;
        // round * 10 reaches at most 190, which fits the decode-time byte.
        EXPECT_EQ(fresh->Radio.FiveToneDecodeTime, round * 10);
    }
}

// Through the conversion control: the converter's own message, once, and the
// areas after the failing code keep their preset.
TEST_F(FiveToneArea, FailureInTheControlShowsTheConverterMessageOnce) {
    test::FakeUi ui;
    ResetLinkState();
    InitImage(image);
    // The control runs its full converter list here, over InitImage's preset. PttIdEot at 25
    // digits is one past its window.
    five().PttIdEot.Length = 25;
    five().Entries[1].EmptyFlag = 0;
    // The flag is set true first so the test can see the failure clear it.
    Link().SetCommDataOk = true;
    EXPECT_FALSE(SetCommData(*data, image));
    EXPECT_FALSE(Link().SetCommDataOk);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"SetCommDataBy5ToneError"});
    // Entries[1] holds a code, so a written bitmap would show 0xFE here; 0xFF means the bitmap was
    // never written.
    EXPECT_EQ(image[0x0390], 0xFF);
    EXPECT_EQ(At(0x0500, 3), Bytes(3, 0));
    ResetLinkState();
}

}  // namespace
}  // namespace k26
