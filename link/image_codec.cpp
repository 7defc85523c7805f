/*
 * Provides the encodings shared by the converters: range-checked bytes, bit-field packing, strict
 * digit parsing, BCD band limits, text extraction and bitmap bits. Every failure goes through
 * Fail, which throws ImageWriteError with a readable message for the conversion control to catch.
 * Reads wrap addresses modulo kImageSize. AreaWriter::Put refuses any address its owner does not
 * hold before it stores a byte.
 */
#include "link/image_codec.h"

#include <cmath>
#include <string>

#include "core/helpers/number_helpers.h"
#include "core/helpers/rounding.h"

namespace k26 {

namespace {

// Builds the digits from the low end; the do-while makes 0 give "0x0", and 255 gives "0xFF".
std::string Hex(long long v) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    do {
        s.insert(s.begin(), digits[v % 16]);
        v /= 16;
    } while (v > 0);
    return "0x" + s;
}

[[noreturn]] void Fail(const std::string& what) { throw ImageWriteError(what); }

}  // namespace

std::uint8_t CheckedByte(long long value) {
    if (value < 0 || value > 255) Fail("value " + std::to_string(value) + " does not fit a byte");
    return static_cast<std::uint8_t>(value);
}

std::uint8_t PackBits(std::initializer_list<BitField> fields) {
    unsigned byte = 0;
    for (const BitField& f : fields) {
        // A field must lie in [0, 2^width): width 3 accepts 0 to 7, so 8 fails here instead of
        // spilling into bit 3 of its neighbour.
        if (f.value < 0 || f.value >= (1ll << f.width))
            Fail("value " + std::to_string(f.value) + " does not fit " + std::to_string(f.width) + " bits");
        byte |= static_cast<unsigned>(f.value) << f.shift;
    }
    // Also catches a field shifted past bit 7: value 1 at shift 8 gives 256 and fails.
    return CheckedByte(byte);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int DecimalDigitValue(char c) { return (c >= '0' && c <= '9') ? c - '0' : -1; }

std::uint8_t HexDigitByte(char c) {
    const int v = HexDigitValue(c);
    if (v < 0) Fail("character " + Hex(static_cast<unsigned char>(c)) + " is not a hexadecimal digit");
    return static_cast<std::uint8_t>(v);
}

std::uint8_t DecimalDigitByte(char c) {
    const int v = DecimalDigitValue(c);
    if (v < 0) Fail("character " + Hex(static_cast<unsigned char>(c)) + " is not a decimal digit");
    return static_cast<std::uint8_t>(v);
}

std::uint8_t HexPairByte(char high, char low) {
    // 'A' and '5' give 10 * 16 + 5 = 0xA5.
    return static_cast<std::uint8_t>(HexDigitByte(high) * 16 + HexDigitByte(low));
}

std::string HexTextOf(const RadioImage& image, std::uint16_t address, std::size_t count) {
    std::string s;
    // Addresses wrap modulo the image size, so a run may continue from the start of the image.
    for (std::size_t i = 0; i < count; ++i) s += ByteToHex2(image.Bytes[(address + i) % kImageSize]);
    return s;
}

std::array<std::uint8_t, 4> BandLimitBytes(double mhz) {
    if (!std::isfinite(mhz)) Fail("band limit is not a number");
    // Rounds to whole 100 Hz units, ties to even, before the range check. A product that floating
    // point puts just below a whole number therefore does not lose a unit.
    const double v = RoundHalfEven(mhz * 10000.0);
    if (v < 0 || v > 99999999.0) Fail("band limit " + std::to_string(mhz) + " MHz does not fit eight digits");
    long long n = static_cast<long long>(v);
    std::array<std::uint8_t, 4> out{};
    // Takes two decimal digits per byte from the low end: 1360000 fills bytes 3 and 2 with 0x00,
    // byte 1 with 0x36 and byte 0 with 0x01.
    for (int j = 3; j >= 0; --j) {
        const int low = static_cast<int>(n % 10);
        n /= 10;
        const int high = static_cast<int>(n % 10);
        n /= 10;
        out[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return out;
}

char NinthDigitAfter(char eighth) {
    switch (eighth) {
        case '2': return '5';
        case '3': return '3';
        case '6': return '6';
        case '7': return '5';
        // Any eighth digit missing from the table gives '0'.
        default: return '0';
    }
}

namespace {

// `count` image bytes as characters; the first byte that `ends` accepts ends
// the text and is given as one NUL.
template <typename EndsText>
std::string ImageTextUntil(const RadioImage& image, std::uint16_t address, std::size_t count, EndsText ends) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t b = image.Bytes[(address + i) % kImageSize];
        if (ends(b)) {
            // The ending byte becomes a NUL, so a text that stops early ends in '\0', while a text
            // that fills all `count` bytes has none.
            s += '\0';
            break;
        }
        s += static_cast<char>(b);
    }
    return s;
}

}  // namespace

std::string ImageTextStoppingAtEmpty(const RadioImage& image, std::uint16_t address, std::size_t count) {
    return ImageTextUntil(image, address, count, [](std::uint8_t b) { return b == 0x00 || b == 0xFF; });
}

std::string ImageTextStoppingAtFF(const RadioImage& image, std::uint16_t address, std::size_t count) {
    return ImageTextUntil(image, address, count, [](std::uint8_t b) { return b == 0xFF; });
}

std::string ImageBytesAsText(const RadioImage& image, std::uint16_t address, std::size_t count) {
    return ImageTextUntil(image, address, count, [](std::uint8_t) { return false; });
}

bool BitmapBitSet(const RadioImage& image, std::uint16_t start, int entry) {
    // Entry 10 reads byte start + 1 under the mask 0x04.
    return (image.Bytes[BitmapByte(start, entry) % kImageSize] & BitmapMask(entry)) != 0;
}

bool AreaWriter::Owns(std::uint32_t address) const {
    // An address past the image is refused before AreaAt is consulted. Only the owner's areas
    // marked as data are writable.
    if (address >= kImageSize) return false;
    const MemoryArea& area = AreaAt(static_cast<std::uint16_t>(address));
    return area.Use == AreaUse::Data && area.Owner == owner_;
}

void AreaWriter::Put(std::uint32_t address, long long value) {
    if (!Owns(address)) Fail("address " + Hex(address) + " lies outside the converter's areas");
    image_.Bytes[address] = CheckedByte(value);
}

void AreaWriter::PutText(std::uint32_t address, std::size_t width, std::string_view text, std::uint8_t pad) {
    if (text.size() > width)
        Fail("text of " + std::to_string(text.size()) + " characters does not fit " + std::to_string(width));
    for (std::size_t i = 0; i < width; ++i) {
        if (i < text.size()) Put(address + i, static_cast<unsigned char>(text[i]));
        else Put(address + i, text.empty() ? 0 : pad);
    }
}

void AreaWriter::ResetBitmap(AreaId bitmap) {
    const MemoryArea& area = Area(bitmap);
    // Goes through Put, so a bitmap area of another owner fails instead of being overwritten.
    for (std::size_t i = 0; i < area.Length; ++i) Put(area.Start + i, 0xFF);
}

void AreaWriter::ClearBitmapBit(std::uint16_t start, int entry) {
    if (entry < 0) Fail("bitmap entry " + std::to_string(entry) + " does not exist");
    const std::uint32_t address = BitmapByte(start, entry);
    // Entry 10 turns byte 0xFF into 0xFB; clearing it again leaves 0xFB.
    Put(address, Get(address) & static_cast<std::uint8_t>(~BitmapMask(entry)));
}

// Wraps the address and checks no ownership, so reading any byte is allowed.
std::uint8_t AreaWriter::Get(std::uint32_t address) const { return image_.Bytes[address % kImageSize]; }

}  // namespace k26
