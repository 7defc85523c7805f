/*
 * Turns the radio's four password bytes and the typed text into strings, normalised the same way,
 * and compares them; StoreEnteredPassword keeps the typed one, normalised, in the link state.
 */
#include "link/password_step.h"

#include "link/link_state.h"

namespace k26 {

std::string NormalisePassword(std::string_view text) {
    // Only spaces are stripped after the cut, not tabs; "ab \0x" becomes "ab " and then "ab".
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

PasswordBytes PasswordBytesOf(ByteView reply, std::size_t s) {
    PasswordBytes bytes{};
    // The password lies past the s echo bytes, 4 more bytes and offset 12, so with s = 2 it is
    // reply[18..21]; bytes beyond the reply's end stay 0, which RadioPassword reads as the end.
    const std::size_t first = s + 4 + kPasswordDataOffset;
    for (std::size_t k = 0; k < kPasswordLength && first + k < reply.size(); ++k) bytes[k] = reply[first + k];
    return bytes;
}

std::string RadioPassword(const PasswordBytes& bytes) {
    std::string text;
    for (std::uint8_t v : bytes) {
        if (v == 0xFF || v == 0x00) break;
        text.push_back(static_cast<char>(v));
    }
    return NormalisePassword(text);
}

bool PasswordMatchesBytes(const PasswordBytes& bytes, std::string_view entered) {
    const std::string radio = RadioPassword(bytes);
    if (radio.empty()) return true;
    return NormalisePassword(entered) == radio;
}

void StoreEnteredPassword(std::string_view typed) { Link().EnteredPassword = NormalisePassword(typed); }

}  // namespace k26
