/*
 * Holds the single working band copy behind a getter. The edge functions convert its MHz doubles
 * to units on every call, so a change made through WorkingBand() is seen at once.
 */
#include "core/frequency/working_band.h"

namespace k26 {
namespace {
BandLimits g_workingBand;
}

BandLimits& WorkingBand() { return g_workingBand; }
void ResetWorkingBand() { g_workingBand = BandLimits{}; }

BandEdges RxBandEdges() { return {MhzToUnits(g_workingBand.RxLow), MhzToUnits(g_workingBand.RxHigh)}; }
BandEdges TxBandEdges() { return {MhzToUnits(g_workingBand.TxLow), MhzToUnits(g_workingBand.TxHigh)}; }

}  // namespace k26
