#pragma once
// The option bytes (0x0220-0x0238), the power-on password (0x0210) and the
// power-on message (0x03E0) in the radio image. Two DTMF fields, ANI on and
// the digit time, travel here too. The power-on password is a secret:
// nothing here logs it or puts it into a message.
#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// Fails (ImageWriteError) on an option outside 0 to 255 or a 0/1 field of a
// bit byte holding anything else. The message and the password go as their
// bytes.
void SetCommDataByOption(DataState& data, AreaWriter& out);
// Sets the option fields the image carries and DtmfSettings.AniOn and
// SendTime; Opt1706, Opt1708 and Opt1715 are not in the image and keep their
// values. Accepts any content.
void GetCommDataByOption(RadioImage& image, DataState& data);

}  // namespace k26
