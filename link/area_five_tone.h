#pragma once
// The 5-tone signalling data in the radio image: the settings at 0x0320, the
// two PTT-ID entries at 0x0360 and 0x0370, the entry bitmap at 0x0390, the
// user tone table at 0x03C0, the eight information codes at 0x0500 and the
// 100 code entries at 0x0D00 (addresses from link/memory_map.h).
//
// Writers fail with ImageWriteError on anything the image cannot hold where
// it belongs: a value outside its byte, a digit that is not one, a code
// longer than its window. Names go as their bytes. Readers accept any image
// content.
#include <cstdint>

#include "core/records/five_tone_settings.h"
#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// The most digits each kind of code window holds.
inline constexpr int kFiveToneInfoCodeMaxDigits = 12;
inline constexpr int kFiveTonePttIdMaxDigits = 24;
inline constexpr int kFiveToneEntryMaxDigits = 40;

// Tone lengths travel in units of 10 ms: 30 to 100 ms give 3 to 10, any
// other length is sent as 7; a code outside 3 to 10 reads as 70 ms.
std::uint8_t ToneLengthCode(std::uint8_t milliseconds);
std::uint8_t ToneLengthFromCode(std::uint8_t code);

// The whole 5-tone area from RadioData.Settings.FiveTone and
// RadioData.FiveToneDecodeTime of `data`.
void SetCommDataBy5Tone(DataState& data, AreaWriter& out);
// The 5-tone settings and the decode time of `data` from the image. Fields
// the image does not carry (EmptyFlag, Spare and Name of the PTT-ID entries,
// Spare of every entry) keep their values, and so does a user tone whose
// word (0x8000 or more) the 16-bit field cannot hold.
void GetCommDataBy5Tone(RadioImage& image, DataState& data);

}  // namespace k26
