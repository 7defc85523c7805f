/*
 * Turns texts and doubles into fixed-size integers with a fallback chosen by the caller, rounding
 * ties to even and refusing anything outside the target type; also writes a byte as two hex
 * digits.
 */
#include "core/helpers/number_helpers.h"

#include <cmath>
#include <limits>

#include "core/helpers/rounding.h"
#include "core/helpers/strict_number.h"

namespace k26 {
namespace {

// Rounds to the nearest whole number, ties to even, and accepts the result
// only inside [lo, hi].
bool RoundInto(double value, double lo, double hi, double& out) {
    if (!std::isfinite(value)) return false;
    const double r = RoundHalfEven(value);
    // Bounds are checked after rounding: 32767.4 becomes 32767 and fits int16, while 32767.5
    // rounds to 32768 and is refused.
    if (r < lo || r > hi) return false;
    out = r;
    return true;
}

}  // namespace

std::uint8_t ClampByte(int value) {
    if (value < 0) return 255;
    if (value > 255) return 0;
    return static_cast<std::uint8_t>(value);
}

std::int32_t ValOrDefault(std::string_view text, std::int32_t fallback) {
    // A text ParseNumber rejects, or a value outside int32 after rounding, gives fallback.
    const auto v = ParseNumber(text);
    double r = 0;
    if (!v || !RoundInto(*v, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), r)) {
        return fallback;
    }
    return static_cast<std::int32_t>(r);
}

std::int16_t Int16OrDefault(std::string_view text, std::int16_t fallback) {
    const auto v = ParseNumber(text);
    return v ? RoundToInt16OrDefault(*v, fallback) : fallback;
}

std::int16_t ToInt16OrDefault(long long value, std::int16_t fallback) {
    // The range is checked before the cast, so no value wraps around.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
        return fallback;
    }
    return static_cast<std::int16_t>(value);
}

std::int16_t RoundToInt16OrDefault(double value, std::int16_t fallback) {
    double r = 0;
    if (!RoundInto(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), r)) {
        return fallback;
    }
    return static_cast<std::int16_t>(r);
}

std::string ByteToHex2(std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Writes the high nibble then the low one, in upper case: 10 gives "0A" and 171 gives "AB".
    return std::string{kDigits[value >> 4], kDigits[value & 0x0F]};
}

}  // namespace k26
