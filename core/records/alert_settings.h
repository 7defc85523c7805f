#pragma once
// Emergency alarm and lone-worker settings: 12 bytes.
#include <cstdint>

namespace k26 {

struct AlertSettings {
    std::uint8_t EmergencyAlarm{};    // 0..3
    std::uint8_t IdCodeType{};        // code sent with the alarm: 0 none, 1 DTMF, 2 5-tone
    std::uint8_t IdCodeIndex{};       // DTMF memory 0..15 or 5-tone code number 0..99
    std::uint8_t AlarmTime{};         // 1..255 s
    std::uint8_t TxTime{};            // 1..255 s
    std::uint8_t RxTime{};            // 1..255 s
    std::uint8_t ChannelSelect{};     // 0/1
    std::uint8_t EmergencyChannel{};  // channel id 1..200, 0 = none
    std::uint8_t Cycle{};             // 0..255
    std::uint8_t AutoDetect{};        // 0/1: lone-worker automatic detection
    std::uint8_t PreAlertTime{};      // 1..254 s
    std::uint8_t LoneWorkerTime{};    // 5..255 s

    bool operator==(const AlertSettings&) const = default;
};

}  // namespace k26
