/*
 * Copies up to count image bytes from an address into a string, stopping at the image end or at
 * the first 0xFF, which becomes one NUL.
 */
#include "link/area_text.h"

namespace k26 {

std::string ImageTextStoppingAtFF(const RadioImage& image, std::uint16_t address, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count && address + i < kRadioImageSize; ++i) {
        const std::uint8_t b = image[address + i];
        if (b == 0xFF) {
            s.push_back('\0');
            break;
        }
        s.push_back(static_cast<char>(b));
    }
    return s;
}

}  // namespace k26
