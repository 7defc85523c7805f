#pragma once
// Texts of the settings areas as their readers rebuild them.
#include <cstddef>
#include <string_view>

#include "core/records/record_types.h"

namespace k26 {

// A text put into a fixed-width field as it stands: cut to N, padded with
// blanks. (A text that ends in a NUL keeps it; SetFixedText adds one.)
template <std::size_t N>
void AssignFixedText(FixedText<N>& field, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : ' ';
}

}  // namespace k26
