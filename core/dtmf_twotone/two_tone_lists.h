#pragma once
// The item lists of the 2-tone settings dialog and the rules between a stored
// 2-tone setting and a list index, without windows. The time lists are built
// from whole tenths, never by adding a floating-point step.
#include <array>

#include "core/helpers/list_helpers.h"

namespace k26 {

// The decode formats, stored value = list index: "A-B" .. "D-C" (0 to 11,
// two tones) and "Long A" .. "Long C" (12 to 14, one long tone; there is no
// long D).
inline constexpr int kTwoToneFormatCount = 15;
ListItems TwoToneFormatItems();

// The tones a format decodes, as tone numbers 0 to 3 (A to D): the first and
// the second, -1 for none (the long formats have no second, a value outside
// 0 to 14 has neither).
struct TwoToneFormatTones {
    int First = -1;
    int Second = -1;
};
TwoToneFormatTones TonesOfFormat(int format);
// Which of the four tone boxes a format uses.
std::array<bool, 4> ToneBoxesOfFormat(int format);

// Tone times 0.5 to 10.0 s (96 items); stored value = list index + 5.
inline constexpr int kTwoToneTimeOffset = 5;
ListItems TwoToneTimeItems();
// Tone gaps "0" to "2000" ms in steps of 100 (21 items); stored = index.
ListItems TwoToneGapItems();
// Auto reset times 0.0 to 25.0 s (251 items); stored = index.
ListItems TwoToneResetTimeItems();
// Decode responses: OPTION texts 60057 to 60059; stored = index.
ListItems TwoToneResponseItems();

// The item shown for a stored value with no item of its own.
inline constexpr int kTime2FallbackIndex = 5;   // "1.0"
inline constexpr int kTime3FallbackIndex = 10;  // "1000"

}  // namespace k26
