#pragma once
// Filling fixed-width text fields the way the stored records hold them: a
// text, then (when shorter) one NUL and blank padding.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/records/record_types.h"

namespace k26 {

// Blanks only.
template <std::size_t N>
void FillBlanks(FixedText<N>& field) {
    field.fill(' ');
}

// A NUL followed by blanks: the stored form of an empty text.
template <std::size_t N>
void FillEmptyText(FixedText<N>& field) {
    field.fill(' ');
    field[0] = '\0';
}

// `text` cut to N bytes, followed when shorter by a NUL and blanks.
template <std::size_t N>
void SetFixedText(FixedText<N>& field, std::string_view text) {
    field.fill(' ');
    const std::size_t n = std::min(N, text.size());
    std::copy_n(text.begin(), n, field.begin());
    if (n < N) field[n] = '\0';
}

// `text` cut to N bytes, followed when shorter by blanks only (a field
// that the radio reads to its width, such as the channel name).
template <std::size_t N>
void SetBlankPaddedText(FixedText<N>& field, std::string_view text) {
    field.fill(' ');
    std::copy_n(text.begin(), std::min(N, text.size()), field.begin());
}

// A text of exactly N bytes (a stored frequency, say) into the field; false,
// leaving the field as it was, for any other length.
template <std::size_t N>
bool SetExactText(FixedText<N>& field, std::string_view text) {
    if (text.size() != N) return false;
    std::copy(text.begin(), text.end(), field.begin());
    return true;
}

}  // namespace k26
