#pragma once
// The radio's optional functions. Most options are named after the text id
// of their label in the option dialog.
#include <cstdint>

#include "core/records/record_types.h"

namespace k26 {

struct OptionRecord {
    std::int16_t Opt1702{};     // 0..2
    std::int16_t Opt1703{};     // 0/1
    std::int16_t Opt1704{};     // a channel: channel id - 1 (0..199, PA 200, PB 201)
    std::int16_t Opt1705{};     // 0..20
    std::int16_t Opt1707{};     // 0..2
    std::int16_t Opt1702Sub{};  // 0/1; offered while Opt1702 is 1
    std::int16_t Opt1709{};     // 0..4 = "0s", "1s", "2s", "3s", "Always"
    std::int16_t Opt1710{};     // 0..31, shown 1..32
    std::int16_t Opt1711{};     // 0..3 = "1750Hz", "2100Hz", "1000Hz", "1450Hz"
    std::int16_t Opt1712{};     // 0..30
    std::int16_t Opt1713{};     // 0..3
    std::int16_t Opt1714{};     // 0/1
    std::int16_t Opt1716{};     // 0/1; while 0 the short-press keys never hold function 10
    std::int16_t TailToneElimination{};        // 0/1
    std::int16_t BusyLock{};                   // 0..2
    std::int16_t FunctionOperation{};          // 0/1
    std::int16_t InternalFunctionOperation{};  // 0/1
    std::int16_t InitialiseKeys{};             // 0/1
    std::int16_t Opt1718{};     // 0..2
    std::int16_t Opt1719{};     // 0/1
    std::int16_t Opt1706{};     // 0..25; data file only, not sent to the radio
    std::int16_t Opt1708{};     // 0..2; not sent to the radio
    std::int16_t Opt1715{};     // 0/1; not sent to the radio
    FixedText<7> PowerOnMessage{};
    std::int16_t PowerOnPasswordOn{};  // 0/1
    FixedText<6> PowerOnPassword{};    // digits; a secret, never logged or shown in clear

    bool operator==(const OptionRecord&) const = default;
};

}  // namespace k26
