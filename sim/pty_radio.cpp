#include "sim/pty_radio.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace k26::sim {

namespace {

// Room in the line kept free for one write; the program reads as it goes.
constexpr std::size_t kReadChunk = 4096;
constexpr int kWriteTimeoutMs = 5000;
// The last byte of a burst completes the reply the program waits for: the
// line wakes this much before its time and waits the rest on the CPU, as a
// wake-up on a busy machine can come a millisecond late. The bytes before it
// only need to be in by then.
constexpr std::chrono::microseconds kFinalByteLead{1000};

}  // namespace

void TightenTimerSlack() {
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // A cable is hardware and never late: where the system allows it, the
    // line's thread gets the lowest real-time priority so that a busy
    // machine does not delay its bytes. It sleeps between bytes; without the
    // permission it simply runs as before.
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

PtyRadio::PtyRadio(SimRadio& radio, PtyPair& pty, bool paced) : radio_(radio), pty_(pty), paced_(paced) {
    // The radio learns from the line when its answers were all out.
    radio_.SetLineReportsDelivery(true);
}

bool PtyRadio::Pump(int maxWaitMs) {
    if (pty_.MasterFd() < 0) return false;
    const Clock::time_point now = Clock::now();
    Clock::time_point wake = now + std::chrono::milliseconds(std::max(0, maxWaitMs));
    if (!queue_.empty()) wake = std::min(wake, paced_ ? NextByteDue() - (queue_.size() == 1 ? kFinalByteLead : Clock::duration::zero()) : now);
    if (const auto due = radio_.NextDueMs()) {
        // The radio's clock counts milliseconds of the steady clock.
        wake = std::min(wake, Clock::time_point(std::chrono::milliseconds(*due)));
    }
    const auto wait = std::max<Clock::duration>(Clock::duration::zero(), wake - now);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    timespec timeout{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    pollfd p{pty_.MasterFd(), POLLIN, 0};
    const int ready = ppoll(&p, 1, &timeout, nullptr);
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0) {
        if (p.revents & (POLLERR | POLLNVAL)) return false;
        if ((p.revents & POLLIN) && !ReadFromProgram()) return false;
    }
    return SendDue();
}

bool PtyRadio::ReadFromProgram() {
    std::uint8_t buf[kReadChunk];
    for (;;) {
        const ssize_t n = read(pty_.MasterFd(), buf, sizeof buf);
        if (n > 0) {
            // The frames are the radio's from now, whatever holds up this
            // thread before it hands them on.
            const std::int64_t arrivedMs = SteadyMs(Clock::now());
            if (waiting_ && queue_.empty()) {
                const std::int64_t turn =
                    std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - burstEnd_).count();
                ++counts_.turns;
                newTurns_.push_back(turn);
            }
            waiting_ = false;
            counts_.fromProgram += static_cast<std::uint64_t>(n);
            radio_.FromProgram(std::span<const std::uint8_t>(buf, static_cast<std::size_t>(n)), arrivedMs);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // EAGAIN: all taken. EIO: nobody has the device open.
        return n < 0 && (errno == EAGAIN || errno == EIO);
    }
}

bool PtyRadio::SendDue() {
    Clock::time_point now = Clock::now();
    const std::vector<std::uint8_t> fresh = radio_.TakeDue();
    if (!fresh.empty()) {
        // An idle line starts a new busy stretch now.
        if (queue_.empty() && NextByteDue() - LineTime(1) < now) {
            lineStart_ = now;
            lineSent_ = 0;
        }
        queue_.insert(queue_.end(), fresh.begin(), fresh.end());
    }
    if (queue_.empty()) return true;
    std::size_t count = queue_.size();
    if (paced_ && queue_.size() == 1 && NextByteDue() - now <= kFinalByteLead) {
        const Clock::time_point due = NextByteDue();
        while (now < due) now = Clock::now();
    }
    if (paced_) {
        count = 0;
        while (count < queue_.size() && lineStart_ + LineTime(lineSent_ + count + 1) <= now) ++count;
        if (count == 0) return true;
        lineSent_ += count;
    }
    // The program may read the bytes as soon as the write begins.
    const std::int64_t beganMs = SteadyMs(Clock::now());
    if (!pty_.Write(queue_.data(), count, kWriteTimeoutMs)) return false;
    radio_.Delivered(count, beganMs, SteadyMs(Clock::now()));
    counts_.toProgram += count;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    if (queue_.empty() && paced_) {
        burstEnd_ = Clock::now();
        waiting_ = true;
        ++counts_.bursts;
        counts_.lastByteLateNs +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(burstEnd_ - (lineStart_ + LineTime(lineSent_))).count();
    }
    return true;
}

// ---- thread ------------------------------------------------------------------

PtyRadioThread::PtyRadioThread(SimRadio& radio, PtyPair& pty, bool paced) : line_(radio, pty, paced) {}

PtyRadioThread::~PtyRadioThread() { Stop(); }

void PtyRadioThread::Start() {
    if (thread_.joinable()) return;
    stop_ = false;
    line_.ForgetBurst();
    thread_ = std::thread([this] { Run(); });
}

void PtyRadioThread::Stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
}

LineCounts PtyRadioThread::Counts() const {
    std::lock_guard<std::mutex> lock(countsMutex_);
    return counts_;
}

std::vector<std::int64_t> PtyRadioThread::Turns(std::size_t first) const {
    std::lock_guard<std::mutex> lock(countsMutex_);
    if (first >= turns_.size()) return {};
    return std::vector<std::int64_t>(turns_.begin() + static_cast<std::ptrdiff_t>(first), turns_.end());
}

void PtyRadioThread::Run() {
    if (line_.Paced()) TightenTimerSlack();
    while (!stop_) {
        // Short waits, so that Stop is answered quickly.
        const bool ok = line_.Pump(20);
        {
            std::vector<std::int64_t> turns = line_.TakeTurns();
            std::lock_guard<std::mutex> lock(countsMutex_);
            counts_ = line_.Counts();
            turns_.insert(turns_.end(), turns.begin(), turns.end());
        }
        if (!ok) return;  // the line failed
    }
}

}  // namespace k26::sim
