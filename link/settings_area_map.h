/*
 * Fixes the start address and byte length of each settings area in the radio image.
 */
#pragma once
// Where the settings areas lie in the radio image.
#include "link/area_codec.h"

namespace k26 {

inline constexpr ImageSpan kKeyFunctionsArea{0x01F0, 15};
inline constexpr ImageSpan kScanArea{0x03B0, 14};
inline constexpr ImageSpan kAlertArea{0x03A0, 13};
inline constexpr ImageSpan kPowerOnPasswordArea{0x0210, 6};
inline constexpr ImageSpan kOptionArea{0x0220, 25};
inline constexpr ImageSpan kPowerOnMessageArea{0x03E0, 7};
inline constexpr ImageSpan kInfoByteArea{0x0017, 1};
inline constexpr ImageSpan kAreaCodeArea{0x0019, 4};
// 0x0020 plus 0xE0 ends at 0x00FF, below the 0x0100 where a write transfer starts.
inline constexpr ImageSpan kDealerInfoArea{0x0020, 0xE0};
// 128 entries of 5 bytes fill 0x1980..0x1BFF, ending where the name area begins.
inline constexpr ImageSpan kCommBookCallIdArea{0x1980, 128 * 5};
// 128 names of 8 bytes fill 0x1C00..0x1FFF.
inline constexpr ImageSpan kCommBookNameArea{0x1C00, 128 * 8};
inline constexpr ImageSpan kDtmfSettingsArea{0x02E0, 16};
inline constexpr ImageSpan kDtmfKillStunArea{0x02F0, 16};
inline constexpr ImageSpan kDtmfPttIdArea{0x0340, 32};
inline constexpr ImageSpan kDtmfCodeMemoryArea{0x0400, 256};
inline constexpr ImageSpan kTwoToneSettingsArea{0x0300, 24};
inline constexpr ImageSpan kTwoToneBitmapArea{0x0380, 4};
inline constexpr ImageSpan kTwoToneEntryArea{0x0B00, 512};

}  // namespace k26
