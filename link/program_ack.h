#pragma once
// The two letters with which the radio answers PROGRAM, in front of its
// 0x06. Nobody here knows the real radio's pair, so any two ASCII capitals
// are taken unless the start-up settings name one: key "programAck" of
// section "language" in mysetup.ini, beside comPort (for example
// programAck=QX). A value that is not exactly two capitals (blanks around
// it aside) names no pair.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace k26 {

using ProgramAckPair = std::array<std::uint8_t, 2>;

inline constexpr const char* kProgramAckKey = "programAck";

// The pair named by a setting's text; nothing for "any pair".
std::optional<ProgramAckPair> ParseProgramAckSetting(std::string_view text);
// The pair named in the start-up settings file; nothing for "any pair".
std::optional<ProgramAckPair> ReadProgramAckSetting();

// True for an ASCII capital letter, A to Z.
bool IsAckLetter(std::uint8_t byte);

}  // namespace k26
