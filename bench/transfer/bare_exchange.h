#pragma once
// The bare exchange: the frames a transfer needs (the program's, when it
// sent just those), sent over the same device to the same radio by a client
// that does nothing but write a request and read back its bytes whole (the
// cable's echo of the request and the radio's answer, as the program takes
// them in one buffer) before it writes the next. Plain POSIX read and write on the device: no
// protocol engine, no event loop, no serial layer. Its time is what the same
// exchange takes on this machine with next to no work on the client's side.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/transfer/needed_frames.h"

namespace k26::bench {

struct BareStep {
    Bytes request;
    std::size_t expected = 0;  // bytes that come back: the echo, then the answer
};

// One step for each frame, expecting its echo and then its whole reply.
std::vector<BareStep> StepsOf(const NeededFrames& frames);

struct BareRun {
    bool ok = false;
    std::string error;
    // From writing the first request to reading the last answer's last byte.
    std::chrono::steady_clock::duration elapsed{};
    std::vector<Bytes> received;  // each step's bytes, echo first
    // What the client adds itself, by its own clock: for each step after the
    // first, nanoseconds from the step before's answer whole in its buffer
    // to its write of this step's request.
    std::vector<std::int64_t> ownNs;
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
