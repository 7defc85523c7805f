/*
 * Turns typed tone texts into exact decimals, and from those into clamped display texts, stored
 * tenths of a hertz and timer counts. ParseToneDecimal is the one reader: Clamped, ToneTenths and
 * ToneCount all parse through it. They then compare, round or divide the mantissa in 128-bit
 * integers, so no binary fraction ever enters. ToneBoxLeaveText and ToneStoreText differ only in
 * their lower bound and in how they take an empty text.
 */
#include "core/dtmf_twotone/two_tone_tones.h"

#include "core/helpers/strict_number.h"

namespace k26 {
namespace {

using U128 = unsigned __int128;

// Eighteen fraction digits at most, so Pow10(Scale) is at most 10^18, and a limit in hertz times
// it stays far inside 128 bits.
constexpr int kMaxScale = 18;
constexpr int kMaxIntegerDigits = 9;

U128 Pow10(int n) {
    U128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// -1, 0 or 1 as the decimal is below, equal to or above `hz`.
int Compare(const ToneDecimal& d, int hz) {
    // A negative nonzero value is below any limit; a negative zero falls through and compares as
    // 0.
    if (d.Negative && d.Mantissa != 0) return -1;
    // Compares without dividing: 500.5 (Mantissa 5005, Scale 1) against 3116 checks 5005 against
    // 31160.
    const U128 limit = static_cast<U128>(hz) * Pow10(d.Scale);
    return d.Mantissa < limit ? -1 : (d.Mantissa > limit ? 1 : 0);
}

std::string DigitsOf(U128 v) {
    if (v == 0) return "0";
    std::string s;
    while (v != 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return s;
}

// Shortest text of a value that is not negative: no leading zeros before
// the point, no trailing zeros after it, no point for a whole number.
std::string ShortestText(const ToneDecimal& d) {
    const U128 scale = Pow10(d.Scale);
    std::string text = DigitsOf(d.Mantissa / scale);
    std::string fraction;
    if (d.Scale > 0) {
        const std::string digits = DigitsOf(d.Mantissa % scale);
        // Pads the fraction to Scale digits: Mantissa 5005 at Scale 3 leaves remainder 5, padded
        // to "005", so the text is "5.005".
        fraction = std::string(static_cast<std::size_t>(d.Scale) - digits.size(), '0') + digits;
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::string Clamped(std::string_view text, int minHz) {
    const std::optional<ToneDecimal> d = ParseToneDecimal(text);
    if (!d) return std::to_string(kToneNotNumericHz);
    if (Compare(*d, kToneMaxHz) > 0) return std::to_string(kToneMaxHz);
    if (Compare(*d, minHz) < 0) return std::to_string(minHz);
    return ShortestText(*d);
}

}  // namespace

std::optional<ToneDecimal> ParseToneDecimal(std::string_view text) {
    if (!IsNumeric(text)) return std::nullopt;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    ToneDecimal d;
    if (text.front() == '+' || text.front() == '-') {
        d.Negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool afterPoint = false;
    int integerDigits = 0;
    bool huge = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (!afterPoint) {
                // Leading zeros of the integer part are not counted, so "0000500" has three
                // integer digits.
                if (integerDigits > 0 || c != '0') ++integerDigits;
                if (integerDigits > kMaxIntegerDigits) huge = true;
                if (!huge) d.Mantissa = d.Mantissa * 10 + static_cast<unsigned>(c - '0');
            } else if (d.Scale < kMaxScale) {
                d.Mantissa = d.Mantissa * 10 + static_cast<unsigned>(c - '0');
                ++d.Scale;
            }
        } else {
            break;  // trailing blanks
        }
    }
    if (huge) {
        d.Mantissa = 999999999;
        d.Scale = 0;
    }
    return d;
}

std::string ToneBoxLeaveText(std::string_view text) {
    if (text.empty()) return std::to_string(kToneBoxMinHz);
    return Clamped(text, kToneBoxMinHz);
}

std::string ToneStoreText(std::string_view text) { return Clamped(text, kToneStoreMinHz); }

std::optional<std::uint16_t> ToneTenths(std::string_view text) {
    const std::optional<ToneDecimal> d = ParseToneDecimal(text);
    if (!d) return std::nullopt;
    if (d->Negative && d->Mantissa != 0) return std::nullopt;
    U128 tenths = 0;
    if (d->Scale == 0) {
        tenths = d->Mantissa * 10;
    } else {
        const U128 unit = Pow10(d->Scale - 1);
        tenths = d->Mantissa / unit;
        const U128 rest = d->Mantissa % unit;
        // Half to even: 321.65 (32165, Scale 2) gives 3216 with rest 5 of unit 10, a tie on an
        // even count, so it stays 3216; 321.75 gives 3218.
        if (rest * 2 > unit || (rest * 2 == unit && tenths % 2 == 1)) ++tenths;
    }
    if (tenths > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(tenths);
}

std::optional<std::uint16_t> ToneCount(std::string_view text, int divisor) {
    const std::optional<ToneDecimal> d = ParseToneDecimal(text);
    if (!d || divisor <= 0 || d->Negative || d->Mantissa == 0) return std::nullopt;
    // Multiplies before dividing to keep the fraction exact: "1000.5" with divisor 2 gives
    // 96000000 / 20010, truncated to 4797.
    const U128 count = static_cast<U128>(kToneCountClock) * Pow10(d->Scale) /
                       (static_cast<U128>(divisor) * d->Mantissa);
    if (count > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(count);
}

std::string TenthsText(int tenths) {
    const bool negative = tenths < 0;
    // Negated as long long, so the smallest int does not overflow; -5 gives "-0.5".
    const long long v = negative ? -static_cast<long long>(tenths) : tenths;
    return (negative ? "-" : "") + std::to_string(v / 10) + "." + std::to_string(v % 10);
}

}  // namespace k26
