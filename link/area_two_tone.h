#pragma once
// The 2-tone settings in the radio image: the settings at 0x0300, the entry
// bitmap at 0x0380 and the 32 entries at 0x0B00. Every two-byte value
// travels with its bytes swapped against the record.
#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// Fails (ImageWriteError) on an EmptyFlag other than 0 or 1; names go as
// their bytes. Needs the bitmap at its preset 0xFF.
void SetCommDataBy2Tone(DataState& data, AreaWriter& out);
// Builds the whole TwoToneSettings anew from the image; accepts any content.
void GetCommDataBy2Tone(RadioImage& image, DataState& data);

}  // namespace k26
