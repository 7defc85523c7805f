#pragma once
// Rounding to whole numbers with the tie rule written out, so results never
// depend on the floating-point rounding mode.

namespace k26 {

// The nearest whole number, ties to the even one (2.5 gives 2, 3.5 gives 4).
// Not-finite values come back unchanged.
double RoundHalfEven(double value);

}  // namespace k26
