#pragma once
// The radio's identification reply and the identity check that follows it.
//
// Reply bytes after the echo: 0 'I'; 1..7 model name, ending at the first
// 0xFF or 0x00; 8 model code; 9..12 version, 0xFF and 0x00 dropped wherever
// they stand; 13 flags A (bit 4: identification flag); 14 flags B (bit 0
// killed, bit 1 stunned); 15 0x06.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "link/frames.h"
#include "link/image_conversion.h"

namespace k26 {

inline constexpr std::string_view kExpectedModelName = "NV-3700";
inline constexpr std::string_view kExpectedVersion = "V100";

// A model code byte the radio reports is '0'..'7'; anything else is '0'.
std::int16_t NormaliseModelCode(std::uint8_t code);

// When `b` is an identification reply behind `s` echo bytes, stores its
// results (Program().RadioModelName, RadioVersion, RadioKilled,
// RadioStunned; Link().IdentModelCode, IdentBandText; the sticky
// identification flag through `hooks`) and returns true; otherwise changes
// nothing and returns false.
bool ParseIdentReply(ByteView b, std::size_t s, DataModelHooks& hooks);

// True when Program().RadioVersion equals `expected` exactly.
bool VersionMatches(std::string_view expected);

enum class IdentVerdict { Good, ModelWrong, VersionWrong, RadioKilled, RadioStunned };

// The identity check of the stored results for a transfer of `linkMode`:
// model and version must be right; a write also refuses a killed radio
// (tested first) and a stunned one.
IdentVerdict JudgeRadioIdent(std::int32_t linkMode);

}  // namespace k26
