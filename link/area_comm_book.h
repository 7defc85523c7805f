#pragma once
// The communication book in the radio image: 128 call IDs of 5 bytes at
// 0x1980 and 128 names of 8 bytes at 0x1C00 (7 written, 8 read).
#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// Names go as their bytes. A call ID that does not read as a number is sent
// as none.
void SetCommDataByDTMFCommuBook(DataState& data, AreaWriter& out);
// Rebuilds every entry (index, call ID, name); accepts any content.
void GetCommDataByDTMFCommuBook(RadioImage& image, DataState& data);

}  // namespace k26
