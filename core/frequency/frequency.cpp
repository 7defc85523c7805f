/*
 * Converts channel frequencies between the stored 9-digit text, typed MHz texts and 10 Hz units,
 * and fits them into the working band. Every reader goes through MhzTextToUnits, so values stay
 * exact. FreqText and OffsetText hold the empty and not-numeric handling that the reported and
 * untold variants share. ClampToBand is the one place that warns and snaps, and the MHz wrappers,
 * FitText and OffsetFromRx all reuse it.
 */
#include "core/frequency/frequency.h"

#include "core/helpers/strict_number.h"
#include "core/state/ui_services.h"
#include "core/texts/lang_text.h"

namespace k26 {
namespace {

constexpr int kTextFreqOutOfBand = 2001;
// 10000 MHz is 10^9 units, the first value that needs a tenth digit.
constexpr FreqUnits kStoredLimit = 10000 * kUnitsPerMhz;  // 9 digits

void WarnOutOfBand() {
    Ui().ShowMessage(GetLangText(kTextFreqOutOfBand), MsgButtons::Ok, MsgIcon::Exclamation);
}

void ReportNotNumeric() { Ui().ShowMessage("Not IsNumeric", MsgButtons::Ok, MsgIcon::None); }

bool IsEmptyData(std::string_view stored) { return stored.empty() || stored == kEmptyFreqData; }

// A stored 9-digit text read as MHz: its first four characters are the whole
// MHz, the rest the decimals.
std::optional<FreqUnits> StoredToUnits(std::string_view stored) {
    // Example: "014512500" becomes "0145.12500", which reads exactly as 14512500 units.
    if (!IsNumeric(stored)) return std::nullopt;
    std::string t(stored.substr(0, 4));
    t += '.';
    t += stored.substr(stored.size() < 4 ? stored.size() : 4);
    return MhzTextToUnits(t);
}

std::string FitText(std::string_view text, BandEdges band, bool warn) {
    const auto f = MhzTextToUnits(text);
    if (!f) {
        if (warn) WarnOutOfBand();
        // A text that is not a number gives the low edge, with the same warning as an out-of-band
        // value.
        return UnitsToMhzText(band.low, 3);
    }
    return UnitsToMhzText(ClampToBand(*f, band, warn), 3);
}

std::string FreqText(std::string_view stored, bool report) {
    if (IsEmptyData(stored)) return {};
    if (const auto units = StoredToUnits(stored)) return UnitsToMhzText(*units, 3);
    if (report) ReportNotNumeric();
    return UnitsToPlainMhzText(RxBandEdges().low);
}

std::string OffsetText(std::string_view stored, bool report) {
    if (IsEmptyData(stored)) return UnitsToMhzText(0, 1);
    if (const auto units = StoredToUnits(stored)) return UnitsToMhzText(*units, 1);
    if (report) ReportNotNumeric();
    return UnitsToMhzText(0, 1);
}

}  // namespace

std::string FreqTextToData(std::string_view text) {
    if (text.empty()) return {};
    const std::size_t point = text.find('.');
    // Keeps the point and five decimals and cuts the rest without rounding: "145.1234567" becomes
    // "145.12345", which MhzTextToUnits then reads exactly.
    if (point != std::string_view::npos && text.size() > point + 6) text = text.substr(0, point + 6);
    const auto units = MhzTextToUnits(text);
    if (!units || *units < 0 || *units >= kStoredLimit) return {};
    std::string out(9, '0');
    FreqUnits v = *units;
    // Digits fill from the right into the zero-filled text, and any v below 10^9 fits: 14512500
    // gives "014512500", and 0 stays "000000000".
    for (std::size_t i = 9; i-- > 0 && v > 0; v /= 10) out[i] = static_cast<char>('0' + v % 10);
    return out;
}

std::string FreqDataToText(std::string_view stored) { return FreqText(stored, true); }
std::string FreqDataToTextUntold(std::string_view stored) { return FreqText(stored, false); }
std::string OffsetDataToText(std::string_view stored) { return OffsetText(stored, true); }
std::string OffsetDataToTextUntold(std::string_view stored) { return OffsetText(stored, false); }

FreqUnits ClampToBand(FreqUnits f, BandEdges band, bool warn) {
    if (f < band.low) {
        if (warn) WarnOutOfBand();
        return band.low;
    }
    // Only values inside the band are snapped; a value above the high edge returns the edge
    // itself, unsnapped.
    if (f <= band.high) return SnapToRaster(f, band);
    if (warn) WarnOutOfBand();
    return band.high;
}

double ClampRxFrequency(double mhz, bool warn) { return UnitsToMhz(ClampToBand(MhzToUnits(mhz), RxBandEdges(), warn)); }
double ClampTxFrequency(double mhz, bool warn) { return UnitsToMhz(ClampToBand(MhzToUnits(mhz), TxBandEdges(), warn)); }

double RxLowWithWarning(bool warn) {
    if (warn) WarnOutOfBand();
    return UnitsToMhz(RxBandEdges().low);
}

double TxLowWithWarning(bool warn) {
    if (warn) WarnOutOfBand();
    return UnitsToMhz(TxBandEdges().low);
}

std::string FitRxFreqText(std::string_view text, bool warn) { return FitText(text, RxBandEdges(), warn); }
std::string FitTxFreqText(std::string_view text, bool warn) { return FitText(text, TxBandEdges(), warn); }

std::string OffsetFromRx(std::string_view offset, std::string_view rx, int direction) {
    const auto off = MhzTextToUnits(offset);
    const auto rxUnits = MhzTextToUnits(rx);
    if (!off || !rxUnits) return UnitsToMhzText(0, 3);
    // Directions 0 and 2 put transmit above receive; any other value puts it below.
    const bool above = direction == 0 || direction == 2;
    const FreqUnits tx = ClampToBand(above ? *rxUnits + *off : *rxUnits - *off, TxBandEdges(), true);
    // The offset is taken from the clamped transmit frequency. Receive 173 with offset 5 and
    // direction 2 gives 178, clamped to a 174 high edge, so the result is "001.00000". Receive 135
    // with offset 1 and direction 1 gives 134, clamped to a 136 low edge, so the result is
    // "-001.00000".
    return UnitsToMhzText(above ? tx - *rxUnits : *rxUnits - tx, 3);
}

}  // namespace k26
