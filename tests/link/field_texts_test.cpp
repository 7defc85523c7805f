/*
 * Tests the field-table codecs for texts, counted hex digits, decimal digit windows, padded
 * numbers, frequencies and band limits by writing a record through a table into a FieldRig and
 * reading it back. Each case takes a fresh rig, so the image starts zeroed unless the case pokes
 * bytes into it first. A write that throws ImageWriteError comes back from the rig as false, and
 * the case tables mark that outcome with an empty byte list.
 */
#include "link/field_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area_test_support.h"
#include "core/state/program_state.h"
#include "field_test_rig.h"
#include "link/field_bytes.h"

namespace k26 {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Field;
using test::FieldRig;
using test::FieldString;

struct Named {
    FixedText<7> Name{};
};

TEST(FieldTexts, TextsArePaddedAndEmptyTextsAreZeros) {
    struct Case {
        const char* what;
        FixedText<7> text;
        std::uint8_t pad;
        std::size_t width;
        Bytes bytes;  // empty: the write fails
    };
    // With a short text the pad fills the rest of the window, but an empty or all-blank text is
    // written as zeros whatever the pad. A width of 5 for six stored characters is refused rather
    // than cut.
    const Case cases[] = {
        {"blank pad", Field<7>(std::string("AB\0    ", 7)), 0x20, 7, {0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}},
        {"NUL pad", Field<7>(std::string("AB\0    ", 7)), 0x00, 7, {0x41, 0x42, 0, 0, 0, 0, 0}},
        {"empty text", Field<7>(std::string("\0      ", 7)), 0x20, 7, {0, 0, 0, 0, 0, 0, 0}},
        {"blanks only", Field<7>("       "), 0x20, 7, {0, 0, 0, 0, 0, 0, 0}},
        {"full", Field<7>("ABCDEFG"), 0x20, 7, {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}},
        {"longer than its width", Field<7>("ABCDEF"), 0x20, 5, {}},
    };
    for (const Case& c : cases) {
        FieldRig rig;
        Named r{c.text};
        const bool ok = rig.Write(r, Fields(Text(0, c.width, &Named::Name, c.pad)));
        EXPECT_EQ(ok, !c.bytes.empty()) << c.what;
        if (ok) {
            EXPECT_EQ(rig.At(0, c.width), c.bytes) << c.what;
        }
    }
    // A character of two bytes in the Chinese code page is two bytes of the
    // field, written as they stand in either language.
    for (const int language : {1, 2}) {
        // UiLanguage is global program state, which is why the test resets it at its end.
        Program().UiLanguage = language;
        FieldRig rig;
        Named r{Field<7>(std::string("\xD5\xC5\0    ", 7))};
        ASSERT_TRUE(rig.Write(r, Fields(Text(0, 7, &Named::Name, 0x20))));
        EXPECT_EQ(rig.At(0, 7), (Bytes{0xD5, 0xC5, 0x20, 0x20, 0x20, 0x20, 0x20}));
    }
    ResetProgramState();
}

TEST(FieldTexts, ReadersEndATextAtAStopByteOrTrimIt) {
    struct Case {
        Bytes bytes;
        TextEnd ends;
        std::string field;
    };
    // StopsAtEmpty ends a text at the first 0xFF or 0x00. Trimmed ends it at a 0x00 and drops
    // trailing blanks, so blanks before a 0x00 stay, while AB followed only by blanks reads as AB;
    // a 0xFF is kept as a character.
    const Case cases[] = {
        {{0x41, 0x42, 0xFF, 0x43, 0x44, 0x45, 0x46}, TextEnd::StopsAtEmpty, std::string("AB\0    ", 7)},
        {{0x41, 0x42, 0x00, 0x43, 0x44, 0x45, 0x46}, TextEnd::StopsAtEmpty, std::string("AB\0    ", 7)},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, TextEnd::StopsAtEmpty, std::string("\0      ", 7)},
        {{0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}, TextEnd::StopsAtEmpty, "ABCDEFG"},
        {{0x41, 0x42, 0x20, 0x20, 0x00, 0x58, 0x59}, TextEnd::Trimmed, std::string("AB  \0  ", 7)},
        {{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}, TextEnd::Trimmed, std::string("AB\0    ", 7)},
        {{0x41, 0xFF, 0x42, 0x00, 0x00, 0x00, 0x00}, TextEnd::Trimmed, std::string("A\xFF" "B\0   ", 7)},
    };
    for (const Case& c : cases) {
        FieldRig rig;
        rig.Poke(0, c.bytes);
        EXPECT_EQ(FieldString(rig.Read<Named>(Fields(Text(0, 7, &Named::Name, 0x20, c.ends))).Name), c.field);
    }
}

