#pragma once
// The one test of "reads as a number" that the whole program uses, and the
// matching conversions. Independent of the user's locale: the decimal mark is
// always ".".
#include <optional>
#include <string_view>

namespace k26 {

// Optional blanks (only ' ', no TAB), optional sign, digits with at most one ".", at least one
// digit, optional blanks. No exponent, no hex, no thousands separator.
bool IsNumeric(std::string_view text);

// The value of a text that passes IsNumeric, else nothing.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace k26
