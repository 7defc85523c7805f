/*
 * Moves the programmable keys, the scan settings and the emergency alert settings between the
 * records and the radio image. Each area is described once, as a table of offsets from a base
 * address. Each Set/Get pair runs the same table through PutFields or GetFields, so a layout
 * change in a table applies to both directions.
 */
#include "link/area_keys_scan_alert.h"

#include "link/field_bytes.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

// The key record is copied whole, byte for byte from the area's start, with no conversion of
// single fields.
constexpr auto kKeyFields = Fields(CopiedBytes(0x0, kWholeRecord));

using Scan = ScanSettings;
// Offsets are counted from the scan base. Only the four priority references go through ChannelRef;
// the rest are plain bytes.
constexpr auto kScanFields = Fields(
    Byte(0x0, &Scan::ScanMode), Byte(0x1, &Scan::PriorityMode), Byte(0x2, &Scan::RevertChannel),
    Byte(0x3, &Scan::LookBackTimeA), Byte(0x4, &Scan::LookBackTimeB), Byte(0x5, &Scan::RxResumeDelay),
    Byte(0x6, &Scan::TxResumeDelay), Byte(0x7, &Scan::ScanType), Byte(0x8, &Scan::ScanStartBeep),
    Byte(0x9, &Scan::WaitTime), Byte(0xA, &Scan::PriorityGroup1, ChannelRef{}),
    Byte(0xB, &Scan::PriorityChannel1, ChannelRef{}), Byte(0xC, &Scan::PriorityGroup2, ChannelRef{}),
    Byte(0xD, &Scan::PriorityChannel2, ChannelRef{}));

// 0x7 is not used.
using Alert = AlertSettings;
constexpr auto kAlertFields = Fields(
    Byte(0x0, &Alert::EmergencyAlarm), Byte(0x1, &Alert::IdCodeType), Byte(0x2, &Alert::IdCodeIndex),
    Byte(0x3, &Alert::AlarmTime), Byte(0x4, &Alert::TxTime), Byte(0x5, &Alert::RxTime),
    Byte(0x6, &Alert::ChannelSelect), Byte(0x8, &Alert::EmergencyChannel, ChannelRef{}), Byte(0x9, &Alert::Cycle),
    Byte(0xA, &Alert::AutoDetect), Byte(0xB, &Alert::PreAlertTime), Byte(0xC, &Alert::LoneWorkerTime));

}  // namespace

void SetCommDataByKeyFunctions(DataState& data, AreaWriter& out) {
    // The braces give the base address that the table's offsets are added to.
    PutFields(out, {mem::kKeyFunctions}, data.Radio.Settings.KeyFunctions, kKeyFields);
}

void GetCommDataByKeyFunctions(RadioImage& image, DataState& data) {
    GetFields(image, {mem::kKeyFunctions}, data.Radio.Settings.KeyFunctions, kKeyFields);
}

void SetCommDataByScan(DataState& data, AreaWriter& out) {
    PutFields(out, {mem::kScan}, data.Radio.Settings.Scan, kScanFields);
}

void GetCommDataByScan(RadioImage& image, DataState& data) {
    GetFields(image, {mem::kScan}, data.Radio.Settings.Scan, kScanFields);
}

void SetCommDataByAlert(DataState& data, AreaWriter& out) {
    PutFields(out, {mem::kAlert}, data.Radio.Settings.Alert, kAlertFields);
}

void GetCommDataByAlert(RadioImage& image, DataState& data) {
    GetFields(image, {mem::kAlert}, data.Radio.Settings.Alert, kAlertFields);
}

}  // namespace k26
