/*
 * Holds the single working image, zero-initialised as a static, and hands out bounds-checked byte
 * ranges of it.
 */
#include "link/radio_image.h"

namespace k26 {
namespace {

RadioImage g_image;

bool Inside(int address, int length) {
    // Both values are widened to size_t before adding, so Range(0x3FF0, 16) fits exactly, while
    // Range(0x3FF0, 17) or a negative value yields an empty span.
    return address >= 0 && length >= 0 &&
           static_cast<std::size_t>(address) + static_cast<std::size_t>(length) <= kRadioImageSize;
}

}  // namespace

std::span<std::uint8_t> RadioImage::Range(int address, int length) {
    if (!Inside(address, length)) return {};
    return std::span<std::uint8_t>(Bytes).subspan(static_cast<std::size_t>(address),
                                                  static_cast<std::size_t>(length));
}

std::span<const std::uint8_t> RadioImage::Range(int address, int length) const {
    if (!Inside(address, length)) return {};
    return std::span<const std::uint8_t>(Bytes).subspan(static_cast<std::size_t>(address),
                                                        static_cast<std::size_t>(length));
}

RadioImage& WorkingImage() { return g_image; }
// Assigns a value-initialised image, so all 16384 bytes become zero.
void ResetWorkingImage() { g_image = RadioImage{}; }

}  // namespace k26
