#pragma once
// Frequencies as whole numbers of 10 Hz, the resolution in which channels are
// stored. All frequency arithmetic is done in these units: doubles only carry
// values in and out.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace k26 {

using FreqUnits = std::int64_t;

inline constexpr FreqUnits kUnitsPerMhz = 100000;
// Values beyond +-10^10 MHz are held at that bound, so that no conversion or
// sum of two values can overflow, whatever a damaged file holds.
inline constexpr FreqUnits kMaxFreqUnits = 1'000'000'000'000'000;

// MHz to units, rounded to the nearest unit (ties to even). Not a number
// gives 0; infinities and huge values are held at +-kMaxFreqUnits.
FreqUnits MhzToUnits(double mhz);
double UnitsToMhz(FreqUnits units);

// The exact value of a text that reads as a number (core/helpers/strict_number.h),
// in units, rounded to the nearest unit (ties to even) from its decimal
// digits, without going through a double. Nothing for any other text.
std::optional<FreqUnits> MhzTextToUnits(std::string_view text);

// "-"? integer MHz with at least `minIntegerDigits` digits, ".", five
// decimals: 14512500 with 3 gives "145.12500", with 1 and 500000 "5.00000".
std::string UnitsToMhzText(FreqUnits units, int minIntegerDigits);

// The shortest plain form without trailing zeros: "136", "136.5".
std::string UnitsToPlainMhzText(FreqUnits units);

}  // namespace k26
