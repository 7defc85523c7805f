#pragma once
// The band text of the data's band limits and the working band copy that
// the frequency rules read.
#include <string>

#include "core/records/band_limits.h"

namespace k26 {

// "Rx(136 - 174 MHz) Tx(136 - 174 MHz)": each limit as its shortest decimal
// text, "." as the decimal mark, no trailing zeros (136.5, 174).
std::string BandText(const BandLimits& band);

// Program().BandInfoText := the band text of Data().Radio.Band, and
// WorkingBand() := those limits.
void BuildBandText();

// Model code 7 and the band 136 to 174 MHz both ways, then BuildBandText.
// Start-up only.
void SetDefaultBand();

}  // namespace k26
