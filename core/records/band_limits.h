#pragma once
// The radio's receive and transmit band limits, in MHz.

namespace k26 {

struct BandLimits {
    double RxLow = 136;
    double RxHigh = 174;
    double TxLow = 136;
    double TxHigh = 174;

    bool operator==(const BandLimits&) const = default;
};

}  // namespace k26
