/*
 * Decides which squelch modes the channel editor's visible list offers and carries the chosen mode
 * across a rebuild. The old selection is turned into a mode through the old Offered list. That
 * mode is then looked up in the newly offered subset.
 */
#include "core/channels/squelch_rules.h"

#include <cstddef>

namespace k26 {

int DecodeToneType(int rxToneTypeIndex, int txToneTypeIndex, bool reverseTicked) {
    return reverseTicked ? txToneTypeIndex : rxToneTypeIndex;
}

std::vector<int> OfferedSquelchModes(int decodeToneType, bool signallingChosen) {
    // Index 0 of the tone type list means no decode tone.
    if (decodeToneType == 0) return signallingChosen ? std::vector<int>{0, 2} : std::vector<int>{0};
    return signallingChosen ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 1};
}

int OfferedPositionOf(const std::vector<int>& offered, int mode) {
    for (std::size_t k = 0; k < offered.size(); ++k) {
        if (offered[k] == mode) return static_cast<int>(k);
    }
    return 0;
}

SquelchLists RebuildSquelchModes(const SquelchLists& current, int decodeToneType, bool signallingChosen) {
    SquelchLists next;
    const bool selected = current.VisibleIndex >= 0 &&
                          current.VisibleIndex < static_cast<int>(current.Offered.size());
    // Example: old Offered {0,1,2,3,4} with item 3 selected gives mode 3. A new Offered of {0,2}
    // lacks it, so item 0 is shown, while FullIndex keeps 3.
    next.FullIndex = selected ? current.Offered[static_cast<std::size_t>(current.VisibleIndex)] : 0;
    next.Offered = OfferedSquelchModes(decodeToneType, signallingChosen);
    next.VisibleIndex = OfferedPositionOf(next.Offered, next.FullIndex);
    return next;
}

}  // namespace k26
