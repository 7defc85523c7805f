#include "link/area_keys_scan_alert.h"

#include <cstddef>
#include <cstdint>

#include "core/number_helpers.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

// A channel reference (an id, 0 = none) travels as id - 1, so that none is
// 0xFF, and 0xFF + 1 reads back as none.
std::uint8_t ChannelRefToByte(std::uint8_t id) { return ClampByte(id - 1); }
std::uint8_t ChannelRefFromByte(std::uint8_t b) { return ClampByte(b + 1); }

// One byte of an area: its offset and its field. A channel reference
// travels shifted by one (see above); every other field as it stands. The
// writer and the reader share the table, so they cannot disagree.
template <typename Record>
struct ByteField {
    std::uint16_t Offset;
    std::uint8_t Record::*Field;
    bool ChannelRef;
};

template <typename Record, std::size_t N>
void PutFields(AreaWriter& out, std::uint32_t start, const Record& r, const ByteField<Record> (&fields)[N]) {
    for (const ByteField<Record>& f : fields) {
        const std::uint8_t v = r.*f.Field;
        out.Put(start + f.Offset, f.ChannelRef ? ChannelRefToByte(v) : v);
    }
}

template <typename Record, std::size_t N>
void GetFields(const RadioImage& image, std::uint32_t start, Record& r, const ByteField<Record> (&fields)[N]) {
    for (const ByteField<Record>& f : fields) {
        const std::uint8_t b = image[start + f.Offset];
        r.*f.Field = f.ChannelRef ? ChannelRefFromByte(b) : b;
    }
}

using Scan = ScanSettings;
constexpr ByteField<Scan> kScanBytes[] = {
    {0x0, &Scan::ScanMode, false},         {0x1, &Scan::PriorityMode, false},
    {0x2, &Scan::RevertChannel, false},    {0x3, &Scan::LookBackTimeA, false},
    {0x4, &Scan::LookBackTimeB, false},    {0x5, &Scan::RxResumeDelay, false},
    {0x6, &Scan::TxResumeDelay, false},    {0x7, &Scan::ScanType, false},
    {0x8, &Scan::ScanStartBeep, false},    {0x9, &Scan::WaitTime, false},
    {0xA, &Scan::PriorityGroup1, true},    {0xB, &Scan::PriorityChannel1, true},
    {0xC, &Scan::PriorityGroup2, true},    {0xD, &Scan::PriorityChannel2, true},
};

// 0x7 is not used.
using Alert = AlertSettings;
constexpr ByteField<Alert> kAlertBytes[] = {
    {0x0, &Alert::EmergencyAlarm, false},  {0x1, &Alert::IdCodeType, false},
    {0x2, &Alert::IdCodeIndex, false},     {0x3, &Alert::AlarmTime, false},
    {0x4, &Alert::TxTime, false},          {0x5, &Alert::RxTime, false},
    {0x6, &Alert::ChannelSelect, false},   {0x8, &Alert::EmergencyChannel, true},
    {0x9, &Alert::Cycle, false},           {0xA, &Alert::AutoDetect, false},
    {0xB, &Alert::PreAlertTime, false},    {0xC, &Alert::LoneWorkerTime, false},
};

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
    PutFields(out, mem::kScan, data.Radio.Settings.Scan, kScanBytes);
}

void GetCommDataByScan(RadioImage& image, DataState& data) {
    GetFields(image, mem::kScan, data.Radio.Settings.Scan, kScanBytes);
}

void SetCommDataByAlert(DataState& data, AreaWriter& out) {
    PutFields(out, mem::kAlert, data.Radio.Settings.Alert, kAlertBytes);
}

void GetCommDataByAlert(RadioImage& image, DataState& data) {
    GetFields(image, mem::kAlert, data.Radio.Settings.Alert, kAlertBytes);
}

}  // namespace k26
