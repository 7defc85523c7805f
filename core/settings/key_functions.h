#pragma once
// The programmable keys without a window: the 21 functions a key can hold,
// the order of the dialog's rows, and the rule that keeps the emergency
// function (10) off the short-press keys while the emergency key option
// (Opt1716) is 0.
#include <array>
#include <cstddef>

#include "core/helpers/list_helpers.h"
#include "core/records/settings_records.h"

namespace k26 {

inline constexpr int kKeyFunctionCodeCount = 21;  // codes 0..20
inline constexpr int kEmergencyKeyFunction = 10;
inline constexpr int kShortPressKeySlots = 5;     // slots 0..4: P1..P5 short

// Texts 6050 to 6070: item k is function code k.
ListItems KeyFunctionItems();
// The caption of slot i: text 6001 + i.
std::string KeyLabelText(int slot);

// The dialog's rows from top to bottom (and its tab order): in each group
// of five P4, P5, P1, P2, P3.
inline constexpr std::array<int, kKeyFunctionCount> kKeyRowOrder = {3, 4, 0, 1, 2, 8, 9, 5,
                                                                    6, 7, 13, 14, 10, 11, 12};

// Whether slot `slot` may hold `code` under the emergency key option.
bool KeyFunctionAllowed(int slot, int code, int opt1716);
// The function a slot shows and stores: a code above 20 (a blank radio's
// 255, say) or one the slot may not hold becomes function 0.
int ShownKeyFunction(int slot, int code, int opt1716);

// Applied when the option record is committed: while `opt1716` is 0 every
// short-press slot holding function 10 becomes 0; the other slots stay.
void ClearShortPressEmergency(KeyFunctions& keys, int opt1716);

}  // namespace k26
