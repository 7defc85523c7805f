/*
 * Converts DCS code values 0 to 511 to three octal digit texts and back, most significant digit
 * first.
 */
#include "core/channels/value_tables.h"

namespace k26 {

std::string DcsCodeText(int value) {
    if (value < 0 || value >= static_cast<int>(kDcsCodeCount)) return {};
    std::string text(3, '0');
    // Digits are written from the last one; for example, 83 gives "123".
    for (int i = 2; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 8);
        value /= 8;
    }
    return text;
}

int DcsCodeValue(std::string_view text) {
    // Any length other than 3, or any digit 8 or 9, gives -1.
    if (text.size() != 3) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '7') return -1;
        value = value * 8 + (c - '0');
    }
    return value;
}

}  // namespace k26
