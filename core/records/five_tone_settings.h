#pragma once
// 5-tone signalling settings. Code digits are hex digit characters; "E"
// stands for a repetition of the tone before it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/record_types.h"

namespace k26 {

constexpr std::size_t kFiveToneInfoCodeCount = 8;
constexpr std::size_t kFiveToneEntryCount = 100;

// An information code with its decode function.
struct FiveToneCode {
    std::uint8_t DecodeFunction{};  // 0..6; 3 = kill, 4 = stun, 5 = wake-up
    std::uint8_t DecodeResponse{};  // 0..2
    std::uint8_t Length{};          // number of digits 0..12
    FixedText<12> Code{};
    FixedText<7> Name{};

    bool operator==(const FiveToneCode&) const = default;
};

struct FiveToneEntry {
    std::int16_t EmptyFlag{};   // 0 = holds a code, 1 = empty
    std::uint8_t Spare{};       // always 0; not sent to the radio
    std::uint8_t Standard{};    // tone standard, as FiveToneSettings.Standard
    std::uint8_t Length{};      // number of digits 0..40
    std::uint8_t ToneLength{};  // 30..100 ms
    FixedText<40> Code{};
    FixedText<7> Name{};

    bool operator==(const FiveToneEntry&) const = default;
};

// The user-defined tone standard: the tones of the digits 0 to F, 0.1 Hz.
using UserToneTable = std::array<std::int16_t, 16>;

struct FiveToneSettings {
    std::uint8_t Reserved0{};       // no editor; kept and sent to the radio
    std::uint8_t DecodeResponse{};  // 0..2
    std::uint8_t Standard{};        // tone standard 0..13 (ZVEI1 .. CCITT)
    std::uint8_t SelfIdLength{};    // number of digits of the own ID
    std::uint8_t ToneLength{};      // 30..100 ms
    FixedText<6> SelfId{};          // own ID of 5 digits
    std::uint8_t Time60307{};       // 0..250, 0.1 s
    std::uint8_t Time60081{};       // 1..255, 10 ms
    std::uint8_t Time60308{};       // 1..255, 10 ms
    std::uint8_t Time60309{};       // 0 = off, or 5..75
    std::int16_t FirstDigitDelay{};     // 1..255, 10 ms
    std::int16_t PauseTime{};           // 0..255, 10 ms
    std::int16_t PauseCode{};           // 0 = none, or 11, 12, 13, 15 = B, C, D, F
    std::int16_t FirstCodeDelay{};      // 0..250 (list value / 10)
    std::int16_t SideTone{};            // 0/1
    std::int16_t FiveToneSeparator{};   // 0 = none, or 10..15 = A..F
    OneBasedArray<FiveToneCode, kFiveToneInfoCodeCount> InfoCodes{};
    FiveToneEntry PttIdBot{};           // sent when transmission begins
    FiveToneEntry PttIdEot{};           // sent when transmission ends
    OneBasedArray<FiveToneEntry, kFiveToneEntryCount> Entries{};  // code number k = entry k + 1
    // Qualified: the field has the name of its type.
    ::k26::UserToneTable UserToneTable{};

    bool operator==(const FiveToneSettings&) const = default;
};

}  // namespace k26
