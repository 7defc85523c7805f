#include "link/area_keys_scan_alert.h"

#include <cstdint>

#include "core/number_helpers.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

// A channel reference (an id, 0 = none) travels as id - 1, so that none is
// 0xFF, and 0xFF + 1 reads back as none.
std::uint8_t ChannelRefToByte(std::uint8_t id) { return ClampByte(id - 1); }
std::uint8_t ChannelRefFromByte(std::uint8_t b) { return ClampByte(b + 1); }

// Byte offsets in the scan area.
constexpr std::uint16_t kScanPriorityGroup1 = 0xA;
constexpr std::uint16_t kScanPriorityChannel1 = 0xB;
constexpr std::uint16_t kScanPriorityGroup2 = 0xC;
constexpr std::uint16_t kScanPriorityChannel2 = 0xD;

// Byte offsets in the alert area; 0x7 is not used.
constexpr std::uint16_t kAlertEmergencyChannel = 0x8;

}  // namespace

void SetCommDataByKeyFunctions(DataState& data, AreaWriter& out) {
    const KeyFunctions& keys = data.Radio.Settings.KeyFunctions;
    for (std::size_t i = 0; i < keys.size(); ++i) out.Put(mem::kKeyFunctions + i, keys[i]);
}

void GetCommDataByKeyFunctions(RadioImage& image, DataState& data) {
    KeyFunctions& keys = data.Radio.Settings.KeyFunctions;
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = image[mem::kKeyFunctions + i];
}

void SetCommDataByScan(DataState& data, AreaWriter& out) {
    const ScanSettings& s = data.Radio.Settings.Scan;
    const std::uint32_t a = mem::kScan;
    out.Put(a + 0x0, s.ScanMode);
    out.Put(a + 0x1, s.PriorityMode);
    out.Put(a + 0x2, s.RevertChannel);
    out.Put(a + 0x3, s.LookBackTimeA);
    out.Put(a + 0x4, s.LookBackTimeB);
    out.Put(a + 0x5, s.RxResumeDelay);
    out.Put(a + 0x6, s.TxResumeDelay);
    out.Put(a + 0x7, s.ScanType);
    out.Put(a + 0x8, s.ScanStartBeep);
    out.Put(a + 0x9, s.WaitTime);
    out.Put(a + kScanPriorityGroup1, ChannelRefToByte(s.PriorityGroup1));
    out.Put(a + kScanPriorityChannel1, ChannelRefToByte(s.PriorityChannel1));
    out.Put(a + kScanPriorityGroup2, ChannelRefToByte(s.PriorityGroup2));
    out.Put(a + kScanPriorityChannel2, ChannelRefToByte(s.PriorityChannel2));
}

void GetCommDataByScan(RadioImage& image, DataState& data) {
    ScanSettings& s = data.Radio.Settings.Scan;
    const auto b = [&](std::uint16_t offset) { return image[mem::kScan + offset]; };
    s.ScanMode = b(0x0);
    s.PriorityMode = b(0x1);
    s.RevertChannel = b(0x2);
    s.LookBackTimeA = b(0x3);
    s.LookBackTimeB = b(0x4);
    s.RxResumeDelay = b(0x5);
    s.TxResumeDelay = b(0x6);
    s.ScanType = b(0x7);
    s.ScanStartBeep = b(0x8);
    s.WaitTime = b(0x9);
    s.PriorityGroup1 = ChannelRefFromByte(b(kScanPriorityGroup1));
    s.PriorityChannel1 = ChannelRefFromByte(b(kScanPriorityChannel1));
    s.PriorityGroup2 = ChannelRefFromByte(b(kScanPriorityGroup2));
    s.PriorityChannel2 = ChannelRefFromByte(b(kScanPriorityChannel2));
}

void SetCommDataByAlert(DataState& data, AreaWriter& out) {
    const AlertSettings& s = data.Radio.Settings.Alert;
    const std::uint32_t a = mem::kAlert;
    out.Put(a + 0x0, s.EmergencyAlarm);
    out.Put(a + 0x1, s.IdCodeType);
    out.Put(a + 0x2, s.IdCodeIndex);
    out.Put(a + 0x3, s.AlarmTime);
    out.Put(a + 0x4, s.TxTime);
    out.Put(a + 0x5, s.RxTime);
    out.Put(a + 0x6, s.ChannelSelect);
    out.Put(a + kAlertEmergencyChannel, ChannelRefToByte(s.EmergencyChannel));
    out.Put(a + 0x9, s.Cycle);
    out.Put(a + 0xA, s.AutoDetect);
    out.Put(a + 0xB, s.PreAlertTime);
    out.Put(a + 0xC, s.LoneWorkerTime);
}

void GetCommDataByAlert(RadioImage& image, DataState& data) {
    AlertSettings& s = data.Radio.Settings.Alert;
    const auto b = [&](std::uint16_t offset) { return image[mem::kAlert + offset]; };
    s.EmergencyAlarm = b(0x0);
    s.IdCodeType = b(0x1);
    s.IdCodeIndex = b(0x2);
    s.AlarmTime = b(0x3);
    s.TxTime = b(0x4);
    s.RxTime = b(0x5);
    s.ChannelSelect = b(0x6);
    s.EmergencyChannel = ChannelRefFromByte(b(kAlertEmergencyChannel));
    s.Cycle = b(0x9);
    s.AutoDetect = b(0xA);
    s.PreAlertTime = b(0xB);
    s.LoneWorkerTime = b(0xC);
}

}  // namespace k26
