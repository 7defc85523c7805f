#pragma once
// 2-tone signalling settings. Their two-byte values are byte pairs whose order
// differs by field: the decode tones, decode counts and the entries' counts
// and tones keep the high byte first, the four tones A to D the low byte
// first. Frequencies are in units of 0.1 Hz.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/record_types.h"

namespace k26 {

constexpr std::size_t kTwoToneEntryCount = 32;

struct TwoToneEntry {
    std::int16_t EmptyFlag{};  // 0 = holds a code, 1 = empty
    BytePair Count1{};         // timer count of tone 1, high byte first
    BytePair Count2{};         // timer count of tone 2, high byte first; 0 = single tone
    BytePair Fre1{};           // tone 1, high byte first
    BytePair Fre2{};           // tone 2, high byte first
    FixedText<7> Name{};

    bool operator==(const TwoToneEntry&) const = default;
};

struct TwoToneSettings {
    BytePair DecodeFre1{};            // high byte first
    BytePair DecodeFre2{};            // high byte first; 0 for the Long formats
    std::uint8_t DecodeFormat{};      // 0..14 = "A-B" .. "Long C"
    BytePair DecodeCount1{};          // high byte first
    BytePair DecodeCount2{};          // high byte first; 0 when there is none
    std::uint8_t Time4{};             // 0..250, 0.1 s
    std::uint8_t DecodeResponse{};    // 0..2
    std::uint8_t SideTone{};          // 0/1
    std::array<std::uint8_t, 8> ToneFre{};  // tones A, B, C, D, LOW byte first each
    std::uint8_t Time0{};             // 5..100, 0.1 s
    std::uint8_t Time1{};             // 5..100, 0.1 s
    std::uint8_t Time2{};             // 5..100, 0.1 s
    std::uint8_t Time3{};             // 0..20, 100 ms
    OneBasedArray<TwoToneEntry, kTwoToneEntryCount> Entries{};  // code number k = entry k + 1

    bool operator==(const TwoToneSettings&) const = default;
};

// Tone A to D (index 0 to 3) of TwoToneSettings.ToneFre, in 0.1 Hz.
constexpr std::uint16_t ToneFreValue(const TwoToneSettings& s, int tone) {
    const auto i = static_cast<std::size_t>(tone) * 2;
    return LowFirstValue({s.ToneFre[i], s.ToneFre[i + 1]});
}
constexpr void SetToneFreValue(TwoToneSettings& s, int tone, std::uint16_t value) {
    const auto i = static_cast<std::size_t>(tone) * 2;
    const BytePair b = LowFirstBytes(value);
    s.ToneFre[i] = b[0];
    s.ToneFre[i + 1] = b[1];
}

}  // namespace k26
