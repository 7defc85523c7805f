#pragma once
// The converters between the data set and the radio image, as one table:
// its order is the order of the write conversion; ReadStep orders the read
// conversion. Each converter owns the map areas of its Owner (memory_map.h)
// and writes nowhere else. Cross-area tests iterate this table, so a
// converter added here is covered by them.
#include <span>
#include <string>
#include <string_view>

#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// Writes its part of `data` into the image through `out`; throws
// ImageWriteError (or any std::exception) on a value it cannot write. May
// normalise a field of `data` it writes (the DTMF own ID does).
using ImageWriteFn = void (*)(DataState& data, AreaWriter& out);
// Fills its part of `data` from the image; accepts any image content. May
// normalise a byte of its own area in place.
using ImageReadFn = void (*)(RadioImage& image, DataState& data);

struct ImageConverter {
    // Area name: "Frequency" for SetCommDataByFrequency, GetCommDataByFrequency.
    std::string_view Name;
    AreaOwner Owner;
    ImageWriteFn Write;  // nullptr: read only (the information area)
    ImageReadFn Read;
    int ReadStep;        // position in the read conversion, from 1
};

// Every converter, in write order.
std::span<const ImageConverter> ImageConverters();

// The message of a failed write: "SetCommDataBy" + name + "Error".
std::string WriteErrorText(const ImageConverter& converter);

}  // namespace k26
