#pragma once
// The bare exchange: the frames of a transfer the program made, sent again
// over the same device to the same radio by a client that does nothing but
// write a request and read back its bytes whole (the cable's echo of the
// request and the radio's answer, as the program takes them in one buffer)
// before it writes the next. Plain POSIX read and write on the device: no
// protocol engine, no event loop, no serial layer. Its time is what the same
// exchange takes on this machine with next to no work on the client's side.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_radio.h"

namespace k26::bench {

using Bytes = std::vector<std::uint8_t>;

struct BareStep {
    Bytes request;
    std::size_t expected = 0;  // bytes that come back: the echo, then the answer
};

// One step for each frame the radio logged, in their order, expecting the
// answer the radio gave it. Nothing when a frame went unanswered: the
// program then waited out its reply time-out, which the bare client would
// not do, so the two would not be the same exchange.
std::optional<std::vector<BareStep>> StepsOf(const std::vector<sim::ReceivedFrame>& log);

struct BareRun {
    bool ok = false;
    std::string error;
    // From writing the first request to reading the last answer's last byte.
    std::chrono::steady_clock::duration elapsed{};
    std::vector<Bytes> received;  // each step's bytes, echo first
};

// Opens `device`, runs the steps and closes it again. Fails when the device
// cannot be used or a step's bytes stop coming for `silenceMs`.
BareRun RunBareExchange(const std::string& device, const std::vector<BareStep>& steps, int silenceMs);

// Empty when every step got back its request's echo in front of its answer,
// else what went wrong.
std::string CheckEchoes(const std::vector<BareStep>& steps, const BareRun& run);

struct BlockRead {
    int address = 0;
    Bytes data;
};
// The data of every sound block answer ('W' hi lo L data checksum 0x06) to
// a read request ('R' hi lo L) of the run, in their order.
std::vector<BlockRead> BlocksRead(const std::vector<BareStep>& steps, const BareRun& run);

}  // namespace k26::bench
