#include "link/area_keys_scan_alert.h"

#include <cstdint>

#include "core/number_helpers.h"
#include "link/area_codec.h"

namespace k26 {
namespace {

// A channel reference (an id, 0 = none) travels as id - 1, so none is 0xFF.
std::uint8_t ChannelRefToByte(std::uint8_t id) {
    return static_cast<std::uint8_t>(ClampByte(static_cast<std::int16_t>(id - 1)));
}
std::uint8_t ChannelRefFromByte(std::uint8_t b) {
    return static_cast<std::uint8_t>(ClampByte(static_cast<std::int16_t>(b + 1)));
}

}  // namespace

void WriteKeyFunctionsArea(const KeyFunctions& keys, RadioImage& image) {
    AreaWriter out(image, AreaOwner::Keys);
    for (std::size_t i = 0; i < keys.size(); ++i) out.Put(mem::kKeyFunctions + i, keys[i]);
}

void ReadKeyFunctionsArea(const RadioImage& image, KeyFunctions& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = image[mem::kKeyFunctions + i];
}

void WriteScanArea(const ScanSettings& scan, RadioImage& image) {
    AreaWriter out(image, AreaOwner::Scan);
    const std::size_t a = mem::kScan;
    out.Put(a + 0x0, scan.ScanMode);
    out.Put(a + 0x1, scan.PriorityMode);
    out.Put(a + 0x2, scan.RevertChannel);
    out.Put(a + 0x3, scan.LookBackTimeA);
    out.Put(a + 0x4, scan.LookBackTimeB);
    out.Put(a + 0x5, scan.RxResumeDelay);
    out.Put(a + 0x6, scan.TxResumeDelay);
    out.Put(a + 0x7, scan.ScanType);
    out.Put(a + 0x8, scan.ScanStartBeep);
    out.Put(a + 0x9, scan.WaitTime);
    out.Put(a + 0xA, ChannelRefToByte(scan.PriorityGroup1));
    out.Put(a + 0xB, ChannelRefToByte(scan.PriorityChannel1));
    out.Put(a + 0xC, ChannelRefToByte(scan.PriorityGroup2));
    out.Put(a + 0xD, ChannelRefToByte(scan.PriorityChannel2));
}

void ReadScanArea(const RadioImage& image, ScanSettings& scan) {
    const auto b = [&](std::size_t offset) { return image[mem::kScan + offset]; };
    scan.ScanMode = b(0x0);
    scan.PriorityMode = b(0x1);
    scan.RevertChannel = b(0x2);
    scan.LookBackTimeA = b(0x3);
    scan.LookBackTimeB = b(0x4);
    scan.RxResumeDelay = b(0x5);
    scan.TxResumeDelay = b(0x6);
    scan.ScanType = b(0x7);
    scan.ScanStartBeep = b(0x8);
    scan.WaitTime = b(0x9);
    scan.PriorityGroup1 = ChannelRefFromByte(b(0xA));
    scan.PriorityChannel1 = ChannelRefFromByte(b(0xB));
    scan.PriorityGroup2 = ChannelRefFromByte(b(0xC));
    scan.PriorityChannel2 = ChannelRefFromByte(b(0xD));
}

void WriteAlertArea(const AlertSettings& alert, RadioImage& image) {
    AreaWriter out(image, AreaOwner::Alert);
    const std::size_t a = mem::kAlert;
    out.Put(a + 0x0, alert.EmergencyAlarm);
    out.Put(a + 0x1, alert.IdCodeType);
    out.Put(a + 0x2, alert.IdCodeIndex);
    out.Put(a + 0x3, alert.AlarmTime);
    out.Put(a + 0x4, alert.TxTime);
    out.Put(a + 0x5, alert.RxTime);
    out.Put(a + 0x6, alert.ChannelSelect);
    // a + 0x7 is not used: it keeps its preset.
    out.Put(a + 0x8, ChannelRefToByte(alert.EmergencyChannel));
    out.Put(a + 0x9, alert.Cycle);
    out.Put(a + 0xA, alert.AutoDetect);
    out.Put(a + 0xB, alert.PreAlertTime);
    out.Put(a + 0xC, alert.LoneWorkerTime);
}

void ReadAlertArea(const RadioImage& image, AlertSettings& alert) {
    const auto b = [&](std::size_t offset) { return image[mem::kAlert + offset]; };
    alert.EmergencyAlarm = b(0x0);
    alert.IdCodeType = b(0x1);
    alert.IdCodeIndex = b(0x2);
    alert.AlarmTime = b(0x3);
    alert.TxTime = b(0x4);
    alert.RxTime = b(0x5);
    alert.ChannelSelect = b(0x6);
    alert.EmergencyChannel = ChannelRefFromByte(b(0x8));
    alert.Cycle = b(0x9);
    alert.AutoDetect = b(0xA);
    alert.PreAlertTime = b(0xB);
    alert.LoneWorkerTime = b(0xC);
}

}  // namespace k26
