#pragma once
// Scan settings: 14 bytes.
#include <cstdint>

namespace k26 {

struct ScanSettings {
    std::uint8_t ScanMode{};          // 0/1
    std::uint8_t PriorityMode{};      // 0..3: none, priority 1, 2, 1 and 2
    std::uint8_t RevertChannel{};     // 0..7
    std::uint8_t LookBackTimeA{};     // 5..50, 0.1 s
    std::uint8_t LookBackTimeB{};     // 5..50, 0.1 s
    std::uint8_t RxResumeDelay{};     // 1..50, 0.1 s
    std::uint8_t TxResumeDelay{};     // 1..50, 0.1 s
    std::uint8_t ScanType{};          // 0..3
    std::uint8_t ScanStartBeep{};     // 0/1
    std::uint8_t WaitTime{};          // 2..255, 25 ms
    std::uint8_t PriorityGroup1{};    // no editor; kept as loaded
    std::uint8_t PriorityChannel1{};  // channel id, 0 = none
    std::uint8_t PriorityGroup2{};    // no editor; kept as loaded
    std::uint8_t PriorityChannel2{};  // channel id, 0 = none

    bool operator==(const ScanSettings&) const = default;
};

}  // namespace k26
