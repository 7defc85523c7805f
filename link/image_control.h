#pragma once
// Control of the conversions between the data set and the radio image: the
// preset, the write conversion (every converter in order, stopping at the
// first failure with its message) and the read conversion (every reader into
// a fresh data set, made the working data only once all have finished).
#include <span>

#include "core/state/data_state.h"
#include "link/image_converters.h"
#include "link/radio_image.h"

namespace k26 {

// The preset of every transfer: 0x0010-0x00FF, 0x0140-0x037F and
// 0x03A0-0x3FFF zero, the bitmaps 0x0100-0x013F and 0x0380-0x039F 0xFF;
// 0x0000-0x000F are left as they are.
void InitImage(RadioImage& image);
void InitImage();  // the working image

// Runs the writers of `converters` in their order on `data` and `image`. The
// first that fails shows "SetCommDataBy<Name>Error" (OK button), clears
// Link().SetCommDataOk and ends the conversion: no later converter runs;
// what it wrote before failing stays. Returns true when every writer
// succeeded (Link().SetCommDataOk is then left as it was).
bool SetCommData(DataState& data, RadioImage& image,
                 std::span<const ImageConverter> converters = ImageConverters());
// The working data into the working image.
bool SetCommData();

// Runs the readers of `converters` in read order from `image` into `fresh`,
// which holds the new data set the read starts from.
void ReadImageInto(RadioImage& image, DataState& fresh,
                   std::span<const ImageConverter> converters = ImageConverters());

}  // namespace k26
