/*
 * Tests the helpers that turn values into image bytes: range-checked bytes and bit fields, strict
 * hex and decimal digits, the ninth frequency digit, writers held to their owner's areas, bitmap
 * bits and padded texts. A value that does not fit throws ImageWriteError instead of being stored
 * in part.
 */
#include "link/image_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state/program_state.h"

namespace k26 {
namespace {

TEST(ImageCodec, BytesAndBitFieldsMustFit) {
    EXPECT_EQ(CheckedByte(0), 0);
    EXPECT_EQ(CheckedByte(255), 255);
    EXPECT_THROW(CheckedByte(256), ImageWriteError);
    EXPECT_THROW(CheckedByte(-1), ImageWriteError);

    // Each entry is value, first bit and width: 1 at bit 0, 3 at bits 2 and 3, and 1 at bit 7 give
    // 0x01 + 0x0C + 0x80, which is 0x8D. A value wider than its field, or a negative one, throws.
    EXPECT_EQ(PackBits({{1, 0, 1}, {3, 2, 2}, {1, 7, 1}}), 0x8D);
    struct Bad { long long value; int width; };
    for (const Bad& b : {Bad{2, 1}, Bad{4, 2}, Bad{-1, 4}, Bad{16, 4}}) {
        EXPECT_THROW(PackBits({{b.value, 2, b.width}}), ImageWriteError) << b.value << "/" << b.width;
    }
    // BitsOf shifts right by the position and masks to the width: 0xB4 shifted by 2 is 0x2D, whose
    // low two bits are 1.
    EXPECT_EQ(BitsOf(0xB4, 2, 2), 1);
    EXPECT_EQ(BitsOf(0xB4, 4, 4), 0xB);
}

TEST(ImageCodec, DigitsAreStrict) {
    EXPECT_EQ(HexPairByte('a', 'F'), 0xAF);
    EXPECT_EQ(HexDigitByte('9'), 9);
    EXPECT_EQ(DecimalDigitByte('7'), 7);
    for (char c : {' ', '+', '-', 'G', 'x', '\0', '.', '\xB0'}) {
        // The value forms return -1 for a non-digit where the byte forms throw; lower-case hex is
        // accepted.
        EXPECT_EQ(HexDigitValue(c), -1) << int(c);
        EXPECT_THROW(HexDigitByte(c), ImageWriteError) << int(c);
    }
    EXPECT_THROW(DecimalDigitByte('A'), ImageWriteError);
    EXPECT_EQ(DecimalDigitValue('A'), -1);
}

TEST(ImageCodec, NinthDigitFollowsTheEighth) {
    const std::string eighth = "0123456789AF";
    const std::string ninth = "005300650000";
    for (std::size_t i = 0; i < eighth.size(); ++i) EXPECT_EQ(NinthDigitAfter(eighth[i]), ninth[i]) << eighth[i];
}

TEST(ImageCodec, WriterStaysInsideItsOwnersDataAreas) {
    RadioImage image{};
    AreaWriter keys(image, AreaOwner::Keys);
    // The Keys writer may touch 0x01F0 to 0x01FE; 0x01EF and 0x01FF just outside, and addresses
    // elsewhere, throw, as does a value of 256 inside the area.
    keys.Put(0x01F0, 7);
    keys.Put(0x01FE, 255);
    EXPECT_EQ(image.Bytes[0x01F0], 7);
    for (std::uint32_t a : {0x01EFu, 0x01FFu, 0x0200u, 0x0000u, 0x0017u, 0x4000u}) {
        EXPECT_THROW(keys.Put(a, 1), ImageWriteError) << a;
    }
    EXPECT_THROW(keys.Put(0x01F1, 256), ImageWriteError);
    // Read-only and unused bytes have no writer at all.
    AreaWriter info(image, AreaOwner::Info);
    EXPECT_THROW(info.Put(0x0020, 1), ImageWriteError);
    AreaWriter book(image, AreaOwner::CommBook);
    EXPECT_THROW(book.Put(0x1C07, 1), ImageWriteError);
    EXPECT_EQ(image.Bytes[0x0020] + image.Bytes[0x1C07] + image.Bytes[0x01FF], 0);
}

TEST(ImageCodec, BitmapBitsAreClearedNotSubtracted) {
    RadioImage image{};
    AreaWriter out(image, AreaOwner::Frequency);
    out.ResetBitmap(AreaId::ChannelPresentBitmap);
    // Bit 8 is bit 0 of the second byte, so 0x0101 becomes 0xFE; bit 201 is bit 1 of byte 0x0100 +
    // 25, giving 0xFD at 0x0119.
    out.ClearBitmapBit(0x0100, 8);
    out.ClearBitmapBit(0x0100, 8);  // a duplicate changes nothing more
    out.ClearBitmapBit(0x0100, 201);
    EXPECT_EQ(image.Bytes[0x0101], 0xFE);
    EXPECT_EQ(image.Bytes[0x0100], 0xFF);
    EXPECT_EQ(image.Bytes[0x0119], 0xFD);
    EXPECT_FALSE(BitmapBitSet(image, 0x0100, 8));
    EXPECT_TRUE(BitmapBitSet(image, 0x0100, 9));
    EXPECT_THROW(out.ClearBitmapBit(0x0100, 208), ImageWriteError);  // 0x011A is not the bitmap's
    EXPECT_THROW(out.ClearBitmapBit(0x0100, -1), ImageWriteError);
}

TEST(ImageCodec, TextsArePaddedAndMustFitTheirWindow) {
    ResetProgramState();
    RadioImage image{};
    image.Bytes.fill(0x77);
    AreaWriter out(image, AreaOwner::Option);
    out.PutText(0x03E0, 7, "Hi", 0x00);
    EXPECT_EQ(std::string(image.Bytes.begin() + 0x03E0, image.Bytes.begin() + 0x03E7), std::string("Hi\0\0\0\0\0", 7));
    // An empty text is written as zeros even with a blank pad, and a text too long throws without
    // touching the byte after the window.
    out.PutText(0x03E0, 7, "", 0x20);
    EXPECT_EQ(std::string(image.Bytes.begin() + 0x03E0, image.Bytes.begin() + 0x03E7), std::string(7, '\0'));
    EXPECT_THROW(out.PutText(0x03E0, 7, "TOOLONG!", 0x00), ImageWriteError);
    EXPECT_EQ(image.Bytes[0x03E7], 0x77);

    // A text's bytes go as they stand in either language: a GBK character
    // is two bytes of the field, as it is two characters of Windows-1252.
    for (const int language : {1, 2}) {
        Program().UiLanguage = language;
        image.Bytes.fill(0x77);
        out.PutText(0x03E0, 7, "A\xC4\xE3", 0x20);
        EXPECT_EQ(std::string(image.Bytes.begin() + 0x03E0, image.Bytes.begin() + 0x03E7), "A\xC4\xE3    ");
        EXPECT_THROW(out.PutText(0x03E0, 7, "\xD5\xC5\xC8\xFD\xD5\xC5\xC8\xFD", 0x20), ImageWriteError);
    }
    ResetProgramState();
}

TEST(ImageCodec, TextsReadUpToAnEmptyByte) {
    RadioImage image{};
    const std::uint8_t bytes[] = {'A', 'B', 0xFF, 'C'};
    std::copy(std::begin(bytes), std::end(bytes), image.Bytes.begin() + 0x0B08);
    // Reading stops at the 0xFF and keeps one NUL after the text, or none when the width ends
    // first; zero bytes count as empty too.
    EXPECT_EQ(ImageTextStoppingAtEmpty(image, 0x0B08, 7), std::string("AB\0", 3));
    EXPECT_EQ(ImageTextStoppingAtEmpty(image, 0x0B08, 2), "AB");
    EXPECT_EQ(ImageTextStoppingAtEmpty(image, 0x0B0C, 3), std::string("\0", 1));
    EXPECT_EQ(HexTextOf(image, 0x0B08, 3), "4142FF");
}

}  // namespace
}  // namespace k26
