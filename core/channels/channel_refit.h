#pragma once
// Fitting every channel into the band after the band limits changed.

namespace k26 {

// Rebuilds the band text and the working band from Data().Radio.Band, then
// moves every channel's receive frequency into the receive band and onto
// the raster, and its transmit frequency into the transmit band (keeping
// receive plus or minus the offset where it fits, with the shift direction
// and offset made to match). Channels without a frequency stay without one.
// Ends with the main window's redraw.
void RefitChannelsToBand();

}  // namespace k26
