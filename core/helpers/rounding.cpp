/*
 * Rounds to the nearest whole number, ties to even, from the floor and whether it is odd.
 */
#include "core/helpers/rounding.h"

#include <cmath>

namespace k26 {

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double r = std::floor(value);
    const double diff = value - r;
    // 2.5 stays 2; 3.5 gives 4.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return r;
}

}  // namespace k26
