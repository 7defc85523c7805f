#pragma once
// Turning a fixed-width text field of the records back into its text.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace k26 {

// A field holds its text, then (when shorter) one NUL and blank padding, or
// blanks only. Trailing blanks are removed first, then the text is cut before
// its first NUL; blanks in front of that NUL stay ("AB \0  " gives "AB ").
std::string TrimAtNull(std::string_view text);

template <std::size_t N>
std::string TrimAtNull(const std::array<char, N>& field) {
    return TrimAtNull(std::string_view(field.data(), N));
}

}  // namespace k26
