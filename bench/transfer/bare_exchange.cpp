/*
 * Runs the bare exchange over a raw device line. Each step writes its request and then blocks
 * until exactly its expected byte count is in, before the next write. StepsOf builds the steps
 * from the needed frames. RunBareExchange keeps one received buffer per step, and CheckEchoes and
 * BlocksRead read those buffers afterwards. The client's own clock covers only the gap between an
 * answer that is whole and the next write.
 */
#include "bench/transfer/bare_exchange.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "link/frames.h"

namespace k26::bench {

namespace {

// The frame of a read request: 'R' hi lo L.
constexpr std::size_t kReadRequestSize = 4;
// In front of a block answer's data: 'W' hi lo L.
constexpr std::size_t kBlockHead = 4;

// Raw 8-bit line whose read returns as soon as a byte is in, or empty once
// the line stayed silent for `silenceMs` (rounded up to tenths of a second).
bool SetLine(int fd, int silenceMs) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return false;
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // With VMIN 0 a read returns as soon as any byte is in, or returns 0 after VTIME of silence,
    // which ReadAll reports as the line falling silent.
    tio.c_cc[VMIN] = 0;
    // VTIME counts tenths of a second, so this rounds up: 2000 ms gives 20, 150 ms gives 2. The
    // clamp keeps it at 1 or more, because 0 with VMIN 0 makes read return at once, and at 255 or
    // less, the most a cc_t field is given here.
    tio.c_cc[VTIME] = static_cast<cc_t>(std::clamp((silenceMs + 99) / 100, 1, 255));
    // Flushing both directions drops stale bytes, so the first read cannot take in leftovers from
    // an earlier run.
    return tcsetattr(fd, TCSANOW, &tio) == 0 && tcflush(fd, TCIOFLUSH) == 0;
}

// Null when done, else why not.
const char* WriteAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            return n == 0 ? "the device took nothing" : std::strerror(errno);
    }
    return nullptr;
}

// Reads exactly `into.size()` bytes; null when done, else why not.
const char* ReadAll(int fd, Bytes& into) {
    std::size_t got = 0;
    while (got < into.size()) {
        const ssize_t n = read(fd, into.data() + got, into.size() - got);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (n == 0)
            return "the line fell silent";
        else if (errno != EINTR)
            return std::strerror(errno);
    }
    return nullptr;
}

std::string StepError(std::size_t i, std::size_t count, const char* what) {
    char text[128];
    std::snprintf(text, sizeof text, "step %zu of %zu: %s", i + 1, count, what);
    return text;
}

}  // namespace

std::vector<BareStep> StepsOf(const NeededFrames& frames) {
    std::vector<BareStep> steps;
    steps.reserve(frames.size());
    // The echo of the request comes back ahead of the reply, so a 4-byte request with a 20-byte
    // reply expects 24 bytes.
    for (const NeededFrame& frame : frames) steps.push_back({frame.bytes, frame.bytes.size() + frame.replyBytes});
    return steps;
}

BareRun RunBareExchange(const std::string& device, const std::vector<BareStep>& steps, int silenceMs) {
    BareRun run;
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) {
        run.error = device + ": " + std::strerror(errno);
        return run;
    }
    if (!SetLine(fd, silenceMs)) {
        run.error = device + ": line settings: " + std::strerror(errno);
        close(fd);
        return run;
    }
    // Every buffer is ready before the clock starts, so the loop only moves bytes.
    run.received.reserve(steps.size());
    // Sizing every buffer here lets ReadAll fill a buffer in place, with no allocation inside the
    // timed loop.
    for (const BareStep& step : steps) run.received.emplace_back(step.expected);
    run.ownNs.reserve(steps.size());
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point answered = start;
    const char* failed = nullptr;
    std::size_t i = 0;
    for (; i < steps.size() && !failed; ++i) {
        // The first step has no answer before it, so a full run records one own time fewer than it
        // has steps.
        if (i > 0) {
            const Clock::duration own = Clock::now() - answered;
            run.ownNs.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(own).count());
        }
        failed = WriteAll(fd, steps[i].request);
        if (!failed) failed = ReadAll(fd, run.received[i]);
        // This is stamped even when the step failed, so elapsed always ends at the last step
        // tried.
        answered = Clock::now();
    }
    run.elapsed = answered - start;
    // The loop's increment has already passed the failing step, so i - 1 is that step's index.
    if (failed) run.error = StepError(i - 1, steps.size(), failed);
    close(fd);
    run.ok = run.error.empty();
    return run;
}

std::string CheckEchoes(const std::vector<BareStep>& steps, const BareRun& run) {
    if (run.received.size() != steps.size()) return "not every step ran";
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (!EchoMatches(run.received[i], steps[i].request))
            return StepError(i, steps.size(), "no echo of its request in front");
    return {};
}

std::vector<BlockRead> BlocksRead(const std::vector<BareStep>& steps, const BareRun& run) {
    std::vector<BlockRead> blocks;
    for (std::size_t i = 0; i < steps.size() && i < run.received.size(); ++i) {
        const Bytes& request = steps[i].request;
        if (request.size() != kReadRequestSize || request[0] != kReadRequestLead) continue;
        // The address is sent high byte first: hi 0x01, lo 0x20 gives 288.
        const int address = request[1] * 256 + request[2];
        const int length = request[3];
        const Bytes& got = run.received[i];
        if (!IsBlockReply(got, request.size(), address, length)) continue;
        // The data starts after the echo and the 4-byte 'W' head, at offset 8 for a 4-byte
        // request; IsBlockReply was checked first, so length bytes are there.
        const auto data = got.begin() + static_cast<std::ptrdiff_t>(request.size() + kBlockHead);
        blocks.push_back({address, Bytes(data, data + length)});
    }
    return blocks;
}

}  // namespace k26::bench
