#pragma once
// The value lists of the 5-tone settings dialog and how each stored value
// maps to a list item and back. A value without an item gives no index
// (-1): the list then shows no selection and the stored value is kept.
#include <string>
#include <string_view>

#include "core/helpers/list_helpers.h"

namespace k26 {

enum class FiveToneList {
    ToneLength,       // "30".."100" step 10; the value is the number
    TenMsFromOne,     // "10".."2550": value v (1..255) is item v - 1
    TenthSeconds,     // "0.0".."25.0": value v (0..250) is item v
    Time60309,        // off text, "5".."75": 0 is item 0, 5..75 item v - 4
    PauseTime,        // "0".."2550": value v (0..255) is item v
    PauseCode,        // off text, "B", "C", "D", "F": 0, 11, 12, 13, 15
    DecodeTime,       // "0".."2000": value v (0..200) is item v
    FirstCodeDelay,   // "0".."2500": value v (0..250) is item v
};

// The items of a list; `offText` is item 0 of Time60309 and PauseCode.
ListItems FiveToneListItems(FiveToneList list, std::string_view offText = {});

// The item of a stored value, -1 when the list has none.
int FiveToneListIndex(FiveToneList list, int value);

// The stored value of item `index` (0 .. count - 1).
int FiveToneListValue(FiveToneList list, int index);

// The corrections the dialog makes in its edit copy when
// it shows the data: a tone length outside 30..100 becomes 70, a
// Time60309 below 5 becomes 0.
int CorrectedToneLength(int value);
int CorrectedTime60309(int value);

// The numbers "first", "first + step" .. "last" as decimal texts.
ListItems StepItems(int first, int last, int step);

}  // namespace k26
