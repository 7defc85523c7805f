#include "core/helpers/strict_number.h"

#include <charconv>
#include <string>

namespace k26 {
namespace {

// Only the blank: a TAB or a line break in a call ID or a frequency is no
// part of a number.
bool IsBlank(char c) { return c == ' '; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool IsNumeric(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    int digits = 0;
    int points = 0;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            if (++points > 1) return false;
        } else {
            return false;
        }
    }
    return digits > 0;
}

std::optional<double> ParseNumber(std::string_view text) {
    if (!IsNumeric(text)) return std::nullopt;
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars wants a digit first: ".5" becomes "0.5".
    std::string buf;
    if (s.front() == '.') buf = "0";
    buf.append(s);
    double value = 0;
    auto [end, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec != std::errc() || end != buf.data() + buf.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace k26
