// bench_transfer: a full read and a full write through the serial port code
// on a pseudo-terminal, against the simulated radio paced at 9600 baud, each
// followed by the bare exchange of the same frames over the same line (see
// bare_exchange.h). For each it prints the program's time from the first
// PROGRAM to the transfer's end against the least time its bytes need on the
// line (the cable's echo included), the bare client's time against the same,
// and the program's time against the bare client's: what the program's own
// work adds, with the machine's wake-ups taken out as both pay them alike.
// Then the turns, from a reply's last byte on the line to the next request's
// first byte at the radio, and the machine's load. Exit status 1 when a
// transfer fails, the bare exchange is not the program's, or the program
// against the bare client is above the bound.
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/transfer/bare_exchange.h"
#include "bench/transfer/bench_link.h"
#include "link/frames.h"
#include "link/link_state.h"
#include "link/radio_image.h"

namespace {

using k26::LinkMessage;
using k26::bench::BareRun;
using k26::bench::BareStep;
using k26::bench::BenchLink;
using Memory = std::array<std::uint8_t, k26::sim::kMemorySize>;

// What the program may take against the bare client. Measured on two cores
// shared with other builds and tests: 0.992 to 1.009 (mostly 1.000 to 1.006)
// at load averages of 0.5 to 4.5, 0.992 to 1.036 at 6 to 13, where the load
// changes between the two runs; the room above the first is for a busy
// machine.
constexpr double kBound = 1.020;
constexpr int kLimitMs = 5 * 60 * 1000;
// The bare client gives up on a reply that stops for this long.
constexpr int kBareSilenceMs = 2000;

// One transfer's figures on the line.
struct Line {
    bool ok = false;
    double measuredS = 0;
    double wireS = 0;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::vector<std::int64_t> turnsNs;  // the client's turn a reply, wake-ups included
    double lastLateMs = 0;              // simulator's lateness a burst
};

double AverageMs(std::int64_t ns, std::uint64_t count) { return count ? static_cast<double>(ns) / 1e6 / static_cast<double>(count) : 0; }

// The line's figures since `before`, for a transfer that took `elapsed`.
Line LineSince(BenchLink& rig, const k26::sim::LineCounts& before, std::chrono::steady_clock::duration elapsed) {
    Line r;
    const k26::sim::LineCounts after = rig.session.line.Counts();
    r.turnsNs = rig.session.line.Turns(static_cast<std::size_t>(before.turns));
    r.ok = true;
    r.measuredS = std::chrono::duration<double>(elapsed).count();
    r.sent = after.fromProgram - before.fromProgram;
    r.received = after.toProgram - before.toProgram;
    r.lastLateMs = AverageMs(after.lastByteLateNs - before.lastByteLateNs, after.bursts - before.bursts);
    // Every byte on the receive line needs its ten bits; the client's own
    // bytes go out while their echo comes back, so they add no time.
    r.wireS = std::chrono::duration<double>(k26::sim::LineTime(r.received)).count();
    return r;
}

Line RunProgram(BenchLink& rig, bool write) {
    const k26::sim::LineCounts before = rig.session.line.Counts();
    const auto closing = rig.Transfer(write ? k26::kLinkWrite : k26::kLinkRead, kLimitMs);
    if (closing != (write ? LinkMessage::WriteDone : LinkMessage::ReadDone)) return {};
    return LineSince(rig, before, rig.Elapsed());
}

Line RunBare(BenchLink& rig, const std::vector<BareStep>& steps, BareRun& run) {
    const k26::sim::LineCounts before = rig.session.line.Counts();
    run = k26::bench::RunBareExchange(rig.session.pty.SlavePath(), steps, kBareSilenceMs);
    if (!run.ok) return {};
    return LineSince(rig, before, run.elapsed);
}

// What the radio holds and got, taken with its thread stopped.
struct RadioState {
    Memory memory{};
    std::vector<k26::sim::ReceivedFrame> log;
};

RadioState TakeRadio(BenchLink& rig) {
    rig.session.StopRadio();
    RadioState state{rig.session.radio.Memory(), rig.session.radio.Log()};
    rig.session.radio.ClearLog();
    return state;
}

bool SameFrames(const std::vector<k26::sim::ReceivedFrame>& a, const std::vector<k26::sim::ReceivedFrame>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.bytes == y.bytes && x.replyBytes == y.replyBytes; });
}

// Empty when the bare run read what the program read.
std::string CheckBlocks(const std::vector<BareStep>& steps, const BareRun& run) {
    const auto reads = std::count_if(steps.begin(), steps.end(),
                                     [](const BareStep& s) { return s.request.front() == k26::kReadRequestLead; });
    const std::vector<k26::bench::BlockRead> blocks = k26::bench::BlocksRead(steps, run);
    if (static_cast<std::ptrdiff_t>(blocks.size()) != reads) return "a block answer of the bare run is not sound";
    for (const k26::bench::BlockRead& block : blocks) {
        const auto image = k26::WorkingImage().Range(block.address, static_cast<int>(block.data.size()));
        if (!std::equal(image.begin(), image.end(), block.data.begin(), block.data.end()))
            return "the bare run read other data than the program";
    }
    return {};
}

