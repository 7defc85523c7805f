#pragma once
// The programming-password step of every transfer: the radio's password is
// in data bytes 12 to 15 of its block at 0x0040 (addresses 0x004C..0x004F),
// ending at the first 0xFF or 0x00; a radio without a password has 0xFF or
// 0x00 in the first byte. The typed password and the radio's one are
// normalised the same way before they are compared, and neither is ever
// logged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "link/frames.h"

namespace k26 {

inline constexpr std::size_t kPasswordDataOffset = 12;
inline constexpr std::size_t kPasswordLength = 4;

using PasswordBytes = std::array<std::uint8_t, kPasswordLength>;

// Cut before the first NUL, then trailing blanks removed.
std::string NormalisePassword(std::string_view text);

// The four password bytes of a reply to the password-block request behind
// `s` echo bytes (the reply has passed its block test).
PasswordBytes PasswordBytesOf(ByteView reply, std::size_t s);

// The radio's password held in `bytes`, normalised; "" for none.
std::string RadioPassword(const PasswordBytes& bytes);

// True when the radio has no password or `entered` (normalised) equals it,
// character for character and case-sensitive.
bool PasswordMatchesBytes(const PasswordBytes& bytes, std::string_view entered);

// What the password dialog's OK stores: the typed text, normalised, as
// Link().EnteredPassword.
void StoreEnteredPassword(std::string_view typed);

}  // namespace k26
