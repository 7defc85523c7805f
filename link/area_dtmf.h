#pragma once
// The DTMF settings in the radio image: the settings bytes and the kill and
// stun codes at 0x02E0, the PTT-ID codes at 0x0340 and the 16 code memories
// at 0x0400. ANI on and the digit time travel in the option area.
#include "core/dtmf_settings.h"
#include "link/radio_image.h"

namespace k26 {

// Writes the DTMF areas. The own ID is stored back normalised (padded with
// "0" to three digits, "000" when it is not a number), as the radio will hold
// it. False when a field does not fit its byte, a code digit is not a
// hexadecimal digit or an own-ID character is not a decimal digit.
bool WriteDtmfArea(DtmfSettings& dtmf, RadioImage& image);
// Sets every field the areas carry; AniOn, SendTime and PttIdMode keep their
// values. Accepts any content.
void ReadDtmfArea(const RadioImage& image, DtmfSettings& dtmf);

}  // namespace k26
