#pragma once
// The bounds that keep the bare client (bare_exchange.h) a yardstick, and
// their verdict. A slower yardstick would hide a slower program.
//
// What the client adds itself is its own time: from an answer whole in its
// buffer to its next write, by its own clock. That stays at a fraction of
// a microsecond idle or loaded, as the machine's wake-ups fall outside it,
// while a client that does more between two frames shows it in every frame.
// Its time against the wire time moves with the machine (the wake-ups and
// the simulated radio's lateness are in it), so that figure has a loose
// bound only, for a client slow where its own clock cannot see it (in taking
// the bytes in).
#include <cstdint>
#include <string>
#include <vector>

namespace k26::bench {

// The median over the rounds of the bare client's mean own time a frame.
inline constexpr double kBareOwnBoundUs = 20.0;
// The bare client's best run against the wire time.
inline constexpr double kBareWireBound = 1.080;

// One bare run's figures.
struct BareFigures {
    double ownUs = 0;   // mean own time a frame, in microseconds
    double onWire = 0;  // the run's time against the wire time
};

// The mean of `ownNs` (nanoseconds, one a frame) in microseconds; 0 for none.
double MeanOwnUs(const std::vector<std::int64_t>& ownNs);
// The median of `values` (of an even count, the mean of the middle two); 0
// for none.
double Median(std::vector<double> values);

struct BareVerdict {
    double ownUs = 0;       // the median over the runs of their own time
    double bestOnWire = 0;  // the least of the runs' time against the wire time
    bool ownMet = false;
    bool wireMet = false;
    std::string fault;  // empty when both bounds are met
};

// The verdict on the bare client's `runs` (one a round); none meet no bound.
BareVerdict JudgeBareClient(const std::vector<BareFigures>& runs);

}  // namespace k26::bench
