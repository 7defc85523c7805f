#pragma once
// The radio's dealer and service information (addresses 0x0017 to 0x00FF of
// the image). Read only: no converter writes it and a write does not send it.
#include "core/embedded_info.h"
#include "link/radio_image.h"

namespace k26 {

// Fills every field the area carries; EmbeddedInfo.Version does not come
// from the radio and keeps its value. Accepts any content.
void ReadEmbeddedInfoArea(const RadioImage& image, EmbeddedInfo& info);

}  // namespace k26
