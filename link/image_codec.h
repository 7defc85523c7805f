#pragma once
// The encodings that every area of the radio image shares: checked bytes and
// bit fields, hex and decimal digits, BCD frequencies, texts and bitmaps.
// Writers go through an AreaWriter, which refuses any byte outside its
// owner's areas and any value that does not fit its place, by throwing
// ImageWriteError; the conversion control turns that into the converter's
// message.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/records/record_types.h"
#include "link/memory_map.h"
#include "link/radio_image.h"

namespace k26 {

// A value that cannot be written into the image; ends the converter.
class ImageWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- numbers and bit fields ------------------------------------------------

// A field for one whole image byte: 0 to 255, anything else fails.
std::uint8_t CheckedByte(long long value);

// One bit field of an image byte: `value` must fit `width` bits.
struct BitField {
    long long value;
    int shift;
    int width;
};
// The byte made of the fields; a value that does not fit its bits fails
// instead of spilling into the neighbouring ones.
std::uint8_t PackBits(std::initializer_list<BitField> fields);
// Bits shift .. shift + width - 1 of a byte.
constexpr int BitsOf(std::uint8_t byte, int shift, int width) {
    return (byte >> shift) & ((1 << width) - 1);
}

// ---- digits --------------------------------------------------------------

// The value of a hexadecimal digit (either case) or a decimal digit; -1 for
// any other character. Strict: no blanks, signs or prefixes.
int HexDigitValue(char c);
int DecimalDigitValue(char c);
// The same, failing the write for any other character.
std::uint8_t HexDigitByte(char c);
std::uint8_t DecimalDigitByte(char c);
// Two hexadecimal digits as one byte, the first in the high nibble.
std::uint8_t HexPairByte(char high, char low);

// ByteToHex2 of `count` image bytes from `address`, joined.
std::string HexTextOf(const RadioImage& image, std::uint16_t address, std::size_t count);

// ---- frequencies -----------------------------------------------------------

// A band limit in MHz as eight BCD digits in 100 Hz units, first digit in
// the high nibble (136 MHz gives 01 36 00 00). A limit that is not a number,
// is negative or needs more than eight digits fails.
std::array<std::uint8_t, 4> BandLimitBytes(double mhz);

// The ninth digit (10 Hz) that the image drops, rebuilt from the eighth.
char NinthDigitAfter(char eighth);

// ---- texts ---------------------------------------------------------------

// `count` image bytes as characters; a 0x00 or 0xFF byte ends the text and
// is given as one NUL (so a shorter text ends in a NUL).
std::string ImageTextStoppingAtEmpty(const RadioImage& image, std::uint16_t address, std::size_t count);
// The same up to the first 0xFF only; 0x00 bytes are kept as characters.
std::string ImageTextStoppingAtFF(const RadioImage& image, std::uint16_t address, std::size_t count);
// All `count` bytes as characters, none ending the text.
std::string ImageBytesAsText(const RadioImage& image, std::uint16_t address, std::size_t count);

// ---- bitmaps ----------------------------------------------------------------

// Entry n of a bitmap owns bit (n mod 8) of byte start + (n div 8).
constexpr std::uint16_t BitmapByte(std::uint16_t start, int entry) {
    return static_cast<std::uint16_t>(start + entry / 8);
}
constexpr std::uint8_t BitmapMask(int entry) { return static_cast<std::uint8_t>(1u << (entry % 8)); }
bool BitmapBitSet(const RadioImage& image, std::uint16_t start, int entry);

// ---- writing ----------------------------------------------------------------

// Writes into the areas of one owner only (memory_map.h): a byte outside them
// fails the conversion, so no converter can overwrite a neighbour's area.
class AreaWriter {
public:
    AreaWriter(RadioImage& image, AreaOwner owner) : image_(image), owner_(owner) {}

    AreaOwner owner() const { return owner_; }
    // True when the owner may write `address`.
    bool Owns(std::uint32_t address) const;

    // One byte; the value must lie in 0 to 255.
    void Put(std::uint32_t address, long long value);
    // A run of bytes.
    template <std::size_t N>
    void PutBytes(std::uint32_t address, const std::array<std::uint8_t, N>& bytes) {
        for (std::size_t i = 0; i < N; ++i) Put(address + i, bytes[i]);
    }
    // A text of at most `width` bytes: its bytes as they stand, then `pad`
    // up to the width; an empty text gives `width` zero bytes. A longer text
    // fails. The bytes are the field's, in whatever code page they were
    // entered or read, so a text of two-byte characters goes as it is, in
    // either interface language.
    void PutText(std::uint32_t address, std::size_t width, std::string_view text, std::uint8_t pad);

    // Sets every byte of a bitmap area to 0xFF (all entries empty or skipped).
    void ResetBitmap(AreaId bitmap);
    // Clears the bit of entry n (present, holding a code, scanned). Clearing
    // twice does nothing more, so a duplicate cannot touch another entry.
    void ClearBitmapBit(std::uint16_t start, int entry);

    std::uint8_t Get(std::uint32_t address) const;

private:
    RadioImage& image_;
    AreaOwner owner_;
};

}  // namespace k26
