/*
 * Tests the DTMF area, whose writer turns a DtmfSettings record into bytes from 0x02E0 on and
 * whose reader maps radio bytes back. Characters and times out of range are replaced with fixed
 * values in the image, not in the record. Codes are packed two hex digits per byte into fixed
 * windows, each followed by a count byte, and the own ID is three digit bytes. WriteDtmfArea gives
 * the record as the write's third argument, so the own ID the writer settles on can be checked in
 * it.
 */
#include "link/area_dtmf.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "core/data/record_defaults.h"

namespace k26 {
namespace {

using test::Bytes;
using test::Field;
using test::FieldString;
using test::FilledImage;
using Row = std::vector<std::uint8_t>;

const test::AreaUnderTest<DtmfSettings> kDtmfArea{
    SetCommDataByDTMF, GetCommDataByDTMF, AreaOwner::Dtmf,
    [](DataState& d) -> DtmfSettings& { return d.Radio.Settings.Dtmf; }};

// The write stores the normalised own ID back into `d`.
bool WriteDtmfArea(DtmfSettings& d, RadioImage& image) { return kDtmfArea.Write(d, image, &d); }

// DTMF settings as a new data set holds them: every code empty (blanks).
DtmfSettings DefaultDtmf() {
    DtmfSettings d{};
    DefaultDtmfSettings(d);
    return d;
}

TEST(DtmfArea, SettingsBytesAndTheirNormalisation) {
    struct Case {
        const char* name;
        std::int16_t separator, group, response, firstDelay;
        Row bytes;  // 0x02E0 to 0x02E4
        std::int16_t separatorBack, groupBack, responseBack, firstDelayBack;
    };
    // A separator of 9, 16 or -1 is written as 14, and a group character of 9 or -1 as 0xFF, as is
    // 255. A decode response of 3 becomes 0 and a first-digit delay of 251 becomes 0. The 20 at
    // 0x02E3 is the default record's pre-send delay.
    const Case cases[] = {
        {"in range", 10, 15, 2, 250, {10, 15, 2, 20, 250}, 10, 15, 2, 250},
        {"separator 9, group off", 9, 255, 0, 0, {14, 0xFF, 0, 20, 0}, 14, 255, 0, 0},
        {"out of range", 16, 9, 3, 251, {14, 0xFF, 0, 20, 0}, 14, 255, 0, 0},
        {"negative characters", -1, -1, 1, 1, {14, 0xFF, 1, 20, 1}, 14, 255, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DtmfSettings d = DefaultDtmf();
        d.SeparatorChar = c.separator;
        d.GroupChar = c.group;
        d.DecodeResponse = c.response;
        d.FirstDigitDelay = c.firstDelay;
        RadioImage image = FilledImage(0xA5);
        ASSERT_TRUE(WriteDtmfArea(d, image));
        EXPECT_EQ(Bytes(image, 0x02E0, 5), c.bytes);
        // The record keeps what it held; only the image is normalised.
        EXPECT_EQ(d.SeparatorChar, c.separator);
        EXPECT_EQ(d.GroupChar, c.group);
        EXPECT_EQ(d.DecodeResponse, c.response);

        // The read gives the normalised values, not what the record held.
        DtmfSettings back{};
        kDtmfArea.Read(image, back);
        EXPECT_EQ(back.SeparatorChar, c.separatorBack);
        EXPECT_EQ(back.GroupChar, c.groupBack);
        EXPECT_EQ(back.DecodeResponse, c.responseBack);
        EXPECT_EQ(back.FirstDigitDelay, c.firstDelayBack);
    }
}

TEST(DtmfArea, ReaderNormalisesRadioBytes) {
    RadioImage image;
    image[0x02E0] = 0x09;
    image[0x02E1] = 0x05;  // not a group character and not off: "A"
    image[0x02E2] = 3;
    image[0x02E4] = 251;
    image[0x02E3] = 0xFE;  // the others are taken as they are
    auto data = test::NewDataState();
    // The reader maps separator 9 to 14, group 0x05 to 10, and a response of 3 and a delay of 251
    // to 0.
    GetCommDataByDTMF(image, *data);
    const DtmfSettings& d = data->Radio.Settings.Dtmf;
    EXPECT_EQ(d.SeparatorChar, 14);
    EXPECT_EQ(d.GroupChar, 10);
    EXPECT_EQ(d.DecodeResponse, 0);
    EXPECT_EQ(d.FirstDigitDelay, 0);
    EXPECT_EQ(d.PreSendDelay, 0xFE);
    // The two times are set to 0 in the image as well; the characters are not.
    EXPECT_EQ(Bytes(image, 0x02E0, 5), (Row{0x09, 0x05, 0, 0xFE, 0}));
}

TEST(DtmfArea, OtherSettingsBytesAndGaps) {
    DtmfSettings d = DefaultDtmf();
    d.ResetTime = 250;
    d.SideTone = 1;
    d.PostSendDelay = 7;
    d.PauseTime = 75;
    RadioImage image = FilledImage(0xA5);
    ASSERT_TRUE(WriteDtmfArea(d, image));
    // These fields sit at fixed addresses with gaps between them, and the 0xA5 fill proves the
    // gaps stay untouched.
    EXPECT_EQ(image[0x02E5], 250);
    EXPECT_EQ(Bytes(image, 0x02ED, 3), (Row{1, 7, 75}));
    EXPECT_EQ(image[0x02E6], 0xA5);
    EXPECT_EQ(Bytes(image, 0x02EA, 3), (Row{0xA5, 0xA5, 0xA5}));
    EXPECT_EQ(Bytes(image, 0x034D, 3), (Row{0xA5, 0xA5, 0xA5}));
    EXPECT_EQ(Bytes(image, 0x040D, 3), (Row{0xA5, 0xA5, 0xA5}));
}

TEST(DtmfArea, OwnId) {
    struct Case {
        std::string stored;
        std::string storedBack;  // what a write leaves in the record
        Row bytes;
    };
    // Each ID character becomes one digit byte, and text after a NUL is taken as zeros, so "5",
    // NUL, blank gives 500. A letter or blanks alone give 000, both in the image and in the
    // record.
    const Case cases[] = {
        {"123", "123", {1, 2, 3}},
        {std::string("5\0 ", 3), "500", {5, 0, 0}},
        {"1A ", "000", {0, 0, 0}},
        {"   ", "000", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DtmfSettings d = DefaultDtmf();
        d.OwnId = Field<3>(c.stored);
        RadioImage image;
        ASSERT_TRUE(WriteDtmfArea(d, image));
        EXPECT_EQ(FieldString(d.OwnId), c.storedBack);
        EXPECT_EQ(Bytes(image, 0x02E7, 3), c.bytes);
        DtmfSettings back{};
        kDtmfArea.Read(image, back);
        EXPECT_EQ(FieldString(back.OwnId), c.storedBack);
    }

    // A number that is not made of digits alone fails.
    DtmfSettings d = DefaultDtmf();
    // Unlike "1A ", "1.5" is not turned into 000: the write returns false.
    d.OwnId = Field<3>("1.5");
    RadioImage image;
    EXPECT_FALSE(WriteDtmfArea(d, image));

    // A byte above 9 in the ID makes the whole ID read as 000.
    image[0x02E8] = 0x0A;
    kDtmfArea.Read(image, d);
    EXPECT_EQ(FieldString(d.OwnId), "000");
}

TEST(DtmfArea, CodesTwoDigitsPerByteWithTheirCount) {
    struct Case {
        const char* name;
        std::string code;
        std::int16_t length;
        Row digits;      // the first bytes of the window
        std::uint8_t count;
        std::string back;  // the code text read back
    };
    // Digits pack high nibble first, and an odd count leaves the last low nibble 0. The count byte
    // holds Length rather than the text size, so "12" with length 4 reads back 1200, and
    // lower-case hex reads back upper-case.
    const Case cases[] = {
        {"odd", "12345", 5, {0x12, 0x34, 0x50, 0x00}, 5, "12345"},
        {"even with star and hash", "1E2F", 4, {0x1E, 0x2F, 0x00}, 4, "1E2F"},
        {"shorter text than length", "12", 4, {0x12, 0x00, 0x00}, 4, "1200"},
        {"longer text than length", "123456", 3, {0x12, 0x34, 0x00}, 3, "123"},
        {"lower case hex", "ab", 2, {0xAB, 0x00}, 2, "AB"},
        {"empty", "", 0, {0x00, 0x00}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same code goes into four windows: Codes[0] at 0x0400 and Codes[15] at 0x04F0, each
        // 16 bytes with its count at offset 12, PttIdEot at 0x0350, and the 14-digit StunCode at
        // 0x02F8 with its count at offset 7.
        DtmfSettings d = DefaultDtmf();
        d.Codes[0].Code = Field<24>(c.code);
        d.Codes[0].Length = c.length;
        d.Codes[15] = d.Codes[0];
        d.PttIdEot = d.Codes[0];
        d.StunCode.Code = Field<14>(c.code);
        d.StunCode.Length = c.length;
        RadioImage image;
        ASSERT_TRUE(WriteDtmfArea(d, image));
        EXPECT_EQ(Bytes(image, 0x0400, c.digits.size()), c.digits);
        EXPECT_EQ(image[0x040C], c.count);
        EXPECT_EQ(Bytes(image, 0x04F0, c.digits.size()), c.digits);
        EXPECT_EQ(image[0x04FC], c.count);
        EXPECT_EQ(Bytes(image, 0x0350, c.digits.size()), c.digits);
        EXPECT_EQ(image[0x035C], c.count);
        EXPECT_EQ(Bytes(image, 0x02F8, c.digits.size()), c.digits);
        EXPECT_EQ(image[0x02FF], c.count);

        DtmfSettings back{};
        kDtmfArea.Read(image, back);
        // A read code is its digits, one NUL, then blanks to 24 characters; the stun code keeps
        // the first 14 of those.
        const std::string code24 = c.back + std::string("\0", 1) + std::string(23 - c.back.size(), ' ');
        EXPECT_EQ(back.Codes[0].Length, c.count);
        EXPECT_EQ(FieldString(back.Codes[0].Code), code24);
        EXPECT_EQ(FieldString(back.Codes[15].Code), code24);
        EXPECT_EQ(FieldString(back.PttIdEot.Code), code24);
        EXPECT_EQ(FieldString(back.StunCode.Code), code24.substr(0, 14));
    }
}

TEST(DtmfArea, FullWindowsAndLengthsAboveThem) {
    DtmfSettings d = DefaultDtmf();
    d.PttIdBot.Code = Field<24>("123456789ABCDEF012345678");
    d.PttIdBot.Length = 24;
    d.KillCode.Code = Field<14>("0123456789ABCD");
    d.KillCode.Length = 14;
    RadioImage image = FilledImage(0xA5);
    ASSERT_TRUE(WriteDtmfArea(d, image));
    // 24 digits fill twelve bytes with the count at 0x034C; the kill code's 14 digits fill seven
    // bytes with the count at 0x02F7.
    EXPECT_EQ(Bytes(image, 0x0340, 13),
              (Row{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x12, 0x34, 0x56, 0x78, 24}));
    EXPECT_EQ(Bytes(image, 0x02F0, 8), (Row{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 14}));
    DtmfSettings back{};
    kDtmfArea.Read(image, back);
    EXPECT_EQ(FieldString(back.PttIdBot.Code), "123456789ABCDEF012345678");  // fills it: no NUL
    EXPECT_EQ(FieldString(back.KillCode.Code), "0123456789ABCD");

    // A length above the window is sent as no code at all.
    d.KillCode.Length = 15;
    d.PttIdBot.Length = 25;
    image = FilledImage(0xA5);
    ASSERT_TRUE(WriteDtmfArea(d, image));
    // Only the count byte is written, as 0, while the digit bytes keep the fill.
    EXPECT_EQ(image[0x02F7], 0);
    EXPECT_EQ(image[0x034C], 0);
    EXPECT_EQ(Bytes(image, 0x02F0, 7), Row(7, 0xA5));
    EXPECT_EQ(Bytes(image, 0x0340, 12), Row(12, 0xA5));

    // A radio count above the window reads as an empty code.
    image[0x034C] = 30;
    image[0x02F7] = 15;
    image[0x040C] = 25;
    kDtmfArea.Read(image, back);
    // Each window given a count above its size reads as length 0 and an empty code.
    EXPECT_EQ(back.PttIdBot.Length, 0);
    EXPECT_EQ(FieldString(back.PttIdBot.Code), std::string("\0", 1) + std::string(23, ' '));
    EXPECT_EQ(back.KillCode.Length, 0);
    EXPECT_EQ(back.Codes[0].Length, 0);
}

TEST(DtmfArea, WriteFailures) {
    struct FailCase {
        const char* name;
        void (*spoil)(DtmfSettings&);
    };
    // Each case spoils one field of a valid default record with a negative number, a value above a
    // byte, a character that is no hex digit, or a signed own ID, and the write must return false.
    const FailCase cases[] = {
        {"negative decode response", [](DtmfSettings& d) { d.DecodeResponse = -1; }},
        {"negative first-digit delay", [](DtmfSettings& d) { d.FirstDigitDelay = -5; }},
        {"pre-send delay above a byte", [](DtmfSettings& d) { d.PreSendDelay = 256; }},
        {"pause time negative", [](DtmfSettings& d) { d.PauseTime = -1; }},
        {"not a hex digit", [](DtmfSettings& d) { d.Codes[3].Code = Field<24>("12G4"); d.Codes[3].Length = 4; }},
        {"exponent letter is no digit", [](DtmfSettings& d) { d.StunCode.Code = Field<14>("1e+5"); d.StunCode.Length = 4; }},
        {"blank inside a code", [](DtmfSettings& d) { d.PttIdBot.Code = Field<24>("1 2"); d.PttIdBot.Length = 3; }},
        {"negative length", [](DtmfSettings& d) { d.KillCode.Length = -1; }},
        {"signed own ID", [](DtmfSettings& d) { d.OwnId = Field<3>("-12"); }},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        DtmfSettings d = DefaultDtmf();
        c.spoil(d);
        RadioImage image;
        EXPECT_FALSE(WriteDtmfArea(d, image));
    }
}

TEST(DtmfArea, FieldsOutsideTheImageKeepTheirValues) {
    DtmfSettings d = DefaultDtmf();
    d.AniOn = 1;
    d.SendTime = 4;
    d.PttIdMode = 2;
    // AniOn, SendTime and PttIdMode keep their values through a read, while the fields read from
    // the 0xFF fill come out as group 255, separator 14 and own ID 000.
    kDtmfArea.Read(FilledImage(0xFF), d);
    EXPECT_EQ(d.AniOn, 1);
    EXPECT_EQ(d.SendTime, 4);
    EXPECT_EQ(d.PttIdMode, 2);
    EXPECT_EQ(d.GroupChar, 255);
    EXPECT_EQ(d.SeparatorChar, 14);
    EXPECT_EQ(FieldString(d.OwnId), "000");
}

}  // namespace
}  // namespace k26
