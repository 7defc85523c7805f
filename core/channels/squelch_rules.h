#pragma once
// The squelch-mode rules of the channel editor. The full list holds the five
// modes (item i is mode i); the list the user sees offers a subset of them,
// decided by the decode tone type and by whether a signalling kind is
// chosen. The visible list is kept as the modes it offers, so that its item k
// stands for mode Offered[k]; a chosen mode is carried over by mode, not by
// text.
#include <vector>

namespace k26 {

constexpr int kSquelchModeCount = 5;

// The tone type that decides the squelch subset: the Rx tone type list's
// index, or the Tx tone type list's while the reverse box is ticked.
int DecodeToneType(int rxToneTypeIndex, int txToneTypeIndex, bool reverseTicked);

// The modes offered, ascending: no decode tone (index 0): mode 0, plus mode 2
// when a signalling kind is chosen; any other index: modes 0 and 1, or all
// five when a signalling kind is chosen.
std::vector<int> OfferedSquelchModes(int decodeToneType, bool signallingChosen);

// The position of `mode` in `offered`; 0 when it is not offered (the
// visible list then falls back to its first item).
int OfferedPositionOf(const std::vector<int>& offered, int mode);

struct SquelchLists {
    std::vector<int> Offered;  // modes the visible list offers, in its order
    int VisibleIndex = -1;     // selected item of the visible list, -1 none
    int FullIndex = -1;        // selected item of the full list, -1 none
};

// Rebuilds the visible list for a new decode tone type or signalling
// choice: the selected mode (mode 0 when nothing is selected) is remembered
// in the full list, the visible list gets the new subset, and selects the
// remembered mode when the subset offers it, else its first item.
SquelchLists RebuildSquelchModes(const SquelchLists& current, int decodeToneType, bool signallingChosen);

}  // namespace k26
