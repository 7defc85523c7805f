#pragma once
// The programmable keys, the scan settings and the emergency alarm settings
// in the radio image. These areas only copy bytes and shift channel
// references; with byte fields in the records their writers cannot fail.
#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// KeyFunctions(i) at 0x01F0 + i, both ways unchanged.
void SetCommDataByKeyFunctions(DataState& data, AreaWriter& out);
void GetCommDataByKeyFunctions(RadioImage& image, DataState& data);

// ScanSettings at 0x03B0; the priority channels and groups travel as id - 1
// (none = 0xFF).
void SetCommDataByScan(DataState& data, AreaWriter& out);
void GetCommDataByScan(RadioImage& image, DataState& data);

// AlertSettings at 0x03A0 (0x03A7 not used); the emergency channel travels
// as id - 1 (none = 0xFF).
void SetCommDataByAlert(DataState& data, AreaWriter& out);
void GetCommDataByAlert(RadioImage& image, DataState& data);

}  // namespace k26
