#pragma once
// The option bytes, the power-on password and the power-on message in the
// radio image. Two DTMF fields (ANI on and the digit time) travel here too.
// The power-on password is a secret: nothing here logs or reports it.
#include "core/settings_records.h"
#include "link/radio_image.h"

namespace k26 {

// False when an option does not fit its byte or bit, or a message or
// password character has no one-byte code; what was written before stays.
bool WriteOptionArea(const SettingsRecord& settings, RadioImage& image);
// Sets the option fields the image carries and DtmfSettings.AniOn and
// SendTime; Opt1706, Opt1708 and Opt1715 are not in the image and keep
// their values.
void ReadOptionArea(const RadioImage& image, SettingsRecord& settings);

}  // namespace k26
