#pragma once
// Texts of the settings areas as their readers rebuild them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_types.h"
#include "link/radio_image.h"

namespace k26 {

// A text put into a fixed-width field as it stands: cut to N, padded with
// blanks. (A text that ends in a NUL keeps it; StoreFixedText adds one.)
template <std::size_t N>
void AssignFixedText(FixedText<N>& field, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : ' ';
}

// `count` image bytes as characters up to the first 0xFF, which ends the
// text and is given as one NUL; 0x00 bytes are kept as characters.
std::string ImageTextStoppingAtFF(const RadioImage& image, std::uint16_t address, std::size_t count);

}  // namespace k26
