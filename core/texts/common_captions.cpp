/*
 * Keeps the Close and Help captions as three-entry tables in the program state and returns the
 * entry of the current UI language.
 */
#include "core/texts/common_captions.h"

#include "core/state/program_state.h"

namespace k26 {
namespace {

// Only languages 1 and 2 index the table; 0 and every other value give "" without reading it.
std::string ForLanguage(const std::array<std::string, 3>& table) {
    const int lang = Program().UiLanguage;
    return (lang >= 1 && lang <= 2) ? table[static_cast<std::size_t>(lang)] : std::string();
}

}  // namespace

void InitCommonCaptions() {
    ProgramState& p = Program();
    p.CloseCaptions = {"", "&Close", "关闭(&C)"};
    p.HelpCaptions = {"", "&Help", "帮助(&H)"};
}

std::string CloseCaption() { return ForLanguage(Program().CloseCaptions); }
std::string HelpCaption() { return ForLanguage(Program().HelpCaptions); }

}  // namespace k26
