#pragma once
// The five bands the radio is built for, and how the band dialog forces four
// typed limits into one of them. Without windows, so the rules are tested on
// their own.
//
// Every comparison is made in whole 10 Hz units (core/frequency/freq_units.h), the
// resolution in which the limits are shown and channels are stored.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/records/band_limits.h"

namespace k26 {

// One supported band, limits in MHz, both ends included.
struct SupportedBand {
    int Number = 0;  // 1..5
    double RxLow = 0;
    double RxHigh = 0;
    double TxLow = 0;
    double TxHigh = 0;
};

// Bands 1 to 5, in their order. They overlap: 216..240 MHz (receive) and
// 220..240 MHz (transmit) lie in bands 2 and 3 at once.
std::span<const SupportedBand> SupportedBands();
// Band `number`, nothing outside 1..5.
std::optional<SupportedBand> FindSupportedBand(int number);

// The fixed text of the dialog's band list: one line per band,
// "RX:136－174", a tab, "TX:136－174", CR LF (UTF-8; the dash is U+FF0D).
std::string SupportedBandsText();

// A limit as the dialog shows it: five decimals, "." as the mark
// (136 gives "136.00000").
std::string FormatBandLimit(double mhz);

// Which kind of limit a text is, for JustSingleFre.
inline constexpr int kLowLimit = 0;
inline constexpr int kHighLimit = 1;

// The fitted form of one limit text: the value itself (formatted) when the
// text is a number within lower..upper; otherwise the lower limit for kind 0
// and the upper limit for any other kind, whichever side the value left on.
std::string JustSingleFre(std::string_view text, double lower, double upper, int kind);

// Replaces each of the four texts by its fitted form in band `band`: the two
// receive texts against the band's receive limits, the two transmit texts
// against its transmit limits (low texts as kind 0, high texts as kind 1).
// A band number outside 1..5 changes nothing.
void JustBandFre(std::string& rxLow, std::string& rxHigh, std::string& txLow, std::string& txHigh,
                 int band);

// The band the four texts mostly belong to: each number counts once for
// every band whose limits for its side contain it; empty, non-numeric and
// out-of-every-band texts count for none. The highest count wins, the lower
// band on a tie, band 1 when no band counts at all.
int ChooseBand(std::string_view rxLow, std::string_view rxHigh, std::string_view txLow,
               std::string_view txHigh);

// ChooseBand, then JustBandFre with the chosen band; returns that band.
int IsFre(std::string& rxLow, std::string& rxHigh, std::string& txLow, std::string& txHigh);

// The four dialog texts, in the order Rx low, Rx high, Tx low, Tx high.
using BandLimitTexts = std::array<std::string, 4>;

// What OK makes of the four texts: IsFre, then a reversed pair (low above
// high) exchanged, equal limits left alone. The texts are left in their
// fitted, ordered form and the limits they give are returned.
BandLimits FitBandLimitTexts(BandLimitTexts& texts);

}  // namespace k26
