#pragma once
// One channel of the radio, the channel ids and the channel table.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/record_types.h"

namespace k26 {

// Channel ids: 1 to 200 are the memory channels (shown to the user as id - 1,
// "0" to "199"), then the two programmable channels and the VFO.
constexpr std::int16_t kFirstMemoryChannelId = 1;
constexpr std::int16_t kLastMemoryChannelId = 200;
constexpr std::int16_t kMemoryChannelCount = 200;
constexpr std::int16_t kChannelIdPA = 201;
constexpr std::int16_t kChannelIdPB = 202;
constexpr std::int16_t kChannelIdVFO = 203;

// Slots of a channel table: every id at most once, so 203.
constexpr std::size_t kChannelTableSize = 203;

// Frequency text of a channel without a frequency.
inline constexpr char kNoFrequencyText[] = "FFFFFFFFF";

// Integer fields hold small codes; their meaning and ranges are noted per
// field. Texts stay as the bytes the file or the radio held.
struct ChannelRecord {
    std::int16_t Id{};                 // channel id, see above
    std::int16_t Used{};               // 1 = holds data, 0 = empty
    std::int16_t ScanSkip{};           // 1 = skipped by scanning
    FixedText<9> RxFreq{};             // 9 digits in 10 Hz units; "FFFFFFFFF" = none
    FixedText<9> TxOffset{};           // |tx - rx|, 9 digits in 10 Hz units
    FixedText<7> Name{};
    std::int16_t Step{};               // index 0..9 of the step table
    std::int16_t TxInhibit{};          // 0/1
    std::int16_t Bandwidth{};          // 0 = 25 kHz, 1 = 20 kHz, 2 = 12.5 kHz
    std::int16_t TxDcsInvert{};        // 0/1
    std::int16_t TxDcsHigh{};          // bit 8 of TxDcs as last read from the radio
    std::int16_t SignalRelation{};     // 0/1; kept, not sent to the radio
    std::int16_t Spare1{};             // no meaning; kept as loaded
    std::int16_t Spare2{};             // no meaning; kept as loaded
    std::int16_t ShiftDir{};           // 0 tx = rx, 1 tx = rx - offset, 2 tx = rx + offset
    std::int16_t TxPower{};            // 0..2
    std::int16_t Talkaround{};         // 0/1
    std::int16_t RxDcsInvert{};        // 0/1
    std::int16_t RxDcsHigh{};          // bit 8 of RxDcs as last read from the radio
    std::int16_t Compander{};          // 0/1
    std::int16_t Spare3{};             // no meaning; kept as loaded
    std::int16_t TxToneType{};         // 0 none, 1 CTCSS, 2 DCS
    std::int16_t RxToneType{};         // 0 none, 1 CTCSS, 2 DCS
    std::int16_t TxCtcss{};            // index 0..50 of the CTCSS table
    std::int16_t RxCtcss{};            // index 0..50 of the CTCSS table
    std::int16_t TxDcs{};              // DCS code 0..511 (octal digits of the code)
    std::int16_t RxDcs{};              // DCS code 0..511
    std::int16_t SignalKind{};         // 0 none, 1 DTMF, 2 2-tone, 3 5-tone
    std::int16_t Spare4{};             // no meaning; kept as loaded
    std::int16_t TwoToneIndex{};       // 2-tone code number 0..31 (entry k + 1)
    std::int16_t FiveToneIndex{};      // 5-tone code number 0..99 (entry k + 1)
    std::int16_t PttId{};              // 0/1; not sent to the radio
    std::int16_t Reverse{};            // 0/1
    std::int16_t Scrambler{};          // 0 off, 1 on
    std::int16_t DtmfPttIdMode{};      // 0..3
    std::int16_t FiveTonePttIdMode{};  // 0..3
    std::int16_t SquelchMode{};        // 0..4
    std::int16_t DtmfCodeIndex{};      // DTMF code memory 0..15 ("M1".."M16")
    std::int16_t ExtraDisplay{};       // list index i stored as i (i <= 2) or i + 1
    std::int16_t BusyLock{};           // 0 off, 1 "Repeater", 2 "Busy"
    std::int16_t RadioSpare{};         // 0..255; passed to and from the radio as is
    std::int16_t PttIdDecode{};        // 0/1
    FixedText<5> PttIdCode{};          // five hex digits, "0"-padded on the right

    bool operator==(const ChannelRecord&) const = default;
};

// A whole channel table. Slots 0 to count - 1 are used, densely and in no
// particular order; the slots above the count mean nothing.
using ChannelTable = std::array<ChannelRecord, kChannelTableSize>;

}  // namespace k26
