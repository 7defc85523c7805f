#pragma once
// The programmable keys, the scan settings and the emergency alarm settings
// in the radio image. These areas only copy bytes and shift channel
// references; their writers cannot fail.
#include "core/alert_settings.h"
#include "core/scan_settings.h"
#include "core/settings_records.h"
#include "link/radio_image.h"

namespace k26 {

void WriteKeyFunctionsArea(const KeyFunctions& keys, RadioImage& image);
void ReadKeyFunctionsArea(const RadioImage& image, KeyFunctions& keys);

void WriteScanArea(const ScanSettings& scan, RadioImage& image);
void ReadScanArea(const RadioImage& image, ScanSettings& scan);

void WriteAlertArea(const AlertSettings& alert, RadioImage& image);
void ReadAlertArea(const RadioImage& image, AlertSettings& alert);

}  // namespace k26
