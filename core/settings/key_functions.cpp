/*
 * Function lists and the emergency-key rule for the programmable keys; KeyFunctionAllowed holds
 * the rule, and ShownKeyFunction and ClearShortPressEmergency apply it when loading and when
 * committing.
 */
#include "core/settings/key_functions.h"

#include "core/texts/lang_text.h"

namespace k26 {

ListItems KeyFunctionItems() {
    ListItems items;
    for (int k = 0; k < kKeyFunctionCodeCount; ++k) items.push_back(GetLangText(6050 + k));
    return items;
}

std::string KeyLabelText(int slot) { return GetLangText(6001 + slot); }

bool KeyFunctionAllowed(int slot, int code, int opt1716) {
    if (code < 0 || code >= kKeyFunctionCodeCount) return false;
    // Only one case is refused in range: with opt1716 0, slot 2 and code 10 give false, while slot
    // 7 and code 10 give true.
    return !(opt1716 == 0 && slot >= 0 && slot < kShortPressKeySlots && code == kEmergencyKeyFunction);
}

int ShownKeyFunction(int slot, int code, int opt1716) { return KeyFunctionAllowed(slot, code, opt1716) ? code : 0; }

void ClearShortPressEmergency(KeyFunctions& keys, int opt1716) {
    if (opt1716 != 0) return;
    for (int i = 0; i < kShortPressKeySlots; ++i) {
        if (keys[static_cast<std::size_t>(i)] == kEmergencyKeyFunction) keys[static_cast<std::size_t>(i)] = 0;
    }
}

}  // namespace k26
