#pragma once
// The DTMF settings in the radio image: the settings bytes and the kill and
// stun codes at 0x02E0, the PTT-ID codes at 0x0340 and the 16 code memories
// at 0x0400. ANI on and the digit time travel in the option area; the
// PTT-ID mode is not sent.
#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// Writes the DTMF areas. The own ID is stored back into the data normalised
// (padded with "0" to three digits, "000" when it is not a number), as the
// radio will hold it. Fails (ImageWriteError) on a field that does not fit
// its byte, a code digit that is not a hexadecimal digit or an own-ID
// character that is not a decimal digit. A code length above its window
// (14 digits for kill and stun, 24 for the others) is sent as no code.
void SetCommDataByDTMF(DataState& data, AreaWriter& out);
// Sets every field the areas carry; accepts any content. A decode response
// above 2 or a first-digit delay above 250 reads as 0 and is set to 0 in the
// image; a count above its window reads as an empty code; the group byte
// 0xFF reads as off (255).
void GetCommDataByDTMF(RadioImage& image, DataState& data);

}  // namespace k26
