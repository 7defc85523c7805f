#pragma once
// Channel frequencies and offsets: the stored 9-digit form (10 Hz units),
// the shown MHz texts, and fitting a frequency into the working band and onto
// the channel raster. Everything is computed in whole 10 Hz units.
//
// Stored: exactly 9 decimal digits, "014512500" = 145.12500 MHz; an empty
// text or "FFFFFFFFF" is an empty channel. Shown: "145.12500" (at least three
// integer digits, five decimals), offsets "5.00000".
#include <string>
#include <string_view>

#include "core/frequency/channel_raster.h"  // SnapRxFrequency, SnapTxFrequency
#include "core/frequency/freq_units.h"
#include "core/frequency/working_band.h"

namespace k26 {

// The stored text of an empty channel.
inline constexpr std::string_view kEmptyFreqData = "FFFFFFFFF";

// MHz text to the stored 9-digit form. Decimals beyond the fifth are dropped
// (not rounded); a text without "." is whole MHz. "145.125" gives
// "014512500", "145" gives "014500000". An empty text, a text that is not a
// number, and a value below 0 or of 10000 MHz or more give "": such a value
// has no 9-digit form.
std::string FreqTextToData(std::string_view text);

// Stored frequency to "000.00000"; "" for an empty channel. Anything else
// that is not a number is reported ("Not IsNumeric") and shows as the
// working receive low edge in plain form ("136"); the stored value is not
// touched.
std::string FreqDataToText(std::string_view stored);

// Stored offset to "0.00000"; "0.00000" for an empty value; not a number:
// reported as above, "0.00000".
std::string OffsetDataToText(std::string_view stored);

// The same texts, a value that is not a number reported to nobody: for a
// second view of a value that was shown (and reported) already.
std::string FreqDataToTextUntold(std::string_view stored);
std::string OffsetDataToTextUntold(std::string_view stored);

// `f` moved into `band`: below the low edge it becomes the low edge, above
// the high edge the high edge (each time with warning text 2001 when `warn`
// is set); inside, it is put onto the raster.
FreqUnits ClampToBand(FreqUnits f, BandEdges band, bool warn);

// The same in MHz against the receive or transmit pair of WorkingBand.
double ClampRxFrequency(double mhz, bool warn);
double ClampTxFrequency(double mhz, bool warn);

// The low edge of the receive or transmit band, after warning text 2001 when
// `warn` is set.
double RxLowWithWarning(bool warn);
double TxLowWithWarning(bool warn);

// A typed frequency fitted into the band and onto the raster, as
// "000.00000". A text that is not a number (also "") gives the band's low
// edge, with the warning when `warn` is set. Never "".
std::string FitRxFreqText(std::string_view text, bool warn);
std::string FitTxFreqText(std::string_view text, bool warn);

// The offset that results from receive text `rx`, offset text `offset` and
// shift direction `direction` (0 equal, 1 transmit below receive, 2 transmit
// above), once the transmit frequency (rx + offset for 0 and 2, rx - offset
// otherwise) is fitted into the transmit band, always with the warning.
// "000.00000" form; negative ("-001.00000") when the fit moved the transmit
// frequency past the receive frequency; "000.00000" when either text is not a
// number.
std::string OffsetFromRx(std::string_view offset, std::string_view rx, int direction);

}  // namespace k26
