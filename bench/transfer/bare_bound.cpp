/*
 * Judges whether the bare client is fit to be the yardstick. MeanOwnUs turns one run's per-frame
 * nanoseconds into a mean in microseconds. JudgeBareClient takes the Median of those means over
 * the runs and the least wire ratio of any run, then checks each against its bound from
 * bare_bound.h. Every failed bound goes into one fault text.
 */
#include "bench/transfer/bare_bound.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace k26::bench {

double MeanOwnUs(const std::vector<std::int64_t>& ownNs) {
    if (ownNs.empty()) return 0;
    const std::int64_t sum = std::accumulate(ownNs.begin(), ownNs.end(), std::int64_t{0});
    // The sum is in nanoseconds, so dividing by 1e3 gives microseconds before the mean: {1500,
    // 2500} sums to 4000 ns, 4.0 us, and halves to 2.0 us.
    return static_cast<double>(sum) / 1e3 / static_cast<double>(ownNs.size());
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // For sorted {1, 2, 3, 9}, n is 4, which gives (2 + 3) / 2 = 2.5; for {1, 2, 9} the middle 2
    // is returned.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

BareVerdict JudgeBareClient(const std::vector<BareFigures>& runs) {
    BareVerdict verdict;
    if (runs.empty()) {
        verdict.fault = "no run of the bare client";
        return verdict;
    }
    std::vector<double> own;
    for (const BareFigures& run : runs) own.push_back(run.ownUs);
    verdict.ownUs = Median(own);
    // min_element is dereferenced without a check because the empty case returned above.
    verdict.bestOnWire = std::min_element(runs.begin(), runs.end(), [](const BareFigures& a, const BareFigures& b) {
                             return a.onWire < b.onWire;
                         })->onWire;
    verdict.ownMet = verdict.ownUs <= kBareOwnBoundUs;
    verdict.wireMet = verdict.bestOnWire <= kBareWireBound;
    char text[160];
    if (!verdict.ownMet) {
        std::snprintf(text, sizeof text, "the bare client adds %.3f us a frame itself, more than %.0f us",
                      verdict.ownUs, kBareOwnBoundUs);
        verdict.fault = text;
    }
    if (!verdict.wireMet) {
        std::snprintf(text, sizeof text, "the bare client's best run took %.4f of the wire time, more than %.3f",
                      verdict.bestOnWire, kBareWireBound);
        // The "; " separator goes in only when the own-time fault already wrote text.
        verdict.fault += (verdict.fault.empty() ? "" : "; ") + std::string(text);
    }
    if (!verdict.fault.empty()) verdict.fault += ", so it measures nothing";
    return verdict;
}

}  // namespace k26::bench
