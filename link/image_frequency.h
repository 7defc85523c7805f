#pragma once
// Band limits and channels in the radio image: the four band limits, the
// channel-present and scan-skip bitmaps, one 32-byte slot per channel and a
// 5-digit PTT-ID code per memory channel.
#include <cstdint>

#include "core/records/channel_record.h"
#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// Slot address of a channel id 1 to 203 (memory channels, PA, PB, VFO).
std::uint16_t ChannelSlotAddress(int id);

// Writes the band limits, bitmaps, slots and PTT-ID codes of `data`. Fails
// (ImageWriteError) on an id outside 1 to 203, a channel count outside 0 to
// 203, a field that does not fit its bits or byte, a frequency, offset or
// PTT-ID character that is not a hex digit, or a band limit that does not
// fit eight digits; names go as their bytes. A data set without a VFO gets
// the default VFO (DefaultVfoChannel) in the VFO slot.
void SetCommDataByFrequency(DataState& data, AreaWriter& out);

// Rebuilds the band limits and the channel table of `data` from the image:
// the channels come back dense and in id order (memory channels, PA, PB,
// VFO), each from a clean record. Accepts any image content; a PTT-ID digit
// byte above 15 reads as 0 and is set to 0 in the image.
void GetCommDataByFrequency(RadioImage& image, DataState& data);

}  // namespace k26
