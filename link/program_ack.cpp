/*
 * Reads and checks the optional letter pair for the radio's answer to PROGRAM from the start-up
 * settings file.
 */
#include "link/program_ack.h"

#include <string>

#include "core/state/config_files.h"
#include "core/state/program_state.h"
#include "core/texts/private_profile.h"

namespace k26 {

bool IsAckLetter(std::uint8_t byte) { return byte >= 'A' && byte <= 'Z'; }

std::optional<ProgramAckPair> ParseProgramAckSetting(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // After blanks and tabs are trimmed, " QX " gives {'Q','X'}, while "QXY" fails the length test
    // here.
    if (text.size() != 2) return std::nullopt;
    const ProgramAckPair pair{static_cast<std::uint8_t>(text[0]), static_cast<std::uint8_t>(text[1])};
    // Lowercase or non-letter bytes fail here, so "Qx" gives nothing.
    if (!IsAckLetter(pair[0]) || !IsAckLetter(pair[1])) return std::nullopt;
    return pair;
}

std::optional<ProgramAckPair> ReadProgramAckSetting() {
    // Without a settings folder (before start-up) there is no file to read.
    if (Program().ConfigFolder.empty()) return std::nullopt;
    // 255 caps the text read; any text that is not two capitals gives nothing.
    return ParseProgramAckSetting(ReadPrivateProfileString(StartupSettingsFile(), "language", kProgramAckKey, 255));
}

}  // namespace k26
