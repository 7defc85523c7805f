/*
 * Formats the data's band limits as the shown band text and copies them into the working band.
 * SetDefaultBand writes fixed start values into the data and then runs the same refresh, so after
 * either call the text and the working copy match the data.
 */
#include "core/frequency/band_text.h"

#include <array>
#include <charconv>

#include "core/frequency/working_band.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"

namespace k26 {
namespace {

std::string ShortestText(double mhz) {
    // Fixed notation, as few digits as give the value back; room for any
    // double written out in full.
    std::array<char, 400> buf{};
    // Fixed format with no precision gives the fewest digits that read back to the same double:
    // 136.5 gives "136.5" and 174 gives "174".
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), mhz, std::chars_format::fixed);
    // A failed conversion shows as "0".
    if (r.ec != std::errc()) return "0";
    return std::string(buf.data(), r.ptr);
}

}  // namespace

std::string BandText(const BandLimits& b) {
    return "Rx(" + ShortestText(b.RxLow) + " - " + ShortestText(b.RxHigh) + " MHz)" + " Tx(" +
           ShortestText(b.TxLow) + " - " + ShortestText(b.TxHigh) + " MHz)";
}

void BuildBandText() {
    const BandLimits& band = Data().Radio.Band;
    Program().BandInfoText = BandText(band);
    WorkingBand() = band;
}

void SetDefaultBand() {
    RadioData& r = Data().Radio;
    r.ModelCode = kOwnModelCode;
    r.Band.RxLow = 136;
    r.Band.RxHigh = 174;
    r.Band.TxLow = 136;
    r.Band.TxHigh = 174;
    BuildBandText();
}

}  // namespace k26
