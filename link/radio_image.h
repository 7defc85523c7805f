#pragma once
// The mirror of the radio's memory: 16384 bytes, index = radio address.
#include <array>
#include <cstddef>
#include <cstdint>

namespace k26 {

constexpr std::size_t kRadioImageSize = 16384;

struct RadioImage {
    std::array<std::uint8_t, kRadioImageSize> bytes{};
};

// The one mirror of the run; all zero at start.
RadioImage& Image();

}  // namespace k26