struct Code {
    FixedText<6> Digits{};
    std::int16_t Length{};
};

// The count at +0, the digits from +1, six digits at most.
constexpr auto Counted(char pad, bool cut) {
    // ZeroAbove{6} turns a count over six into zero, so no digit byte is written. pad fills the
    // digits missing up to the count, and cut decides whether stored digits beyond the count may
    // fill an odd last nibble.
    return Fields(Byte(0, &Code::Length, ZeroAbove{6}), HexPairs(1, &Code::Digits, &Code::Length, 6, pad, cut));
}

TEST(FieldDigits, TwoDigitsAByteFollowTheirCount) {
    struct Case {
        const char* what;
        const char* stored;
        std::int16_t length;
        char pad;
        bool cut;
        Bytes bytes;  // count and three digit bytes; empty: the write fails
    };
    // A count of 3 writes two bytes: 0x12, then 3 with one more nibble, which is the stored 4
    // without cut (0x34) and the pad with it (0x3E). The third digit byte keeps its 0xAA, so
    // nothing past the count's bytes is written; a count of 5 writes all three.
    const Case cases[] = {
        {"a longer code fills the odd nibble", "12345", 3, '0', false, {3, 0x12, 0x34, 0xAA}},
        {"cut to its count first", "12345", 3, 'E', true, {3, 0x12, 0x3E, 0xAA}},
        {"padded to its count", "12", 5, '0', false, {5, 0x12, 0x00, 0x00}},
        {"padded with E", "12", 5, 'E', true, {5, 0x12, 0xEE, 0xEE}},
        {"a count above the window sends no digit", "123456", 7, '0', false, {0, 0xAA, 0xAA, 0xAA}},
        {"a digit that is not one", "1G", 2, '0', false, {}},
    };
    for (const Case& c : cases) {
        FieldRig rig;
        rig.Poke(1, {0xAA, 0xAA, 0xAA});
        Code r{Field<6>(c.stored), c.length};
        const bool ok = rig.Write(r, Counted(c.pad, c.cut));
        EXPECT_EQ(ok, !c.bytes.empty()) << c.what;
        if (ok) {
            EXPECT_EQ(rig.At(0, 4), c.bytes) << c.what;
        }
    }

    FieldRig rig;
    rig.Poke(0, {5, 0x12, 0xab, 0xCF});
    // Reading keeps Length digits of the bytes as upper-case hex: 0x12, 0xab, 0xCF with a count of
    // 5 give 12ABC.
    Code back = rig.Read<Code>(Counted('0', false));
    EXPECT_EQ(back.Length, 5);
    EXPECT_EQ(FieldString(back.Digits), std::string("12ABC\0", 6));
    // A count above six reads back as 0 and the digits as empty.
    rig.Poke(0, {7});  // above the window: no code
    back = rig.Read<Code>(Counted('0', false));
    EXPECT_EQ(back.Length, 0);
    EXPECT_EQ(FieldString(back.Digits), std::string("\0     ", 6));
}

