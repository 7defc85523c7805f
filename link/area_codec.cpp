/*
 * The checks and layouts that image write converters share; every failure throws ImageWriteError.
 * PutText checks length and bytes first, so only a refused Put can stop it partway, with earlier
 * bytes already written.
 */
#include "link/area_codec.h"

#include "core/program_state.h"

namespace k26 {

void AreaWriter::Check(std::size_t address) const {
    // Bounds are checked before the address is narrowed to 16 bits for AreaAt.
    if (address >= kImageSize) throw ImageWriteError("address outside the image");
    const MemoryArea& area = AreaAt(static_cast<std::uint16_t>(address));
    // A byte of the converter's own area that is not a data area is refused as well.
    if (area.Owner != owner_ || area.Use != AreaUse::Data) {
        throw ImageWriteError("address outside the converter's area");
    }
}

void AreaWriter::Put(std::size_t address, std::uint8_t value) {
    Check(address);
    image_[address] = value;
}

std::uint8_t AreaWriter::At(std::size_t address) const {
    Check(address);
    return image_[address];
}

std::uint8_t FitByte(long value) {
    // The range check comes before the cast, so 256 fails instead of wrapping to 0.
    if (value < 0 || value > 255) throw ImageWriteError("value does not fit a byte");
    return static_cast<std::uint8_t>(value);
}

std::uint8_t FitBit(long value) {
    if (value != 0 && value != 1) throw ImageWriteError("value does not fit a bit");
    return static_cast<std::uint8_t>(value);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::uint8_t HexPairByte(char high, char low) {
    const int h = HexDigitValue(high);
    const int l = HexDigitValue(low);
    if (h < 0 || l < 0) throw ImageWriteError("not a hexadecimal digit");
    // Example: 'A' and 'f' give 10 * 16 + 15 = 175.
    return static_cast<std::uint8_t>(h * 16 + l);
}

std::uint8_t DecimalDigitByte(char c) {
    if (c < '0' || c > '9') throw ImageWriteError("not a decimal digit");
    return static_cast<std::uint8_t>(c - '0');
}

void CheckOneByteText(std::string_view text) {
    // GBK starts each two-byte character with a lead byte 0x81 to 0xFE; in
    // Windows-1252 every character is one byte.
    if (Program().UiLanguage != 2) return;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x81 && b <= 0xFE) throw ImageWriteError("character needs two bytes");
    }
}

void PutText(AreaWriter& out, std::size_t address, std::size_t width, std::string_view text,
             std::uint8_t pad, bool emptyAsZeros) {
    if (text.size() > width) throw ImageWriteError("text longer than its window");
    CheckOneByteText(text);
    // Example: width 4, text "AB" gives A, B and two pad bytes; an empty text with emptyAsZeros
    // gives four zeros.
    const std::uint8_t fill = (emptyAsZeros && text.empty()) ? 0x00 : pad;
    for (std::size_t i = 0; i < width; ++i) {
        out.Put(address + i, i < text.size() ? static_cast<std::uint8_t>(text[i]) : fill);
    }
}

std::string ReadTextUntil(const RadioImage& image, std::size_t address, std::size_t width,
                          std::string_view stopBytes) {
    std::string s;
    for (std::size_t i = 0; i < width && address + i < kImageSize; ++i) {
        const char c = static_cast<char>(image[address + i]);
        // The appended NUL marks a stop, so a text cut by a stop byte ends in NUL, while one that
        // fills the width or reaches the image end has none.
        if (stopBytes.find(c) != std::string_view::npos) {
            s.push_back('\0');
            break;
        }
        s.push_back(c);
    }
    return s;
}

}  // namespace k26
