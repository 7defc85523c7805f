#pragma once
// The whole configuration of one radio except the channels; the content of a
// data file.
#include <cstdint>

#include "core/records/band_limits.h"
#include "core/records/comm_book.h"
#include "core/records/settings_records.h"

namespace k26 {

// Model code of data the program builds itself; a radio read brings the
// model byte the radio reported ('0' to '7').
constexpr std::int16_t kOwnModelCode = 7;

struct RadioData {
    std::int16_t ModelCode{};
    BandLimits Band{};
    SettingsRecord Settings{};
    std::int16_t ChannelCount{};          // used slots of the channel table, 0..203
    // Qualified: the field has the name of its type.
    ::k26::CommBook CommBook{};
    std::uint8_t FiveToneDecodeTime{};    // index 0..200 of the decode-time list (0..2000 step 10)

    bool operator==(const RadioData&) const = default;
};

}  // namespace k26
