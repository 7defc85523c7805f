#pragma once
// Simulated time for the link tests, and the reply timer that runs on it.
#include <cstdint>
#include <optional>

#include "link/link_port.h"
#include "sim/sim_clock.h"

namespace k26::test {

class FakeClock final : public sim::TimeSource {
public:
    std::int64_t NowMs() const override { return now; }
    std::int64_t now = 0;
};

// The one-shot reply timer on the fake clock; the link rig fires it.
class FakeReplyTimer final : public LinkReplyTimer {
public:
    explicit FakeReplyTimer(const FakeClock& clock) : clock_(clock) {}
    void Arm(int milliseconds) override {
        deadline = clock_.now + milliseconds;
        ++arms;
    }
    void Stop() override { deadline.reset(); }

    std::optional<std::int64_t> deadline;
    int arms = 0;

private:
    const FakeClock& clock_;
};

}  // namespace k26::test
