#pragma once
// The user-defined tone standard's frequencies as the user types them: Hz
// with one decimal, stored in 0.1 Hz, accepted from 288.5 to 3106.0 Hz.
#include <optional>
#include <string>
#include <string_view>

namespace k26 {

inline constexpr int kUserToneLowest = 2885;    // 288.5 Hz
inline constexpr int kUserToneHighest = 31060;  // 3106.0 Hz

// The stored value of a numeric text (the strict number test): the text's
// value times 10, rounded to the nearest whole number, exactly halfway to
// the even neighbour. Computed on the decimal digits, never through binary
// floating point. Nothing for a text that is not numeric or whose value
// does not fit a 16-bit field.
std::optional<int> UserToneTenths(std::string_view text);

// The range rule of a box the focus leaves: a text that is not numeric or
// below 288.5 becomes "288.5", one above 3106.0 becomes "3106.0", any other
// stays exactly as typed.
std::string UserToneRangeText(std::string_view text);

}  // namespace k26
