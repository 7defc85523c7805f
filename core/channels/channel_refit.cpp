/*
 * Refits each used channel of the working table into the freshly built band. The receive frequency
 * is fitted first. The transmit frequency is then computed from the fitted receive frequency, the
 * stored shift and the offset, and fitted into its band. Finally it is turned back into a shift
 * direction and offset. Each record is refitted on a copy and written back into its slot.
 */
#include "core/channels/channel_refit.h"

#include <cstdlib>

#include "core/data/data_file.h"
#include "core/frequency/band_text.h"
#include "core/frequency/freq_units.h"
#include "core/frequency/frequency.h"
#include "core/state/data_state.h"
#include "core/state/ui_services.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

void RefitChannel(ChannelRecord& rec) {
    const std::string oldRx = FreqDataToText(TrimAtNull(rec.RxFreq));
    // An empty channel has no frequency to fit; fitting it would give it the
    // band's low edge.
    if (oldRx.empty()) return;
    SetExactText(rec.RxFreq, FreqTextToData(FitRxFreqText(oldRx, false)));

    const std::string rx = FreqDataToText(TrimAtNull(rec.RxFreq));
    const std::string off = OffsetDataToText(TrimAtNull(rec.TxOffset));
    const auto rxUnits = MhzTextToUnits(rx);
    const auto offUnits = MhzTextToUnits(off);
    if (!rxUnits || !offUnits) return;

    // Any shift other than 1 or 2 leaves Tx equal to Rx. For example, Rx 14500000 units with
    // offset 60000 and shift 1 gives Tx 14440000.
    FreqUnits tx = *rxUnits;
    if (rec.ShiftDir == 1) tx = *rxUnits - *offUnits;
    if (rec.ShiftDir == 2) tx = *rxUnits + *offUnits;
    const auto fitted = MhzTextToUnits(FitTxFreqText(UnitsToMhzText(tx, 1), false));
    if (!fitted) return;

    // The direction is derived again from the fitted Tx. So a Tx that the band edge pulled past Rx
    // turns shift 1 into 2, and a Tx landing on Rx gives 0.
    rec.ShiftDir = static_cast<std::int16_t>(*fitted == *rxUnits ? 0 : (*rxUnits > *fitted ? 1 : 2));
    const FreqUnits distance = std::llabs(*fitted - *rxUnits);
    SetExactText(rec.TxOffset,
                 FreqTextToData(OffsetFromRx(UnitsToMhzText(distance, 1), rx, rec.ShiftDir)));
}

}  // namespace

void RefitChannelsToBand() {
    BuildBandText();
    DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    for (std::size_t i = 0; i < n; ++i) {
        ChannelRecord rec = d.Channels[i];
        RefitChannel(rec);
        d.Channels[i] = rec;
    }
    Ui().ShowListByData();
}

}  // namespace k26
