// bench_transfer: a full read and a full write through the serial port code
// on a pseudo-terminal, against the simulated radio paced at 9600 baud. For
// each it prints the time measured from the first PROGRAM to the transfer's
// end, the least time its bytes need on the line (the cable's echo
// included), and their ratio: what the program adds to the wire time. Exit
// status 1 when a transfer fails or a ratio reaches the bound.
#include <QCoreApplication>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <string>

#include "link/link_state.h"
#include "tests/support/qt/serial_link_rig.h"

namespace {

using k26::LinkMessage;
using k26::test::SerialLinkRig;

constexpr double kBound = 1.05;
constexpr int kLimitMs = 5 * 60 * 1000;

struct Result {
    bool ok = false;
    double measuredS = 0;
    double wireS = 0;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    double turnMs = 0;      // program's turn a reply, wake-ups included
    double lastLateMs = 0;  // simulator's lateness a burst
};

double AverageMs(std::int64_t ns, std::uint64_t count) { return count ? static_cast<double>(ns) / 1e6 / static_cast<double>(count) : 0; }

Result Run(SerialLinkRig& rig, bool write) {
    Result r;
    const k26::sim::LineCounts before = rig.line.Counts();
    const std::size_t firstWindow = rig.windows.posted.size();
    if (!(write ? rig.StartWrite() : rig.StartRead())) return r;
    if (!rig.RunToEnd(kLimitMs)) return r;
    const k26::sim::LineCounts after = rig.line.Counts();
    // The transfer's one window is its closing message.
    if (rig.windows.posted.size() != firstWindow + 1) return r;
    const auto& closing = rig.windows.posted.back();
    if (closing.message != (write ? LinkMessage::WriteDone : LinkMessage::ReadDone)) return r;
    r.ok = true;
    r.measuredS = std::chrono::duration<double>(rig.postedAt.back() - rig.startedAt).count();
    r.sent = after.fromProgram - before.fromProgram;
    r.received = after.toProgram - before.toProgram;
    r.turnMs = AverageMs(after.turnNs - before.turnNs, after.turns - before.turns);
    r.lastLateMs = AverageMs(after.lastByteLateNs - before.lastByteLateNs, after.bursts - before.bursts);
    // Every byte on the receive line needs its ten bits; the program's own
    // bytes go out while their echo comes back, so they add no time.
    r.wireS = std::chrono::duration<double>(k26::sim::LineTime(r.received)).count();
    return r;
}

bool Report(const char* name, const Result& r) {
    if (!r.ok) {
        std::printf("%-10s failed\n", name);
        return false;
    }
    const double ratio = r.measuredS / r.wireS;
    std::printf("%-10s measured %8.3f s   wire %8.3f s   ratio %.4f   (%llu bytes sent, %llu received with echo)\n",
                name, r.measuredS, r.wireS, ratio, static_cast<unsigned long long>(r.sent),
                static_cast<unsigned long long>(r.received));
    std::printf("%-10s per reply: program's turn %.3f ms (both wake-ups included), simulator's last byte late %.3f ms\n",
                "", r.turnMs, r.lastLateMs);
    return ratio < kBound;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    SerialLinkRig rig(/*paced=*/true);
    if (!rig.Ok()) {
        std::fprintf(stderr, "bench_transfer: no pseudo-terminal: %s\n", rig.Error().c_str());
        return 1;
    }
    std::printf("Full transfers at 9600 baud 8N1 (%.4f ms a byte) on %s\n",
                std::chrono::duration<double, std::milli>(k26::sim::LineTime(1)).count(), rig.pty.SlavePath().c_str());
    std::fflush(stdout);
    const Result read = Run(rig, false);
    const bool readOk = Report("read", read);
    std::fflush(stdout);
    const Result write = Run(rig, true);
    const bool writeOk = Report("write", write);
    std::printf("bound: ratio below %.2f: %s\n", kBound, readOk && writeOk ? "met" : "NOT MET");
    return readOk && writeOk ? 0 : 1;
}
