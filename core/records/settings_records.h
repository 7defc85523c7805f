#pragma once
// All settings of the radio except the channels and the band: the key
// functions and the signalling, option, scan and alarm records.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/alert_settings.h"
#include "core/records/dtmf_settings.h"
#include "core/records/five_tone_settings.h"
#include "core/records/option_record.h"
#include "core/records/scan_settings.h"
#include "core/records/two_tone_settings.h"

namespace k26 {

constexpr std::size_t kKeyFunctionCount = 15;

// Function code 0..20 of each programmable key: elements 0-4 P1-P5 short,
// 5-9 P1-P5 long, 10-14 FUNC with P1-P5.
using KeyFunctions = std::array<std::uint8_t, kKeyFunctionCount>;

struct SettingsRecord {
    // Qualified: the field has the name of its type.
    ::k26::KeyFunctions KeyFunctions{};
    DtmfSettings Dtmf{};
    TwoToneSettings TwoTone{};
    FiveToneSettings FiveTone{};
    OptionRecord Options{};
    ScanSettings Scan{};
    AlertSettings Alert{};

    bool operator==(const SettingsRecord&) const = default;
};

}  // namespace k26
