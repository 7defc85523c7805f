/*
 * Decodes the radio's identification reply into the shared program and link state, and judges the
 * stored results. ParseIdentReply checks the reply's length, lead and final ACK before it writes
 * anything, so a rejected reply leaves the state as it was. JudgeRadioIdent reads only Program(),
 * so it is meaningful only after a successful parse.
 */
#include "link/identification.h"

#include "core/state/program_state.h"
#include "link/link_state.h"

namespace k26 {
namespace {

// Both 0xFF and 0x00 count as padding in the name and version fields.
bool IsPad(std::uint8_t v) { return v == 0xFF || v == 0x00; }

}  // namespace

std::int16_t NormaliseModelCode(std::uint8_t code) {
    std::uint8_t c = code;
    // 0x38 fails the nibble test and becomes 0x30. 0x41 passes that test but is above 0x37, so it
    // also becomes 0x30. 0x35 is kept.
    if ((c & 0x0F) > 7) c = 0x30;
    if (c > 0x37) c = 0x30;
    return c;
}

bool ParseIdentReply(ByteView b, std::size_t s, DataModelHooks& hooks) {
    const std::size_t n = b.size();
    if (n != s + kIdentReplyLength || b[s] != kIdentReplyLead || b[n - 1] != kAck) return false;

    ProgramState& program = Program();
    LinkGlobals& link = Link();

    program.RadioModelName.clear();
    // The name ends at the first pad byte; a seven-character name such as the expected one uses
    // all seven bytes.
    for (std::size_t k = 1; k <= 7; ++k) {
        const std::uint8_t v = b[s + k];
        if (IsPad(v)) break;
        program.RadioModelName.push_back(static_cast<char>(v));
    }

    link.IdentModelCode = NormaliseModelCode(b[s + 8]);
    link.IdentBandText = hooks.BandText();

    program.RadioVersion.clear();
    // Pad bytes are dropped wherever they stand rather than ending the text: 'V', 0xFF, '1', '0'
    // gives "V10".
    for (std::size_t k = 9; k <= 12; ++k) {
        const std::uint8_t v = b[s + k];
        if (!IsPad(v)) program.RadioVersion.push_back(static_cast<char>(v));
    }

    // Once set the flag stays set.
    if (hooks.IdentFlag() == 0) hooks.SetIdentFlag(static_cast<std::int16_t>((b[s + 13] >> 4) & 1));

    // Stored as -1 for set and 0 for clear.
    program.RadioKilled = (b[s + 14] & 0x01) ? -1 : 0;
    program.RadioStunned = (b[s + 14] & 0x02) ? -1 : 0;
    return true;
}

bool VersionMatches(std::string_view expected) { return Program().RadioVersion == expected; }

IdentVerdict JudgeRadioIdent(std::int32_t linkMode) {
    const ProgramState& program = Program();
    if (program.RadioModelName != kExpectedModelName) return IdentVerdict::ModelWrong;
    if (!VersionMatches(kExpectedVersion)) return IdentVerdict::VersionWrong;
    // A killed or stunned radio is refused only for writes.
    if (linkMode == kLinkWrite) {
        if (program.RadioKilled != 0) return IdentVerdict::RadioKilled;
        if (program.RadioStunned != 0) return IdentVerdict::RadioStunned;
    }
    return IdentVerdict::Good;
}

}  // namespace k26
