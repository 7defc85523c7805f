/*
 * Maps a band limit index to its fallback value in whole MHz through a fixed switch.
 */
#include "core/frequency/default_band_limit.h"

namespace k26 {

int DefaultBandLimit(int index) {
    switch (index) {
        case 0:
        case 2: return 100;
        case 1:
        case 3: return 500;
        default: return 0;
    }
}

}  // namespace k26
