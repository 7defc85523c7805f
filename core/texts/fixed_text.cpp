/*
 * Reads a fixed-width record field back as its text by dropping the padding.
 */
#include "core/texts/fixed_text.h"

namespace k26 {

std::string TrimAtNull(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    return std::string(text);
}

}  // namespace k26
