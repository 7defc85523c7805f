#pragma once
// The time source of the simulated radio: milliseconds on any steady scale.
// Tests drive a fake clock; a pseudo-terminal runner can use a real one.
#include <chrono>
#include <cstdint>

namespace k26::sim {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::int64_t NowMs() const = 0;
};

// A time of the steady clock on the scale of SteadyTimeSource.
inline std::int64_t SteadyMs(std::chrono::steady_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

// Real time, for running the simulator against a real port.
class SteadyTimeSource final : public TimeSource {
public:
    std::int64_t NowMs() const override { return SteadyMs(std::chrono::steady_clock::now()); }
};

}  // namespace k26::sim
