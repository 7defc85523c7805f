#pragma once
// DTMF signalling settings. Code digits are hex digit characters, "E" for
// "*" and "F" for "#".
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/record_types.h"

namespace k26 {

constexpr std::size_t kDtmfCodeMemoryCount = 16;

struct DtmfCode {
    FixedText<24> Code{};
    std::int16_t Length{};  // number of digits 0..24; 0 = no code

    bool operator==(const DtmfCode&) const = default;
};

struct DtmfShortCode {
    FixedText<14> Code{};
    std::int16_t Length{};  // number of digits 0..14

    bool operator==(const DtmfShortCode&) const = default;
};

struct DtmfSettings {
    std::array<DtmfCode, kDtmfCodeMemoryCount> Codes{};  // memory k shown "M" k + 1
    DtmfCode PttIdBot{};         // sent when transmission begins
    DtmfCode PttIdEot{};         // sent when transmission ends
    DtmfShortCode KillCode{};    // remote kill
    DtmfShortCode StunCode{};    // remote stun; differs from a non-empty kill code
    std::int16_t AniOn{};        // 0/1
    std::int16_t SendTime{};     // 0..5 = 30, 50, 100, 200, 300, 500 ms per digit
    std::int16_t PttIdMode{};    // 0..3; not sent to the radio
    FixedText<3> OwnId{};        // own ID, 3 digits
    std::int16_t SeparatorChar{};    // 10..15 = A, B, C, D, *, #
    std::int16_t GroupChar{};        // 10..15 = A..#, 255 = off
    std::int16_t DecodeResponse{};   // 0..2
    std::int16_t FirstDigitDelay{};  // 0..250, 10 ms
    std::int16_t PreSendDelay{};     // 1..250, 10 ms
    std::int16_t ResetTime{};        // 0..250, 0.1 s
    std::int16_t PostSendDelay{};    // 1..250, 10 ms
    std::int16_t PauseTime{};        // 0 = off, or 5..75
    std::int16_t SideTone{};         // 0/1

    bool operator==(const DtmfSettings&) const = default;
};

}  // namespace k26
