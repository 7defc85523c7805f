#pragma once
// How a channel's tones and signalling read in the channel grid and in the
// printed report: one rule for both.
#include <string>

#include "core/helpers/list_helpers.h"
#include "core/records/channel_record.h"

namespace k26 {

// The main window's hidden tone lists: tone texts by stored CTCSS index (51)
// and DCS code texts by stored DCS value ("000N".."777N", 512).
ListItems CtcssListTexts();
ListItems DcsListTexts();

// A tone: the CTCSS text (an index outside 0..50 counts as 0), "D" and the
// DCS code text (outside 0..511 counts as 0) with its last letter "I" when
// inverted, or `noneText` for any other tone type.
std::string ChannelToneText(int toneType, int ctcss, int dcs, int dcsInvert, const ListItems& ctcssItems,
                            const ListItems& dcsItems, const std::string& noneText);

// "DTMF M<n+1>", "2tone <n>", "5tone <n>" or `noneText`; a negative code
// number (a damaged file) counts as 0.
std::string ChannelSignallingText(const ChannelRecord& ch, const std::string& noneText);

}  // namespace k26
