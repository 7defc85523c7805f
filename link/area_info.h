#pragma once
// The radio's dealer and service information (0x0017 to 0x00FF of the
// image). Read only: no converter writes it and a write does not send it.
#include "core/records/embedded_info.h"
#include "core/state/data_state.h"
#include "link/radio_image.h"

namespace k26 {

// Fills every field the area carries; EmbeddedInfo.Version does not come
// from the radio and keeps its value. Accepts any content.
void ReadEmbeddedInfo(const RadioImage& image, EmbeddedInfo& info);

// The read converter of the table: ReadEmbeddedInfo into data.Embedded.
void GetEmbeddedInfoInto(RadioImage& image, DataState& data);

}  // namespace k26
