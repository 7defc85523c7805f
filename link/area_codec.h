#pragma once
// Small encodings the settings areas of the radio image share: bounded
// writes into an area, values that must fit a byte or a bit field, code and
// decimal digits, and the fixed-width texts of the records.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/record_types.h"
#include "link/memory_map.h"
#include "link/radio_image.h"

namespace k26 {

// A value that the image cannot hold where it belongs. Raised inside a write
// converter, which reports it with its own message; never leaves it.
class ImageWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the bytes of one converter. It refuses (ImageWriteError) every
// address that the memory map does not give to that converter as a data area,
// so a converter can never spill into a neighbouring area or a byte it must
// leave at its preset.
class AreaWriter {
public:
    AreaWriter(RadioImage& image, AreaOwner owner) : image_(image), owner_(owner) {}

    void Put(std::size_t address, std::uint8_t value);
    // The byte as it stands now (the bitmaps are built on their preset).
    std::uint8_t At(std::size_t address) const;

private:
    void Check(std::size_t address) const;

    RadioImage& image_;
    AreaOwner owner_;
};

// `value` as an image byte; outside 0 to 255 it fails.
std::uint8_t FitByte(long value);
// A 0/1 field as one bit; any other value fails instead of reaching the
// neighbouring bits.
std::uint8_t FitBit(long value);

// The value 0..15 of one hexadecimal digit (either case), -1 for any other
// character.
int HexDigitValue(char c);
// Two hexadecimal digit characters as one byte, the first in the high
// nibble; a character that is not a hexadecimal digit fails.
std::uint8_t HexPairByte(char high, char low);
// The value 0..9 of a decimal digit character; any other character fails.
std::uint8_t DecimalDigitByte(char c);

// A text's characters as image bytes. The texts are kept in the code page the
// program encodes them in; a character that needs two bytes there (a GBK
// double-byte character while the program runs in Chinese) has no one-byte
// code and fails.
void CheckOneByteText(std::string_view text);

// Writes `text` into `width` bytes from `address`, followed by `pad` bytes.
// An empty text gives `width` zero bytes when `emptyAsZeros`. A text longer
// than the window, or one with a two-byte character, fails.
void PutText(AreaWriter& out, std::size_t address, std::size_t width, std::string_view text,
             std::uint8_t pad, bool emptyAsZeros = false);

// Stop bytes of ReadTextUntil.
inline constexpr std::string_view kStopAtNulOrFF("\0\xFF", 2);
inline constexpr std::string_view kStopAtFF("\xFF", 1);

// Reads at most `width` bytes from `address` as characters; a byte in
// `stopBytes` appends one NUL and ends the text.
std::string ReadTextUntil(const RadioImage& image, std::size_t address, std::size_t width,
                          std::string_view stopBytes);

// A text as a fixed-width field: cut to N, padded with blanks.
template <std::size_t N>
FixedText<N> ToField(std::string_view text) {
    FixedText<N> f;
    f.fill(' ');
    for (std::size_t i = 0; i < N && i < text.size(); ++i) f[i] = text[i];
    return f;
}

// A text as a fixed-width field ended by one NUL when it is shorter than the
// field (the blanks follow the NUL); a text of N or more keeps its first N.
template <std::size_t N>
FixedText<N> ToFieldWithNul(std::string_view text) {
    if (text.size() >= N) return ToField<N>(text);
    std::string s(text);
    s.push_back('\0');
    return ToField<N>(s);
}

template <std::size_t N>
std::string_view FieldView(const FixedText<N>& f) {
    return std::string_view(f.data(), N);
}

}  // namespace k26
