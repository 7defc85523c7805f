/*
 * Tests the shared helpers behind the area readers and writers: an AreaWriter bound to one
 * AreaOwner, the byte, bit and digit checks, the one-byte text check and ReadTextUntil. Each
 * rejected value is expected as an ImageWriteError exception.
 */
#include "link/area_codec.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "core/program_state.h"

namespace k26 {
namespace {

TEST(AreaWriter, WritesOnlyTheDataAreasOfItsOwner) {
    RadioImage image;
    // Keys may write 0x01F0 and 0x01FE, but 0x01FF is already refused as the gap after them.
    AreaWriter keys(image, AreaOwner::Keys);
    keys.Put(0x01F0, 7);
    keys.Put(0x01FE, 8);
    EXPECT_EQ(image[0x01F0], 7);
    EXPECT_EQ(image[0x01FE], 8);
    // The gap after the keys, a neighbour's area and addresses past the end.
    EXPECT_THROW(keys.Put(0x01FF, 1), ImageWriteError);
    EXPECT_THROW(keys.Put(0x0200, 1), ImageWriteError);
    EXPECT_THROW(keys.Put(0x4000, 1), ImageWriteError);
    // The eighth book name byte is read, never written.
    AreaWriter book(image, AreaOwner::CommBook);
    EXPECT_THROW(book.Put(0x1C07, 1), ImageWriteError);
    EXPECT_NO_THROW(book.Put(0x1C06, 1));
    // A refused Put leaves the image as it was, so these bytes still hold the zero a new
    // RadioImage starts with.
    EXPECT_EQ(image[0x01FF], 0);
    EXPECT_EQ(image[0x0200], 0);
    EXPECT_EQ(image[0x1C07], 0);
}

TEST(AreaCodec, ValuesMustFitTheirByteOrBit) {
    EXPECT_EQ(FitByte(0), 0);
    EXPECT_EQ(FitByte(255), 255);
    EXPECT_THROW(FitByte(-1), ImageWriteError);
    EXPECT_THROW(FitByte(256), ImageWriteError);
    EXPECT_EQ(FitBit(0), 0);
    EXPECT_EQ(FitBit(1), 1);
    EXPECT_THROW(FitBit(2), ImageWriteError);
    EXPECT_THROW(FitBit(-1), ImageWriteError);
}

TEST(AreaCodec, DigitsAreStrict) {
    EXPECT_EQ(HexPairByte('1', '2'), 0x12);
    EXPECT_EQ(HexPairByte('E', 'f'), 0xEF);
    for (char bad : {'G', 'g', ' ', '\0', '.', '-', '+', 'x'}) {
        SCOPED_TRACE(static_cast<int>(bad));
        EXPECT_EQ(HexDigitValue(bad), -1);
        EXPECT_THROW(HexPairByte('1', bad), ImageWriteError);
    }
    EXPECT_EQ(DecimalDigitByte('0'), 0);
    EXPECT_EQ(DecimalDigitByte('9'), 9);
    for (char bad : {'A', 'e', 'E', ' ', '.', '-'}) EXPECT_THROW(DecimalDigitByte(bad), ImageWriteError);
}

TEST(AreaCodec, TwoByteCharactersFailOnlyInTheChineseCodePage) {
    // UiLanguage is program-wide state, so it is reset here and at the end to keep other tests
    // from running under language 2.
    ResetProgramState();
    const std::string gbk = "\xC4\xE3";
    EXPECT_NO_THROW(CheckOneByteText(gbk));  // two Windows-1252 characters
    Program().UiLanguage = 2;
    EXPECT_THROW(CheckOneByteText(gbk), ImageWriteError);
    EXPECT_NO_THROW(CheckOneByteText("ABC 123"));
    ResetProgramState();
}

TEST(AreaCodec, ReadTextUntilStopsWithOneNul) {
    RadioImage image;
    const std::uint8_t bytes[] = {'A', 'B', 0xFF, 'C'};
    for (std::size_t i = 0; i < 4; ++i) image[0x100 + i] = bytes[i];
    // The 0xFF at 0x102 ends the text with one NUL in its place and nothing after it, so 4 asked
    // bytes give 3.
    EXPECT_EQ(ReadTextUntil(image, 0x100, 4, kStopAtFF), std::string("AB\0", 3));
    EXPECT_EQ(ReadTextUntil(image, 0x100, 2, kStopAtFF), "AB");
    // Under kStopAtFF a zero byte is ordinary text, so three come back; kStopAtNulOrFF stops at
    // the first one.
    EXPECT_EQ(ReadTextUntil(image, 0x104, 3, kStopAtFF), std::string("\0\0\0", 3));
    EXPECT_EQ(ReadTextUntil(image, 0x104, 3, kStopAtNulOrFF), std::string("\0", 1));
    // Never past the end of the image.
    EXPECT_EQ(ReadTextUntil(image, kImageSize - 1, 4, kStopAtFF).size(), 1u);
}

}  // namespace
}  // namespace k26
