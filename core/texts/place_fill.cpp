/*
 * Fills numbered places in a message in one left-to-right scan.
 */
#include "core/texts/place_fill.h"

namespace k26 {

std::string FillPlaces(const std::string& text, std::initializer_list<std::string> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A next byte outside '1' to '9' sets n to args.size(), which fails the test below; with
        // two arguments "%2" takes the second and "%3" stays.
        const std::size_t n = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : args.size();
        if (text[i] == '%' && n < args.size()) {
            out += *(args.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace k26
