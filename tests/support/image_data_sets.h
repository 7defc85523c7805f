#pragma once
// Data sets for the radio image tests, in the canonical forms a read gives
// back (texts as TrimAtNull + one NUL + blanks, codes at their lengths).
#include <string_view>

#include "core/state/data_state.h"

namespace k26::test {

// A text stored as an editor stores it: the text, then one NUL and blanks.
template <std::size_t N>
FixedText<N> Text(std::string_view s) {
    FixedText<N> field{};
    for (std::size_t i = 0; i < N; ++i) field[i] = i < s.size() ? s[i] : (i == s.size() ? '\0' : ' ');
    return field;
}

// A legal memory channel with a frequency and a few settings.
ChannelRecord SampleChannel(int id, std::string_view rxFreq);

// Every field at its largest legal value, every code at its window's
// length, all 203 channels present and scanned.
DataState MaxLegalDataSet();

// A varied, legal data set: a few channels in no id order (among them PA,
// PB and the VFO), codes of odd and even lengths, empty and full texts.
DataState SampleDataSet();

// The sample with every signalling kind on the channels, and every code of
// the DTMF, 2-tone and 5-tone settings filled, in the forms the dialogs
// store. The first channel's fields each hold another value than their
// neighbours, its spare fields values that no control of the channel
// editor holds.
DataState FullSignallingDataSet();

// Every text field holding characters of a code page: Windows-1252 (false)
// or GBK (true), names of one character up to the field's width. The first
// channel, the first rows of every list and the power-on message hold the
// margins of both code pages: bytes without a character side by side, a
// lone GBK lead byte, such a byte before a blank and the NUL. The first
// channel's name fills its seven bytes, from a byte without a character in
// Windows-1252 to a lone GBK lead byte.
DataState CodePageTextDataSet(bool gbk);

}  // namespace k26::test
