#pragma once
// Number conversions with fallbacks: whatever a text or a stored value
// holds, the result fits its target, or the caller's default is used.
#include <cstdint>
#include <string>
#include <string_view>

namespace k26 {

// A channel reference for one image byte: below 0 gives 255, above 255
// gives 0, so "none" travels as 0xFF (Id 0 minus 1) and 0xFF + 1 reads back
// as 0.
std::uint8_t ClampByte(int value);

// The value of a numeric text (strict test of core/helpers/strict_number.h) rounded
// to the nearest whole number, ties to even. An empty or non-numeric text,
// or a value outside the 32-bit range, gives `fallback`.
std::int32_t ValOrDefault(std::string_view text, std::int32_t fallback);

// The same for a 16-bit target: a value outside -32768..32767 gives
// `fallback` instead of wrapping.
std::int16_t Int16OrDefault(std::string_view text, std::int16_t fallback);

// A whole number for a 16-bit field; out of range gives `fallback`.
std::int16_t ToInt16OrDefault(long long value, std::int16_t fallback);
// A number for a 16-bit field, rounded to the nearest whole number (ties to
// even); not finite or out of range gives `fallback`.
std::int16_t RoundToInt16OrDefault(double value, std::int16_t fallback);

// Two upper-case hexadecimal digits: 10 gives "0A", 255 gives "FF".
std::string ByteToHex2(std::uint8_t value);

}  // namespace k26
