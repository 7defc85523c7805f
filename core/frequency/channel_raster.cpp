/*
 * Moves a frequency onto the channel raster using the remainders of its distance from the band's
 * low edge; the MHz forms convert in and out around the same test.
 */
#include "core/frequency/channel_raster.h"

namespace k26 {

FreqUnits SnapToRaster(FreqUnits f, BandEdges band) {
    const FreqUnits e = f - band.low;
    const FreqUnits r250 = e % 250;    // 2.5 kHz raster
    const FreqUnits r625 = e % 625;    // 6.25 kHz raster
    const FreqUnits r2500 = e % 2500;  // 25 kHz block, holding 8.33 kHz points 0, 833, 1666, 2499
    // Example with a low edge of 136 MHz: 145.126 MHz lies 912600 units above it, all three
    // remainders are 100 and 100 % 833 is not 0, so it drops 100 units to 145.12500.
    if (r250 != 0 && r625 != 0 && r2500 % 833 != 0) return f - r250;
    if (r2500 == 2499 && f + 1 <= band.high) return f + 1;
    return f;
}

double SnapRxFrequency(double mhz) { return UnitsToMhz(SnapToRaster(MhzToUnits(mhz), RxBandEdges())); }
double SnapTxFrequency(double mhz) { return UnitsToMhz(SnapToRaster(MhzToUnits(mhz), TxBandEdges())); }

}  // namespace k26
