/*
 * Holds a fixed table of five bands and fits four typed limit texts into one of them. ChooseBand
 * counts, for each band, how many of the texts parse to a value inside that band's receive or
 * transmit range and picks the band with the highest count. JustBandFre then replaces each text by
 * its own value or by one of the band's edges. FitBandLimitTexts chains these and puts each pair
 * in order. Band edges go through MhzToUnits before any comparison, so typed values and edges are
 * compared in the same units.
 */
#include "core/channels/band_choice.h"

#include <utility>

#include "core/frequency/freq_units.h"
#include "core/helpers/strict_number.h"

namespace k26 {
namespace {

// Columns follow SupportedBand's fields: Number, RxLow, RxHigh, TxLow, TxHigh. Only band 3
// transmits in a narrower range (220..260) than it receives (216..280).
constexpr std::array<SupportedBand, 5> kBands = {{
    {1, 136, 174, 136, 174},
    {2, 180, 240, 180, 240},
    {3, 216, 280, 220, 260},
    {4, 350, 390, 350, 390},
    {5, 400, 490, 400, 490},
}};

// Both edges are inclusive. For example, "174" lies inside band 1 because it matches 174 MHz
// exactly in units.
bool Within(FreqUnits value, double lower, double upper) {
    return MhzToUnits(lower) <= value && value <= MhzToUnits(upper);
}

// Whole MHz of a band edge, as the band list writes them.
std::string Whole(double mhz) { return UnitsToPlainMhzText(MhzToUnits(mhz)); }

}  // namespace

std::span<const SupportedBand> SupportedBands() { return kBands; }

std::optional<SupportedBand> FindSupportedBand(int number) {
    for (const SupportedBand& b : kBands) {
        if (b.Number == number) return b;
    }
    return std::nullopt;
}

std::string SupportedBandsText() {
    static constexpr std::string_view kDash = "\xEF\xBC\x8D";  // U+FF0D
    std::string text;
    for (const SupportedBand& b : kBands) {
        text += "RX:" + Whole(b.RxLow);
        text += kDash;
        text += Whole(b.RxHigh) + "\tTX:" + Whole(b.TxLow);
        text += kDash;
        text += Whole(b.TxHigh) + "\r\n";
    }
    return text;
}

std::string FormatBandLimit(double mhz) { return UnitsToMhzText(MhzToUnits(mhz), 1); }

std::string JustSingleFre(std::string_view text, double lower, double upper, int kind) {
    // Any text that does not parse, or that lies outside lower..upper, falls through to an edge.
    if (const auto value = MhzTextToUnits(text); value && Within(*value, lower, upper)) {
        return UnitsToMhzText(*value, 1);
    }
    // Which edge is chosen depends on `kind`, not on where the value lay. For example, "100" as a
    // high limit in band 1 becomes FormatBandLimit(174).
    return FormatBandLimit(kind == kLowLimit ? lower : upper);
}

void JustBandFre(std::string& rxLow, std::string& rxHigh, std::string& txLow, std::string& txHigh,
                 int band) {
    const auto b = FindSupportedBand(band);
    if (!b) return;
    rxLow = JustSingleFre(rxLow, b->RxLow, b->RxHigh, kLowLimit);
    rxHigh = JustSingleFre(rxHigh, b->RxLow, b->RxHigh, kHighLimit);
    txLow = JustSingleFre(txLow, b->TxLow, b->TxHigh, kLowLimit);
    txHigh = JustSingleFre(txHigh, b->TxLow, b->TxHigh, kHighLimit);
}

int ChooseBand(std::string_view rxLow, std::string_view rxHigh, std::string_view txLow,
               std::string_view txHigh) {
    // counts[0] is "none"; it is kept for clarity but can never win.
    std::array<int, kBands.size() + 1> counts{};
    // A value in the overlap of bands 2 and 3 counts for both. For example, receive 230 and 235
    // with transmit 230 and 235 give each of the two bands a count of 4. counts[0] collects texts
    // that lie in no band.
    const auto count = [&counts](std::string_view text, bool receive) {
        const auto value = MhzTextToUnits(text);
        bool inAny = false;
        if (value) {
            for (const SupportedBand& b : kBands) {
                const bool in = receive ? Within(*value, b.RxLow, b.RxHigh) : Within(*value, b.TxLow, b.TxHigh);
                if (in) {
                    ++counts[static_cast<std::size_t>(b.Number)];
                    inAny = true;
                }
            }
        }
        if (!inAny) ++counts[0];
    };
    count(rxLow, true);
    count(rxHigh, true);
    count(txLow, false);
    count(txHigh, false);

    // The comparison is strict, so a tie keeps the lower band: the 4-to-4 tie between bands 2 and
    // 3 gives band 2. All-zero counts leave band 1. counts[0] is never compared.
    int best = 1;
    for (int n = 2; n <= static_cast<int>(kBands.size()); ++n) {
        if (counts[static_cast<std::size_t>(n)] > counts[static_cast<std::size_t>(best)]) best = n;
    }
    return best;
}

int IsFre(std::string& rxLow, std::string& rxHigh, std::string& txLow, std::string& txHigh) {
    const int band = ChooseBand(rxLow, rxHigh, txLow, txHigh);
    JustBandFre(rxLow, rxHigh, txLow, txHigh, band);
    return band;
}

BandLimits FitBandLimitTexts(BandLimitTexts& texts) {
    IsFre(texts[0], texts[1], texts[2], texts[3]);
    // The fitted texts are always numbers; 0 only stands in for the
    // impossible case.
    const auto units = [](const std::string& t) { return MhzTextToUnits(t).value_or(0); };
    // Pairs are ordered only after fitting. For example, receive "170" and "140" in band 1 are
    // both kept, then swapped. An equal pair stays as it is.
    if (units(texts[0]) > units(texts[1])) std::swap(texts[0], texts[1]);
    if (units(texts[2]) > units(texts[3])) std::swap(texts[2], texts[3]);
    const auto mhz = [](const std::string& t) { return ParseNumber(t).value_or(0); };
    return BandLimits{mhz(texts[0]), mhz(texts[1]), mhz(texts[2]), mhz(texts[3])};
}

}  // namespace k26
