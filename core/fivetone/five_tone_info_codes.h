#pragma once
// The eight 5-tone information codes: what the dialog shows of one, how it
// stores one back, the rule that ties a decode function to the responses
// offered and to the name box, and the check of kill, stun and wake-up codes.
#include <string>

#include "core/records/five_tone_settings.h"

namespace k26 {

inline constexpr int kInfoFunctionCount = 7;  // 0..6
inline constexpr int kInfoFunctionKill = 3;
inline constexpr int kInfoFunctionStun = 4;
inline constexpr int kInfoFunctionWake = 5;

// What a decode function (the function list's index; -1 for none) does to
// the response list and the name box.
struct InfoFunctionRule {
    int ResponseCount = 3;     // items of the response list
    int SelectResponse = -1;   // the item it selects; -1 keeps the one shown
    bool ResponseEnabled = true;
    bool NameEnabled = true;
    bool NameEmptied = false;
};
InfoFunctionRule InfoFunctionRuleOf(int function);

// The controls of one information code: list indexes (-1 for a stored value
// the list has no item for), the code digits and the name, as the fields
// hold them (the dialog shows and reads them through the kit's text path).
struct InfoCodeControls {
    int Function = -1;
    int Response = -1;
    std::string Code;
    std::string Name;
};

// What the dialog shows of a code: its function and response where the
// lists offer them, the first Length digits, the name up to its NUL (empty
// for the functions 0 and 6).
InfoCodeControls ShowInfoCodeControls(const FiveToneCode& code);

// Stores the controls into the code. A list without a selection keeps the
// stored value; the code digits and the name keep their stored bytes while
// the boxes show what ShowInfoCodeControls put there.
void StoreInfoCode(FiveToneCode& code, const InfoCodeControls& controls);

// The OK check over the eight codes.
struct InfoCodeCheck {
    bool KillWithoutWake = false;  // a kill or stun code and no wake-up code
    bool Collision = false;        // two codes of different functions, one of
                                   // them kill, stun or wake-up, with equal digits
    bool Ok() const { return !KillWithoutWake && !Collision; }
};
InfoCodeCheck CheckInfoKillStunWaken(const OneBasedArray<FiveToneCode, kFiveToneInfoCodeCount>& codes);

}  // namespace k26
