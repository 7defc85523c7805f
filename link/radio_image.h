#pragma once
// The mirror of the radio's memory: 16384 bytes, index = radio address.
#include <array>
#include <cstdint>

#include "link/memory_map.h"

namespace k26 {

struct RadioImage {
    std::array<std::uint8_t, kImageSize> bytes{};
};

// The one mirror of the run; all zero at start.
RadioImage& Image();

}  // namespace k26
