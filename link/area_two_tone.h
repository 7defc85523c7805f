#pragma once
// The 2-tone settings in the radio image: the settings at 0x0300, the entry
// bitmap at 0x0380 and the 32 entries at 0x0B00. Every two-byte value
// travels with its bytes swapped against the record.
#include "core/two_tone_settings.h"
#include "link/radio_image.h"

namespace k26 {

// False when an entry name character has no one-byte code or an entry's
// EmptyFlag is neither 0 nor 1.
bool WriteTwoToneArea(const TwoToneSettings& twoTone, RadioImage& image);
// Builds the whole record anew from the image; accepts any content.
void ReadTwoToneArea(const RadioImage& image, TwoToneSettings& twoTone);

}  // namespace k26
