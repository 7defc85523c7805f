#pragma once
// The band limit used when a radio image holds no readable value for it.

namespace k26 {

// Whole MHz for limit 0 receive low, 1 receive high, 2 transmit low,
// 3 transmit high: 100, 500, 100, 500. Any other index gives 0.
int DefaultBandLimit(int index);

}  // namespace k26