TEST(FieldDigits, OneDigitAByteAndWhatABadByteReadsAs) {
    FieldRig rig;
    Code r{Field<6>("12"), 5};
    // One digit a byte: 12 with a count of 5 and pad E writes 1, 2 and three 0xE bytes.
    ASSERT_TRUE(rig.Write(r, Fields(HexDigitBytes(0, &Code::Digits, &Code::Length, 'E', BadDigit::AsItsHexText))));
    EXPECT_EQ(rig.At(0, 5), (Bytes{1, 2, 0xE, 0xE, 0xE}));
    ASSERT_TRUE(rig.Write(r, Fields(HexDigitBytes(0, &Code::Digits, 5, '0', BadDigit::ZeroInImage))));
    EXPECT_EQ(rig.At(0, 5), (Bytes{1, 2, 0, 0, 0}));

    rig.Poke(0, {0x01, 0x12, 0x03});
    Code start{{}, 3};
    // AsItsHexText turns 0x12 into two digits, so the count of 3 ends after 1, 1, 2 and the image
    // is untouched; ZeroInImage below reads the same byte as 0 and also zeros it in the image.
    Code back = rig.Read(Fields(HexDigitBytes(0, &Code::Digits, &Code::Length, 'E', BadDigit::AsItsHexText)), start);
    EXPECT_EQ(FieldString(back.Digits), std::string("112\0  ", 6));  // 0x12 gives two digits, then the count cuts
    EXPECT_EQ(rig.At(0, 3), (Bytes{0x01, 0x12, 0x03}));
    back = rig.Read(Fields(HexDigitBytes(0, &Code::Digits, 3, '0', BadDigit::ZeroInImage)), start);
    EXPECT_EQ(FieldString(back.Digits), std::string("103\0  ", 6));
    EXPECT_EQ(rig.At(0, 3), (Bytes{0x01, 0x00, 0x03}));
}

struct Id {
    FixedText<6> Digits{};
    std::uint8_t Length{};
    FixedText<3> Number{};
};

TEST(FieldDigits, ADecimalWindowUsesItsCountedDigits) {
    constexpr auto table = Fields(DecimalDigitBytes(0, 5, &Id::Digits, &Id::Length));
    struct Case {
        const char* stored;
        std::uint8_t length;
        Bytes bytes;  // empty: the write fails
    };
    // The count picks the digits sent, at most the window's five, and the rest of the window is
    // zero. Every counted character must be a decimal digit, so a NUL or a blank within the count
    // fails the write.
    const Case cases[] = {
        {"12345", 5, {1, 2, 3, 4, 5}},
        {"12345", 3, {1, 2, 3, 0, 0}},
        {"123456", 9, {1, 2, 3, 4, 5}},  // the window holds five
        {"12", 5, {}},                   // the padding is no digit
        {"1 345", 5, {}},
    };
    for (const Case& c : cases) {
        FieldRig rig;
        Id r{Field<6>(c.stored), c.length};
        const bool ok = rig.Write(r, table);
        EXPECT_EQ(ok, !c.bytes.empty()) << c.stored << " " << int(c.length);
        if (ok) {
            EXPECT_EQ(rig.At(0, 5), c.bytes) << c.stored;
        }
    }
    FieldRig rig;
    // On reading, the count counts bytes, and 12 gives two characters: bytes 1, 12, 3 read as 1123
    // with a count of 3, and all five read as 112345 with a count of 9.
    rig.Poke(0, {1, 12, 3, 4, 5});
    Id start{{}, 3};
    EXPECT_EQ(FieldString(rig.Read(table, start).Digits), std::string("1123\0 ", 6));
    start.Length = 9;
    EXPECT_EQ(FieldString(rig.Read(table, start).Digits), "112345");
}