struct Comparison {
    Line program;
    Line bare;
    std::string fault;  // why the two are not the same exchange
    std::size_t changed = 0;  // bytes of the radio's memory the transfer changed
};

// Empty when the bare run was the program's exchange: the same frames in
// the same order, the same bytes both ways, the radio's memory the same
// after it, and for a read the same data.
std::string Difference(const Comparison& c, const RadioState& program, const RadioState& bare,
                       const std::vector<BareStep>& steps, const BareRun& run, bool write) {
    if (std::string fault = k26::bench::CheckEchoes(steps, run); !fault.empty()) return fault;
    if (!SameFrames(program.log, bare.log)) return "the radio got other frames from the bare client than from the program";
    if (c.bare.sent != c.program.sent || c.bare.received != c.program.received)
        return "the bare exchange moved other byte counts than the program";
    if (bare.memory != program.memory) return "the radio's memory after the bare exchange differs from that after the program's";
    return write ? std::string() : CheckBlocks(steps, run);
}

// The program's transfer, then the bare exchange of its frames on the radio
// as it was before the program's.
Comparison Compare(BenchLink& rig, bool write) {
    Comparison c;
    const RadioState start = TakeRadio(rig);
    rig.session.StartRadio();
    c.program = RunProgram(rig, write);
    const RadioState afterProgram = TakeRadio(rig);
    if (!c.program.ok) {
        rig.session.StartRadio();
        return c;
    }
    for (std::size_t a = 0; a < start.memory.size(); ++a) c.changed += start.memory[a] != afterProgram.memory[a];
    const auto steps = k26::bench::StepsOf(afterProgram.log);
    if (!steps) {
        c.fault = "the program's transfer had an unanswered frame (sent again after its time-out); run again";
        rig.session.StartRadio();
        return c;
    }
    rig.session.radio.Memory() = start.memory;
    rig.session.StartRadio();
    BareRun run;
    c.bare = RunBare(rig, *steps, run);
    const RadioState afterBare = TakeRadio(rig);
    rig.session.StartRadio();
    c.fault = run.ok ? Difference(c, afterProgram, afterBare, *steps, run, write) : "bare exchange failed: " + run.error;
    return c;
}

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

std::string Load() {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

void ReportLine(const char* name, const char* who, Line r) {
    std::printf("%-6s %-12s %8.3f s   %.4f of the wire time (%.3f s; %llu bytes sent, %llu received with echo)\n", name,
                who, r.measuredS, r.measuredS / r.wireS, r.wireS, static_cast<unsigned long long>(r.sent),
                static_cast<unsigned long long>(r.received));
    std::vector<std::int64_t>& t = r.turnsNs;
    if (!t.empty()) {
        std::int64_t sum = 0;
        for (const std::int64_t ns : t) sum += ns;
        std::sort(t.begin(), t.end());
        const std::int64_t median = t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
        std::printf("%-6s %-12s %zu turns: mean %.3f ms, median %.3f ms, worst %.3f ms; simulator's last byte late %.3f ms\n",
                    "", "", t.size(), Ms(sum) / static_cast<double>(t.size()), Ms(median), Ms(t.back()), r.lastLateMs);
    }
}

// True when the bound is met.
bool Report(const char* name, const Comparison& c) {
    if (!c.program.ok) {
        std::printf("%-6s program's transfer failed\n", name);
        return false;
    }
    ReportLine(name, "program", c.program);
    if (!c.fault.empty()) {
        std::printf("%-6s %s\n", name, c.fault.c_str());
        return false;
    }
    ReportLine(name, "bare client", c.bare);
    const double ratio = c.program.measuredS / c.bare.measuredS;
    std::printf("%-6s program against bare client %.4f (bound %.3f); same frames, same memory after (%zu bytes changed); "
                "load average %s\n",
                name, ratio, kBound, c.changed, Load().c_str());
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
    // Memory and image with patterns of their own, so that the bytes on the
    // line vary and the write changes what the radio holds.
    rig.session.StopRadio();
    for (std::size_t a = 0; a < k26::sim::kMemorySize; ++a)
        rig.session.radio.Memory()[a] = static_cast<std::uint8_t>(a * 7 + (a >> 8) * 3 + 5);
    rig.session.radio.SetPassword("");
    rig.session.StartRadio();
    std::printf("Full transfers at 9600 baud 8N1 (%.4f ms a byte) on %s; load average %s\n"
                "(a turn: from a reply's last byte on the line to the next request's first byte at the radio,\n"
                "both wake-ups included)\n",
                std::chrono::duration<double, std::milli>(k26::sim::LineTime(1)).count(), rig.session.pty.SlavePath().c_str(),
                Load().c_str());
    std::fflush(stdout);
    const bool readOk = Report("read", Compare(rig, false));
    std::fflush(stdout);
    // The read filled the image with what the radio holds: the write sends
    // other bytes.
    for (std::size_t a = 0; a < k26::kRadioImageSize; ++a) k26::WorkingImage()[a] = static_cast<std::uint8_t>(a * 13 + (a >> 8) + 1);
    const bool writeOk = Report("write", Compare(rig, true));
    std::printf("bound: program against bare client at or below %.3f: %s\n", kBound, readOk && writeOk ? "met" : "NOT MET");
    return readOk && writeOk ? 0 : 1;
}
