#include "link/area_two_tone.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "core/state/program_state.h"

namespace k26 {
namespace {

using test::Bytes;
using test::Field;
using test::FieldString;
using test::FilledImage;
using Row = std::vector<std::uint8_t>;

const test::AreaUnderTest<TwoToneSettings> kTwoToneArea{
    SetCommDataBy2Tone, GetCommDataBy2Tone, AreaOwner::TwoTone,
    [](DataState& d) -> TwoToneSettings& { return d.Radio.Settings.TwoTone; }};

// An image with the preset of the 2-tone bitmap (all entries empty).
RadioImage PresetImage() {
    RadioImage image;
    for (std::size_t i = 0; i < 4; ++i) image[0x0380 + i] = 0xFF;
    return image;
}

// Every entry empty, with the empty name a read gives back.
TwoToneSettings AllEmpty() {
    TwoToneSettings t{};
    for (auto& e : t.Entries) {
        e.EmptyFlag = 1;
        e.Name = Field<7>(std::string("\0", 1));
    }
    return t;
}

// Every two-byte value travels swapped against the record: the decode tones
// and counts (high byte first in the record) go low byte first, the tones A to
// D (low byte first in the record) go high byte first.
TEST(TwoToneArea, HeaderBytesSwapped) {
    TwoToneSettings t = AllEmpty();
    t.DecodeFre1 = HighFirstBytes(3217);
    t.DecodeFre2 = HighFirstBytes(9281);
    t.DecodeCount1 = HighFirstBytes(14920);
    t.DecodeCount2 = HighFirstBytes(5172);
    t.DecodeResponse = 2;
    t.Time0 = 5;
    t.Time1 = 100;
    t.Time2 = 10;
    t.Time3 = 20;
    t.Time4 = 250;
    t.SideTone = 1;
    t.DecodeFormat = 14;
    SetToneFreValue(t, 0, 3217);
    SetToneFreValue(t, 1, 9281);
    SetToneFreValue(t, 2, 6265);
    SetToneFreValue(t, 3, 20438);
    RadioImage image = PresetImage();
    image[0x0318] = 0xA5;
    ASSERT_TRUE(kTwoToneArea.Write(t, image));
    EXPECT_EQ(Bytes(image, 0x0300, 24),
              (Row{0x91, 0x0C, 0x41, 0x24, 0x48, 0x3A, 0x34, 0x14, 2, 5, 100, 10, 20, 250, 1, 14,
                   0x0C, 0x91, 0x24, 0x41, 0x18, 0x79, 0x4F, 0xD6}));
    EXPECT_EQ(image[0x0318], 0xA5);

    TwoToneSettings back{};
    kTwoToneArea.Read(image, back);
    EXPECT_EQ(back, t);
}

TEST(TwoToneArea, EntriesSlotsAndBitmap) {
    TwoToneSettings t = AllEmpty();
    TwoToneEntry& first = t.Entries[1];
    first.EmptyFlag = 0;
    first.Count1 = HighFirstBytes(14920);
    first.Count2 = HighFirstBytes(5172);
    first.Fre1 = HighFirstBytes(3217);
    first.Fre2 = HighFirstBytes(9281);
    first.Name = Field<7>(std::string("AB\0    ", 7));
    t.Entries[9].EmptyFlag = 0;  // bit 0 of the second bitmap byte
    t.Entries[32].EmptyFlag = 0;
    // An empty entry is written into its slot all the same.
    t.Entries[2].Fre1 = HighFirstBytes(0x1234);
    t.Entries[2].Name = Field<7>("FULLSEV");

    RadioImage image = PresetImage();
    ASSERT_TRUE(kTwoToneArea.Write(t, image));
    EXPECT_EQ(Bytes(image, 0x0380, 4), (Row{0xFE, 0xFE, 0xFF, 0x7F}));
    EXPECT_EQ(Bytes(image, 0x0B00, 16),
              (Row{0x48, 0x3A, 0x34, 0x14, 0x91, 0x0C, 0x41, 0x24, 'A', 'B', 0x20, 0x20, 0x20, 0x20, 0x20, 0x00}));
    EXPECT_EQ(Bytes(image, 0x0B10, 15),
              (Row{0, 0, 0, 0, 0x34, 0x12, 0, 0, 'F', 'U', 'L', 'L', 'S', 'E', 'V'}));
    // An empty name gives seven zero bytes.
    EXPECT_EQ(Bytes(image, 0x0B28, 7), Row(7, 0x00));

    TwoToneSettings back{};
    kTwoToneArea.Read(image, back);
    EXPECT_EQ(back.Entries[1].EmptyFlag, 0);
    EXPECT_EQ(back.Entries[2].EmptyFlag, 1);
    EXPECT_EQ(back.Entries[9].EmptyFlag, 0);
    EXPECT_EQ(back.Entries[32].EmptyFlag, 0);
    EXPECT_EQ(back.Entries[1].Count1, first.Count1);
    EXPECT_EQ(back.Entries[1].Fre2, first.Fre2);
    // The blanks after the name come back; trimmed it is the same name.
    EXPECT_EQ(FieldString(back.Entries[1].Name), "AB     ");
    EXPECT_EQ(FieldString(back.Entries[2].Name), "FULLSEV");
    EXPECT_EQ(FieldString(back.Entries[3].Name), std::string("\0      ", 7));
    EXPECT_EQ(back.Entries[2].Fre1, HighFirstBytes(0x1234));
}

TEST(TwoToneArea, ReaderBuildsTheRecordAnew) {
    RadioImage image = FilledImage(0xFF);
    image[0x030F] = 20;  // no such format: reads as 0
    TwoToneSettings t{};
    t.Entries[5].Name = Field<7>("OLDNAME");
    t.Entries[5].EmptyFlag = 0;
    kTwoToneArea.Read(image, t);
    EXPECT_EQ(t.DecodeFormat, 0);
    EXPECT_EQ(t.DecodeFre1, (BytePair{0xFF, 0xFF}));
    for (const TwoToneEntry& e : t.Entries) {
        EXPECT_EQ(e.EmptyFlag, 1);
        EXPECT_EQ(FieldString(e.Name), std::string("\0      ", 7));  // 0xFF ends a name
    }
    image[0x030F] = 15;
    kTwoToneArea.Read(image, t);
    EXPECT_EQ(t.DecodeFormat, 0);
    image[0x030F] = 14;
    kTwoToneArea.Read(image, t);
    EXPECT_EQ(t.DecodeFormat, 14);
}

TEST(TwoToneArea, WriteFailures) {
    // A flag other than 0 or 1 could mark a neighbour's bit: it fails.
    for (std::int16_t flag : {2, -1, 255}) {
        SCOPED_TRACE(flag);
        TwoToneSettings t = AllEmpty();
        t.Entries[4].EmptyFlag = flag;
        RadioImage image = PresetImage();
        EXPECT_FALSE(kTwoToneArea.Write(t, image));
        EXPECT_EQ(Bytes(image, 0x0380, 4), Row(4, 0xFF));
    }

}

TEST(TwoToneArea, NamesOfTwoByteCharactersGoAsTheirBytesInEitherLanguage) {
    TwoToneSettings t = AllEmpty();
    t.Entries[32].Name = Field<7>("\xB0\xA1");  // one GBK character
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        ResetProgramState();
        Program().UiLanguage = language;
        RadioImage image = PresetImage();
        ASSERT_TRUE(kTwoToneArea.Write(t, image));
        EXPECT_EQ(Bytes(image, 0x0B00 + 31 * 16 + 8, 7), (Row{0xB0, 0xA1, 0x20, 0x20, 0x20, 0x20, 0x20}));
        TwoToneSettings back{};
        kTwoToneArea.Read(image, back);
        EXPECT_EQ(FieldString(back.Entries[32].Name), FieldString(t.Entries[32].Name));
    }
    ResetProgramState();
}

}  // namespace
}  // namespace k26