TEST(FieldDigits, APaddedNumberIsStoredBackAsSent) {
    constexpr auto table = Fields(PaddedNumber(0, 3, &Id::Number));
    struct Case {
        const char* stored;
        const char* back;
        Bytes bytes;
    };
    // The write also sets the record's Number to what it sent: 5 is padded to 500, and any
    // non-digit, as in A1, sends and stores 000.
    const Case cases[] = {
        {"5\0 ", "500", {5, 0, 0}},
        {"123", "123", {1, 2, 3}},
        {"A1\0", "000", {0, 0, 0}},
        {"\0  ", "000", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        FieldRig rig;
        Id r;
        r.Number = Field<3>(std::string(c.stored, 3));
        ASSERT_TRUE(rig.Write(r, table)) << c.back;
        EXPECT_EQ(FieldString(r.Number), c.back);
        EXPECT_EQ(rig.At(0, 3), c.bytes) << c.back;
    }
    FieldRig rig;
    // A byte above 9 anywhere makes the whole number read as 000.
    rig.Poke(0, {1, 0x0A, 3});
    EXPECT_EQ(FieldString(rig.Read<Id>(table).Number), "000");
    rig.Poke(0, {1, 2, 3});
    EXPECT_EQ(FieldString(rig.Read<Id>(table).Number), "123");
}

struct Freq {
    FixedText<9> Rx{};
    FixedText<9> Offset{};
    double Limit{};
    double High{};
};

TEST(FieldFrequencies, FrequenciesAndBandLimits) {
    constexpr auto table =
        Fields(Frequency(0, &Freq::Rx, FrequencyText::Trimmed), Frequency(4, &Freq::Offset, FrequencyText::AsStored),
               BandLimit(8, &Freq::Limit, 0), BandLimit(12, &Freq::High, 1));
    struct Case {
        const char* what;
        FixedText<9> rx, offset;
        Bytes bytes;  // eight frequency bytes; empty: the write fails
    };
    // Eight of the nine digits go out as four hex-pair bytes, so 014500625 loses its last 5. An
    // empty frequency is four 0xFF bytes. A Trimmed text is padded with 0 digits, while AsStored
    // sends the offset as it stands, and its NUL fails the write.
    const Case cases[] = {
        {"eight digits of nine", Field<9>("014500625"), Field<9>("000600000"),
         {0x01, 0x45, 0x00, 0x62, 0x00, 0x06, 0x00, 0x00}},
        {"an empty frequency is none", Field<9>(std::string("\0", 1)), Field<9>("000000000"),
         {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"a short one is 0-padded", Field<9>(std::string("0145\0", 5)), Field<9>("000000000"),
         {0x01, 0x45, 0x00, 0x00, 0, 0, 0, 0}},
        {"the offset is sent untrimmed", Field<9>("014500000"), Field<9>(std::string("0006\0", 5)), {}},
    };
    for (const Case& c : cases) {
        FieldRig rig;
        Freq r{c.rx, c.offset, 136.0, 174.0};
        const bool ok = rig.Write(r, table);
        EXPECT_EQ(ok, !c.bytes.empty()) << c.what;
        if (ok) {
            EXPECT_EQ(rig.At(0, 8), c.bytes) << c.what;
        }
        if (ok) {
            EXPECT_EQ(rig.At(8, 8), (Bytes{0x01, 0x36, 0x00, 0x00, 0x01, 0x74, 0x00, 0x00})) << c.what;
        }
    }
    Freq bad{Field<9>("014500000"), Field<9>("000000000"), -1.0, 0.0};
    FieldRig rig;
    EXPECT_FALSE(rig.Write(bad, table));

    // Reading rebuilds the ninth digit from the eighth: 62 ends in 2, which gives 5. 0x4A is no
    // decimal digit, so the offset reads as zeros, and limit bytes of 0xFF give 100.0 for
    // BandLimit with 0 and 500.0 with 1.
    rig.Poke(0, {0x01, 0x45, 0x00, 0x62, 0x01, 0x4A, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    const Freq back = rig.Read<Freq>(table);
    EXPECT_EQ(FieldString(back.Rx), "014500625");
    EXPECT_EQ(FieldString(back.Offset), "000000000");  // no decimal number
    EXPECT_EQ(back.Limit, 100.0);              // the default low limit
    EXPECT_EQ(back.High, 500.0);               // the default high limit
}

}  // namespace
}  // namespace k26
