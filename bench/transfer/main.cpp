// bench_transfer: a full read and a full write through the serial port code
// on a pseudo-terminal, against the simulated radio paced at 9600 baud. For
// each it prints the time measured from the first PROGRAM to the transfer's
// end, the least time its bytes need on the line (the cable's echo
// included), and their ratio: what the program adds to the wire time; then
// the program's turns, from a reply's last byte on the line to the next
// request's first byte at the radio (mean, median, worst), and the machine's
// load, as a busy machine lengthens the turns. Exit status 1 when a transfer
// fails or a ratio is above the bound.
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/transfer/bench_link.h"
#include "link/link_state.h"
#include "link/radio_image.h"

namespace {

using k26::LinkMessage;
using k26::bench::BenchLink;

// What the program may add to the wire time, on a machine not busy with
// other work.
constexpr double kBound = 1.010;
constexpr int kLimitMs = 5 * 60 * 1000;

struct Result {
    bool ok = false;
    double measuredS = 0;
    double wireS = 0;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::vector<std::int64_t> turnsNs;  // program's turn a reply, wake-ups included
    double lastLateMs = 0;              // simulator's lateness a burst
};

double AverageMs(std::int64_t ns, std::uint64_t count) { return count ? static_cast<double>(ns) / 1e6 / static_cast<double>(count) : 0; }

Result Run(BenchLink& rig, bool write) {
    Result r;
    const k26::sim::LineCounts before = rig.session.line.Counts();
    const auto closing = rig.Transfer(write ? k26::kLinkWrite : k26::kLinkRead, kLimitMs);
    const k26::sim::LineCounts after = rig.session.line.Counts();
    r.turnsNs = rig.session.line.Turns(static_cast<std::size_t>(before.turns));
    if (closing != (write ? LinkMessage::WriteDone : LinkMessage::ReadDone)) return r;
    r.ok = true;
    r.measuredS = std::chrono::duration<double>(rig.Elapsed()).count();
    r.sent = after.fromProgram - before.fromProgram;
    r.received = after.toProgram - before.toProgram;
    r.lastLateMs = AverageMs(after.lastByteLateNs - before.lastByteLateNs, after.bursts - before.bursts);
    // Every byte on the receive line needs its ten bits; the program's own
    // bytes go out while their echo comes back, so they add no time.
    r.wireS = std::chrono::duration<double>(k26::sim::LineTime(r.received)).count();
    return r;
}

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

std::string Load() {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

bool Report(const char* name, Result r) {
    if (!r.ok) {
        std::printf("%-10s failed\n", name);
        return false;
    }
    const double ratio = r.measuredS / r.wireS;
    std::printf("%-10s measured %8.3f s   wire %8.3f s   ratio %.4f   (%llu bytes sent, %llu received with echo)\n",
                name, r.measuredS, r.wireS, ratio, static_cast<unsigned long long>(r.sent),
                static_cast<unsigned long long>(r.received));
    std::vector<std::int64_t>& t = r.turnsNs;
    if (!t.empty()) {
        std::int64_t sum = 0;
        for (const std::int64_t ns : t) sum += ns;
        std::sort(t.begin(), t.end());
        const std::int64_t median = t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
        std::printf("%-10s program's turn (reply's last byte to the next request's first byte, both wake-ups\n"
                    "%-10s included), %zu turns: mean %.3f ms, median %.3f ms, worst %.3f ms\n",
                    "", "", t.size(), Ms(sum) / static_cast<double>(t.size()), Ms(median), Ms(t.back()));
    }
    std::printf("%-10s simulator's last byte late %.3f ms a reply; load average %s\n", "", r.lastLateMs, Load().c_str());
    return ratio <= kBound;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    BenchLink rig;
    if (!rig.session.Ok()) {
        std::fprintf(stderr, "bench_transfer: no pseudo-terminal: %s\n", rig.session.pty.Error().c_str());
        return 1;
    }
    // Memory and image with a pattern, so the bytes on the line vary.
    rig.session.StopRadio();
    for (std::size_t a = 0; a < k26::sim::kMemorySize; ++a) {
        rig.session.radio.Memory()[a] = static_cast<std::uint8_t>(a * 7 + (a >> 8) * 3 + 5);
        k26::WorkingImage()[a] = static_cast<std::uint8_t>(a * 13 + (a >> 8) + 1);
    }
    rig.session.radio.SetPassword("");
    rig.session.StartRadio();
    std::printf("Full transfers at 9600 baud 8N1 (%.4f ms a byte) on %s; load average %s\n",
                std::chrono::duration<double, std::milli>(k26::sim::LineTime(1)).count(), rig.session.pty.SlavePath().c_str(),
                Load().c_str());
    std::fflush(stdout);
    const Result read = Run(rig, false);
    const bool readOk = Report("read", read);
    std::fflush(stdout);
    const Result write = Run(rig, true);
    const bool writeOk = Report("write", write);
    std::printf("bound: ratio at or below %.3f: %s\n", kBound, readOk && writeOk ? "met" : "NOT MET");
    return readOk && writeOk ? 0 : 1;
}
