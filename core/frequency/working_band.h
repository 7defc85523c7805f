#pragma once
// The working copy of the band limits that every clamp, snap and fit of a
// channel frequency reads. It is refreshed from the data's band limits
// whenever they change (start-up, opening a file, reading a radio, the band
// dialog), never read from the data directly.
#include "core/frequency/freq_units.h"
#include "core/records/band_limits.h"

namespace k26 {

BandLimits& WorkingBand();
// Back to the start values of BandLimits (136 to 174 MHz both ways).
void ResetWorkingBand();

// One pair of the working band in 10 Hz units, each limit converted once and
// safely (see MhzToUnits), however damaged the stored doubles are.
struct BandEdges {
    FreqUnits low = 0;
    FreqUnits high = 0;
};
BandEdges RxBandEdges();
BandEdges TxBandEdges();

}  // namespace k26
