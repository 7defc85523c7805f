#pragma once
// The channel raster: where a frequency inside the band may lie, counted from
// the band's low edge. Multiples of 2.5 kHz and of 6.25 kHz, and the 8.33 kHz
// points 0, 833 and 1666 (10 Hz units) of every 25 kHz block are on it; the
// third 8.33 kHz point (2499) moves up onto the next block's start; any other
// frequency moves down onto the 2.5 kHz raster. The channel's step setting
// plays no part.
#include "core/frequency/freq_units.h"
#include "core/frequency/working_band.h"

namespace k26 {

// `f` onto the raster of `band` (f is expected inside the band). The step
// up from the 2499 point is left out when it would pass the high edge: the
// frequency then stays on that edge.
FreqUnits SnapToRaster(FreqUnits f, BandEdges band);

// The same in MHz against the receive or transmit pair of WorkingBand.
double SnapRxFrequency(double mhz);
double SnapTxFrequency(double mhz);

}  // namespace k26
