/*
 * Turns a typed frequency text into tenths of a hertz and applies the box range rule, both from
 * its decimal digits. Split walks a text that IsNumeric has passed and returns floor(|value| x 10)
 * plus how the remaining digits compare with one half. UserToneTenths rounds from those two parts,
 * and UserToneRangeText compares them with the range bounds, so neither one forms a double.
 */
#include "core/fivetone/five_tone_user_tones.h"

#include <cstdint>
#include <limits>

#include "core/helpers/strict_number.h"

namespace k26 {
namespace {

// |value| x 10 split into its whole part and what the remaining digits add.
struct Tenths {
    bool Negative = false;
    bool TooLarge = false;
    long long Whole = 0;  // floor(|value| x 10)
    int Rest = 0;         // the rest against one half: -1 below, 0 equal, 1 above
    // True when no digit after the first decimal is nonzero; Rest is then -1.
    bool RestZero = true;
};

// Expects a text that IsNumeric accepted. "288.56" gives digits "2885" and rest "6", so Whole is
// 2885 and Rest is 1.
Tenths Split(std::string_view text) {
    Tenths t;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) t.Negative = text[i++] == '-';
    std::string digits;  // integer digits, then the first fraction digit
    std::string rest;    // the fraction digits after the first
    bool fraction = false;
    int fractionDigits = 0;
    for (; i < text.size() && text[i] != ' '; ++i) {
        const char c = text[i];
        if (c == '.') {
            fraction = true;
            continue;
        }
        if (!fraction) {
            digits.push_back(c);
        } else if (fractionDigits++ == 0) {
            digits.push_back(c);
        } else {
            rest.push_back(c);
        }
    }
    // With no fraction digit, the appended '0' makes Whole the integer part times ten: "145" gives
    // 1450.
    if (fractionDigits == 0) digits.push_back('0');
    for (char c : digits) {
        // Stops before Whole x 10 can overflow. The bound lies far above any 16-bit result, so
        // TooLarge only marks texts that are refused anyway.
        if (t.Whole > std::numeric_limits<long long>::max() / 100) {
            t.TooLarge = true;
            break;
        }
        t.Whole = t.Whole * 10 + (c - '0');
    }
    // The rest compared with "5000...": its first digit decides unless it is 5.
    const std::size_t nz = rest.find_first_not_of('0');
    t.RestZero = nz == std::string::npos;
    if (t.RestZero) {
        t.Rest = -1;
    } else if (rest[0] != '5') {
        t.Rest = rest[0] > '5' ? 1 : -1;
    } else {
        // A leading 5 is exactly half when every later digit is 0 ("5", "500") and above half
        // otherwise ("501").
        t.Rest = rest.find_first_not_of('0', 1) == std::string::npos ? 0 : 1;
    }
    return t;
}

}  // namespace

std::optional<int> UserToneTenths(std::string_view text) {
    if (!IsNumeric(text)) return std::nullopt;
    const Tenths t = Split(text);
    if (t.TooLarge) return std::nullopt;
    long long n = t.Whole;
    // Rounds half to even on the tenths. "0.25" has Whole 2 and Rest 0, so it stays 2; "0.35" has
    // Whole 3 and Rest 0, so it becomes 4; "0.251" has Rest 1 and becomes 3.
    if (t.Rest > 0 || (t.Rest == 0 && n % 2 != 0)) ++n;
    if (t.Negative) n = -n;
    // The range is checked after the sign is applied, so -32768 tenths is accepted and 32768 is
    // not.
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(n);
}

std::string UserToneRangeText(std::string_view text) {
    if (!IsNumeric(text)) return "288.5";
    const Tenths t = Split(text);
    const bool zero = t.Whole == 0 && t.RestZero;
    if (t.Negative && !zero) return "288.5";
    // Whole is floor(value x 10), so a Whole below 2885 means a value below 288.5: "288.49" has
    // Whole 2884.
    if (!t.TooLarge && t.Whole < kUserToneLowest) return "288.5";
    // At Whole 31060 only the later digits decide: "3106.0" and "3106.00" stay as typed, while
    // "3106.01" becomes "3106.0".
    if (t.TooLarge || t.Whole > kUserToneHighest || (t.Whole == kUserToneHighest && !t.RestZero)) return "3106.0";
    return std::string(text);
}

}  // namespace k26
