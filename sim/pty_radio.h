#pragma once
// The simulated radio on a pseudo-terminal: a SimRadio served on the master
// side of a PtyPair, so that the program talks to it through the real serial
// port code. Plain POSIX and standard library, no test framework, so the
// radiosim tool and the transfer benchmark run the same code.
//
// Paced, the bytes to the program (the cable's echo and the radio's replies)
// go out one after the other at the byte rate of 9600 baud 8N1, ten bits a
// byte, about 1.04 ms each: a reply is complete only when its last byte had
// its time on the line, as on the real cable. The program's own bytes reach
// the radio at once; as the cable echoes them in step, the echo on the
// receive line takes as long as sending them would. Unpaced, everything goes
// out as soon as the radio has it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "sim/pty_pair.h"
#include "sim/sim_clock.h"
#include "sim/sim_radio.h"

namespace k26::sim {

// One byte on a 9600-baud 8N1 line: start bit, 8 data bits, stop bit.
inline constexpr int kLineBaud = 9600;
inline constexpr int kBitsPerByte = 10;
// Time `bytes` need on the line.
inline std::chrono::nanoseconds LineTime(std::uint64_t bytes) {
    return std::chrono::nanoseconds(static_cast<std::int64_t>(bytes * kBitsPerByte * 1'000'000'000ULL / kLineBaud));
}

struct LineCounts {
    std::uint64_t fromProgram = 0;  // bytes the program sent
    std::uint64_t toProgram = 0;    // bytes the program got: echo and replies
    // Where the time beyond the line went (paced only): how late, in
    // nanoseconds, the last byte of each burst left against its time on the
    // line (the simulator's own wake-up); and how many turns the program
    // took, from the last byte of a burst to the program's next bytes (the
    // program's work and both wake-ups; their times come from TakeTurns).
    std::uint64_t bursts = 0;
    std::int64_t lastByteLateNs = 0;
    std::uint64_t turns = 0;
};

class PtyRadio {
public:
    // Neither is owned. The radio's time source must be real time
    // (SteadyTimeSource): the line stamps the frames with the time it read
    // them and tells the radio when its bytes went out. Keeps the device
    // side open itself, so that the program may close and reopen the port at
    // any time.
    PtyRadio(SimRadio& radio, PtyPair& pty, bool paced);

    // Takes what the program sent, hands it to the radio and sends what is
    // due; waits at most `maxWaitMs` for something to do. False when the
    // line failed (the master side is closed or broken).
    bool Pump(int maxWaitMs);

    LineCounts Counts() const { return counts_; }
    // The turns (as counted in LineCounts, in nanoseconds) since the last
    // call, one by one.
    std::vector<std::int64_t> TakeTurns() { return std::exchange(newTurns_, {}); }
    bool Paced() const { return paced_; }
    // The program's next bytes start no turn: the line was stopped since its
    // last burst, so the wait was not the program's.
    void ForgetBurst() { waiting_ = false; }

private:
    using Clock = std::chrono::steady_clock;

    bool ReadFromProgram();
    bool SendDue();
    // When the next paced byte is complete on the line.
    Clock::time_point NextByteDue() const { return lineStart_ + LineTime(lineSent_ + 1); }

    SimRadio& radio_;
    PtyPair& pty_;
    bool paced_;
    std::vector<std::uint8_t> queue_;  // due for the program, not yet sent
    Clock::time_point lineStart_{};    // the line's busy stretch began here
    std::uint64_t lineSent_ = 0;       // bytes sent in that stretch
    Clock::time_point burstEnd_{};     // the queue ran empty here, waiting for the program
    bool waiting_ = false;
    LineCounts counts_;
    std::vector<std::int64_t> newTurns_;
};

// Runs a PtyRadio on a thread of its own. The radio (its memory, switches and
// log) may be touched only while the thread is stopped.
class PtyRadioThread {
public:
    PtyRadioThread(SimRadio& radio, PtyPair& pty, bool paced);
    ~PtyRadioThread();
    PtyRadioThread(const PtyRadioThread&) = delete;
    PtyRadioThread& operator=(const PtyRadioThread&) = delete;

    // No turn spans a stop: the first bytes after it start none.
    void Start();
    // Returns once the thread has ended.
    void Stop();
    LineCounts Counts() const;
    // Every turn so far, in nanoseconds, in their order; `first` skips the
    // turns before it (compare LineCounts::turns).
    std::vector<std::int64_t> Turns(std::size_t first = 0) const;

private:
    void Run();

    PtyRadio line_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex countsMutex_;
    LineCounts counts_;
    std::vector<std::int64_t> turns_;
};

// Asks the kernel to wake this thread within a few microseconds of its
// deadlines (the default slack is 50 us), for a steady byte rate.
void TightenTimerSlack();

}  // namespace k26::sim
