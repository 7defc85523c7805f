#pragma once
// The mirror of the radio's 16 KB memory. Index = radio address 0x0000 to
// 0x3FFF. Read blocks are stored into it and write frames are taken from it;
// the converters between the data records and the image work on it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace k26 {

inline constexpr std::size_t kRadioImageSize = 16384;
inline constexpr int kLastBlockAddress = 0x3FF0;

struct RadioImage {
    std::array<std::uint8_t, kRadioImageSize> Bytes{};

    std::uint8_t& operator[](std::size_t address) { return Bytes[address]; }
    std::uint8_t operator[](std::size_t address) const { return Bytes[address]; }

    // `length` bytes from `address`; empty when the range is not inside the
    // image, so a bad address can never reach past the end.
    std::span<std::uint8_t> Range(int address, int length);
    std::span<const std::uint8_t> Range(int address, int length) const;
};

// The one image of the program (all zero at start).
RadioImage& WorkingImage();
// Sets every byte of the working image back to zero.
void ResetWorkingImage();

}  // namespace k26
