// The transfer benchmark's verdict on its bare client: a client that adds
// time of its own in every frame, or whose best run is far off the wire
// time, is no yardstick; one run hit by the machine is not the client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/transfer/bare_bound.h"

namespace k26 {
namespace {

using bench::BareFigures;

// A correct client's own time a frame and its time against the wire time,
// as measured idle and loaded.
constexpr double kQuickUs = 0.3;
constexpr double kNearWire = 1.010;

struct Case {
    const char* what;
    std::vector<BareFigures> runs;
    bool ownMet;
    bool wireMet;
    const char* fault;  // a part of the fault; empty when both are met
};

constexpr double kOwnBound = bench::kBareOwnBoundUs;
constexpr double kWireBound = bench::kBareWireBound;

const Case kCases[] = {
    {"four quick runs", {{kQuickUs, kNearWire}, {0.2, 1.012}, {0.4, 1.009}, {kQuickUs, 1.031}}, true, true, ""},
    {"a client 0.5 ms slower a frame",
     {{500 + kQuickUs, 1.026}, {500.2, 1.027}, {500.4, 1.025}, {500 + kQuickUs, 1.030}}, false, true,
     "the bare client adds 500.300 us a frame itself, more than"},
    {"a client slower a frame by the bound",
     {{kQuickUs, kNearWire}, {kOwnBound, kNearWire}, {kOwnBound, kNearWire}, {40, kNearWire}}, true, true, ""},
    {"a client slower a frame by just over the bound",
     {{kQuickUs, kNearWire}, {kOwnBound + 0.01, kNearWire}, {kOwnBound + 0.01, kNearWire}, {40, kNearWire}}, false,
     true, "more than"},
    // A run the machine held up for a long while in a frame or two.
    {"one run stalled", {{kQuickUs, kNearWire}, {300, 1.040}, {kQuickUs, kNearWire}, {kQuickUs, kNearWire}}, true,
     true, ""},
    {"two runs of four stalled", {{kQuickUs, kNearWire}, {300, 1.040}, {300, 1.040}, {kQuickUs, kNearWire}}, false,
     true, "the bare client adds 150.150 us a frame itself"},
    {"one run", {{500, 1.02}}, false, true, "adds 500.000 us"},
    {"a best run at the wire bound", {{kQuickUs, kWireBound}, {kQuickUs, 1.2}}, true, true, ""},
    {"a best run just over the wire bound", {{kQuickUs, kWireBound + 0.0001}, {kQuickUs, 1.2}}, true, false,
     "the bare client's best run took 1.0801 of the wire time, more than 1.080"},
    {"both off", {{500, 1.1}, {500, 1.1}}, false, false, "; the bare client's best run took 1.1000"},
    {"no run", {}, false, false, "no run of the bare client"},
};

TEST(BareClientBound, FailsAClientThatAddsTimeItselfOrIsFarOffTheWire) {
    for (const Case& c : kCases) {
        const bench::BareVerdict verdict = bench::JudgeBareClient(c.runs);
        EXPECT_EQ(verdict.ownMet, c.ownMet) << c.what;
        EXPECT_EQ(verdict.wireMet, c.wireMet) << c.what;
        if (*c.fault == '\0')
            EXPECT_EQ(verdict.fault, "") << c.what;
        else
            EXPECT_NE(verdict.fault.find(c.fault), std::string::npos) << c.what << ": " << verdict.fault;
    }
}

TEST(BareClientBound, TakesTheMedianOwnTimeAndTheBestRunOnTheWire) {
    const bench::BareVerdict verdict = bench::JudgeBareClient({{0.2, 1.03}, {9, 1.01}, {0.4, 1.05}, {1, 1.02}});
    EXPECT_DOUBLE_EQ(verdict.ownUs, 0.7);
    EXPECT_DOUBLE_EQ(verdict.bestOnWire, 1.01);
    EXPECT_DOUBLE_EQ(bench::JudgeBareClient({{3, 1.03}, {1, 1.01}, {2, 1.05}}).ownUs, 2);
}

TEST(BareClientBound, AveragesTheOwnTimeOfARunsFrames) {
    EXPECT_DOUBLE_EQ(bench::MeanOwnUs({1000, 3000, 500}), 1.5);
    EXPECT_DOUBLE_EQ(bench::MeanOwnUs({}), 0);
}

}  // namespace
}  // namespace k26
