/*
 * Converts frequencies between doubles, decimal texts and whole 10 Hz units. Each way in holds
 * values to plus or minus kMaxFreqUnits: doubles through RoundHalfEven and bound checks, texts by
 * reading their decimal digits directly. The text writers saturate before they write, so negating
 * or printing a value cannot overflow.
 */
#include "core/frequency/freq_units.h"

#include <cmath>

#include "core/helpers/rounding.h"
#include "core/helpers/strict_number.h"

namespace k26 {
namespace {

// Both bounds are symmetric, so negating a saturated value stays in range.
FreqUnits Saturate(FreqUnits u) {
    if (u > kMaxFreqUnits) return kMaxFreqUnits;
    if (u < -kMaxFreqUnits) return -kMaxFreqUnits;
    return u;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Writes the decimal digits of v (v >= 0), at least minDigits of them, at
// the end of [begin, end); returns the first written position.
char* WriteDigitsBackwards(char* end, FreqUnits v, int minDigits) {
    char* p = end;
    int n = 0;
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
        ++n;
    } while (v > 0 || n < minDigits);
    return p;
}

}  // namespace

FreqUnits MhzToUnits(double mhz) {
    // NaN would fail both bound comparisons below and reach the cast, so it is taken out first.
    if (std::isnan(mhz)) return 0;
    const double limit = static_cast<double>(kMaxFreqUnits);
    const double u = RoundHalfEven(mhz * static_cast<double>(kUnitsPerMhz));
    if (u >= limit) return kMaxFreqUnits;
    if (u <= -limit) return -kMaxFreqUnits;
    return static_cast<FreqUnits>(u);
}

double UnitsToMhz(FreqUnits units) {
    return static_cast<double>(units) / static_cast<double>(kUnitsPerMhz);
}

std::optional<FreqUnits> MhzTextToUnits(std::string_view text) {
    if (!IsNumeric(text)) return std::nullopt;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // Whole MHz; beyond the bound the digits no longer matter.
    const FreqUnits maxMhz = kMaxFreqUnits / kUnitsPerMhz;
    FreqUnits mhz = 0;
    bool huge = false;
    for (; i < n && IsDigit(text[i]); ++i) {
        if (!huge) {
            mhz = mhz * 10 + (text[i] - '0');
            // Once the value passes 10^10 MHz it can only saturate, so later digits are skipped
            // and mhz x kUnitsPerMhz never overflows.
            if (mhz > maxMhz) huge = true;
        }
    }
    if (huge) return negative ? -kMaxFreqUnits : kMaxFreqUnits;

    FreqUnits fraction = 0;
    int decimals = 0;
    // What the digits after the fifth decimal add: 0 nothing, 1 less than
    // half a unit, 2 exactly half, 3 more than half.
    int rest = 0;
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDigit(text[i]); ++i) {
            const int d = text[i] - '0';
            if (decimals < 5) {
                fraction = fraction * 10 + d;
                ++decimals;
            } else if (decimals == 5) {
                rest = d > 5 ? 3 : d == 5 ? 2 : d > 0 ? 1 : 0;
                ++decimals;
            } else if (d > 0 && (rest == 2 || rest == 0)) {
                rest = rest == 2 ? 3 : 1;
            }
        }
    }
    // Pads to five decimals: "145.125" gives fraction 125 with three decimals, then 12500, and
    // units 14512500.
    for (int k = decimals; k < 5; ++k) fraction *= 10;
    FreqUnits units = mhz * kUnitsPerMhz + fraction;
    // Ties go to even: "0.000005" stays 0, while "0.000015" has units 1, which is odd, and becomes
    // 2.
    if (rest == 3 || (rest == 2 && units % 2 != 0)) ++units;
    return Saturate(negative ? -units : units);
}

std::string UnitsToMhzText(FreqUnits units, int minIntegerDigits) {
    // Saturating first keeps -units inside int64 for any input.
    units = Saturate(units);
    const bool negative = units < 0;
    const FreqUnits a = negative ? -units : units;
    char buf[40];
    char* end = buf + sizeof buf;
    char* p = WriteDigitsBackwards(end, a % kUnitsPerMhz, 5);
    *--p = '.';
    // Width is held to 1..20. A 64-bit value has at most 19 digits, so the 40-byte buffer fits the
    // sign, 20 digits, the point and five decimals: 500000 with 3 gives "005.00000".
    const int width = minIntegerDigits < 1 ? 1 : minIntegerDigits > 20 ? 20 : minIntegerDigits;
    p = WriteDigitsBackwards(p, a / kUnitsPerMhz, width);
    if (negative) *--p = '-';
    return std::string(p, end);
}

std::string UnitsToPlainMhzText(FreqUnits units) {
    std::string s = UnitsToMhzText(units, 1);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace k26
