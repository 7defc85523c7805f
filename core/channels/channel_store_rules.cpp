#include "core/channels/channel_store_rules.h"

#include "core/channels/value_tables.h"
#include "core/frequency/freq_units.h"
#include "core/frequency/frequency.h"
#include "core/texts/fixed_text.h"

namespace k26 {
namespace {

// Five decimals, no leading zero before the point: 9952500 gives
// "99.52500", 50000 gives ".50000".
std::string HashDotFiveDecimals(FreqUnits units) {
    const bool negative = units < 0;
    std::string text = UnitsToMhzText(negative ? -units : units, 1);
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return negative ? "-" + text : text;
}

}  // namespace

RxEntry ClassifyRxEntry(std::string_view rxBox) {
    if (rxBox.empty()) return RxEntry::Empty;
    return MhzTextToUnits(rxBox) ? RxEntry::Number : RxEntry::NotANumber;
}

std::string PadPttIdCode(std::string_view code) {
    std::string padded(code);
    while (padded.size() < 5) padded += '0';
    return padded;
}

std::string TxBoxText(std::string_view rxBox, std::string_view offsetBox, int shiftIndex) {
    if (rxBox.empty()) return {};
    const auto rx = MhzTextToUnits(rxBox);
    if (!rx) return std::string(rxBox);
    FreqUnits tx = *rx;
    const auto offset = MhzTextToUnits(offsetBox);
    if (offset && shiftIndex == 1) tx = *rx - *offset;
    if (offset && shiftIndex == 2) tx = *rx + *offset;
    return HashDotFiveDecimals(tx);
}

FrequencyStore FitChannelFrequencies(std::string_view rxBox, std::string_view txBox) {
    FrequencyStore out;
    out.RxBoxText = FitRxFreqText(rxBox, true);
    // An empty Tx box makes a simplex channel: Tx is the fitted Rx (fitted
    // in turn into the Tx band), never a band edge nobody typed.
    const bool txEmpty = txBox.find_first_not_of(' ') == std::string_view::npos;
    const std::string txText = FitTxFreqText(txEmpty ? std::string_view(out.RxBoxText) : txBox, true);
    // Both fitted texts are "000.00000" numbers.
    const FreqUnits rx = MhzTextToUnits(out.RxBoxText).value_or(0);
    const FreqUnits tx = MhzTextToUnits(txText).value_or(0);
    out.ShiftDir = rx == tx ? kShiftNone : rx > tx ? kShiftMinus : kShiftPlus;
    out.OffsetBoxText = UnitsToMhzText(rx > tx ? rx - tx : tx - rx, 1);

    const std::string offset = FreqTextToData(OffsetFromRx(out.OffsetBoxText, out.RxBoxText, out.ShiftDir));
    out.RxFreq = ToFixedText<9>(FreqTextToData(out.RxBoxText));
    // A distance that has no stored form (the refit moved Tx past Rx) is
    // stored as no offset rather than as a blank field.
    out.TxOffset = ToFixedText<9>(offset.empty() ? std::string_view("000000000") : std::string_view(offset));
    return out;
}

}  // namespace k26
