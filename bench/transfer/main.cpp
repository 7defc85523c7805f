// bench_transfer: full reads and full writes through the serial port code on
// a pseudo-terminal, against the simulated radio paced at 9600 baud, in
// rounds with the bare exchange of the same frames over the same line (see
// bare_exchange.h). In each round the program and the bare client make the
// same full transfer; four rounds take them in the balanced order program,
// bare, bare, program, bare, program, program, bare, so that a load that
// rises or falls steadily during the run favours each alike. Each round
// gives the program's time from the first PROGRAM to the transfer's end
// against the bare client's: what the program's own work adds, with the
// machine's wake-ups taken out as both pay them alike. The bound applies to
// the median of the rounds. The bare client is the yardstick only while it
// adds next to nothing itself: its own time a frame and its best run
// against the wire time have bounds of their own (bare_bound.h). Every run
// is checked: the program sent just the frames the transfer needs
// (needed_frames.h), the bare client's exchange was that one, each started
// on the radio's memory as it was, and a read read what the radio holds, a
// write left it holding the image written.
// Exit status 1 when a check or a transfer fails, or the median or a figure
// of the bare client is above its bound.
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "bench/transfer/bare_bound.h"
#include "bench/transfer/bare_exchange.h"
#include "bench/transfer/bench_link.h"
#include "bench/transfer/needed_frames.h"
#include "link/frames.h"
#include "link/link_state.h"
#include "link/radio_image.h"

namespace {

using k26::LinkMessage;
using k26::bench::BareRun;
using k26::bench::BareStep;
using k26::bench::BenchLink;
using k26::bench::FrameCheck;
using k26::bench::NeededFrames;
using Memory = std::array<std::uint8_t, k26::sim::kMemorySize>;

// What the median round may take, the program against the bare client.
// Measured on eight cores, four rounds a transfer: medians 1.000 to 1.001
// (rounds 0.999 to 1.010) as the load average fell from 11 to below 1;
// 0.996 to 1.010 (rounds 0.972 to 1.028, the load changing between the two
// runs of a round) shared with other builds and up to six CPU-bound loops
// at load averages of 4 to 16. The room above is for a busier machine.
constexpr double kBound = 1.020;
// Rounds of each transfer, and whether the program goes first in each: the
// runs go program, bare, bare, program, bare, program, program, bare, so
// that each of the two has as many early as late places.
constexpr int kRounds = 4;
constexpr std::array<bool, kRounds> kProgramFirst{true, false, false, true};
constexpr int kLimitMs = 5 * 60 * 1000;
// The bare client gives up on a reply that stops for this long.
constexpr int kBareSilenceMs = 2000;
// A read never reads, a write never changes the radio's memory below its
// first block.
constexpr int kFirstRead = 0x0010;
constexpr std::size_t kFirstWritten = 0x0100;

// One run's figures on the line.
struct Line {
    double measuredS = 0;
    double wireS = 0;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::vector<std::int64_t> turnsNs;  // the client's turn a reply, wake-ups included
    double lastLateMs = 0;              // simulator's lateness a burst
    std::vector<std::int64_t> ownNs;    // the bare client's own time a frame (see BareRun)
};

double AverageMs(std::int64_t ns, std::uint64_t count) { return count ? static_cast<double>(ns) / 1e6 / static_cast<double>(count) : 0; }

// The line's figures since `before`, for a run that took `elapsed`.
Line LineSince(BenchLink& rig, const k26::sim::LineCounts& before, std::chrono::steady_clock::duration elapsed) {
    Line r;
    const k26::sim::LineCounts after = rig.session.line.Counts();
    r.turnsNs = rig.session.line.Turns(static_cast<std::size_t>(before.turns));
    r.measuredS = std::chrono::duration<double>(elapsed).count();
    r.sent = after.fromProgram - before.fromProgram;
    r.received = after.toProgram - before.toProgram;
    r.lastLateMs = AverageMs(after.lastByteLateNs - before.lastByteLateNs, after.bursts - before.bursts);
    // Every byte on the receive line needs its ten bits; the client's own
    // bytes go out while their echo comes back, so they add no time.
    r.wireS = std::chrono::duration<double>(k26::sim::LineTime(r.received)).count();
    return r;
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

// Puts the radio's memory back to `start` and starts the radio with an empty
// log; false when the memory does not hold `start` then.
bool SetBack(BenchLink& rig, const Memory& start) {
    rig.session.StopRadio();
    rig.session.radio.Memory() = start;
    rig.session.radio.ClearLog();
    const bool setBack = rig.session.radio.Memory() == start;
    rig.session.StartRadio();
    return setBack;
}

std::size_t Differing(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) n += a[i] != b[i];
    return n;
}

// Empty when the radio's memory after a run is what it must be: a read
// leaves it as it was, a write makes it the image from its first block on.
std::string CheckMemory(bool write, const Memory& start, const Memory& after) {
    if (!write) return after == start ? std::string() : "the read changed the radio's memory";
    if (Differing(after.data(), start.data(), kFirstWritten) != 0)
        return "the write changed the radio's memory below 0x0100";
    const std::size_t off = Differing(after.data() + kFirstWritten, k26::WorkingImage().Bytes.data() + kFirstWritten,
                                      after.size() - kFirstWritten);
    if (off == 0) return {};
    return "the radio's memory after the write differs from the image written in " + std::to_string(off) + " bytes";
}

// One run, the program's or the bare client's.
struct Run {
    Line line;
    std::string fault;
    FrameCheck frames;        // the program's frames against those needed
    std::size_t changed = 0;  // bytes of the radio's memory the run changed
};

// The program's transfer on the radio's memory as it was at `start`.
Run RunProgram(BenchLink& rig, bool write, const Memory& start, const NeededFrames& needed) {
    Run r;
    if (!SetBack(rig, start)) {
        r.fault = "the radio's memory was not set back before the program's transfer";
        return r;
    }
    // Every byte of the image must then come from this read.
    if (!write)
        for (std::size_t a = 0; a < k26::kRadioImageSize; ++a)
            k26::WorkingImage()[a] = static_cast<std::uint8_t>(~start[a]);
    const k26::sim::LineCounts before = rig.session.line.Counts();
    const auto closing = rig.Transfer(write ? k26::kLinkWrite : k26::kLinkRead, kLimitMs);
    const RadioState after = TakeRadio(rig);
    if (closing != (write ? LinkMessage::WriteDone : LinkMessage::ReadDone)) {
        r.fault = "the program's transfer failed";
        return r;
    }
    r.line = LineSince(rig, before, rig.Elapsed());
    r.changed = Differing(after.memory.data(), start.data(), start.size());
    // No frame of the transfer went out before it began.
    const std::int64_t startMs = k26::sim::SteadyMs(rig.session.startedAt);
    r.frames = k26::bench::CheckFrames(needed, after.log, r.line.sent, write, startMs);
    if (!r.frames.fault.empty()) {
        r.fault = "the program's frames: " + r.frames.fault;
        return r;
    }
    r.fault = CheckMemory(write, start, after.memory);
    if (r.fault.empty() && !write) {
        const auto image = k26::WorkingImage().Range(kFirstRead, static_cast<int>(start.size()) - kFirstRead);
        if (!std::equal(image.begin(), image.end(), start.begin() + kFirstRead))
            r.fault = "the program read other data than the radio holds";
    }
    return r;
}

// Empty when the radio got from the bare client just the frames needed, and
// answered each in full.
std::string CheckBareFrames(const NeededFrames& needed, const std::vector<k26::sim::ReceivedFrame>& log) {
    if (log.size() != needed.size()) return "the radio got other frames from the bare client than the transfer needs";
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].bytes != needed[i].bytes)
            return "the radio got other frames from the bare client than the transfer needs";
        if (!log[i].answered || log[i].replyBytes != needed[i].replyBytes)
            return "the radio did not answer the bare client's " + needed[i].name + " in full";
    }
    return {};
}

// Empty when every block the bare run read holds what the radio holds.
std::string CheckBlocks(const std::vector<BareStep>& steps, const BareRun& run, const Memory& memory) {
    const auto reads = std::count_if(steps.begin(), steps.end(),
                                     [](const BareStep& s) { return s.request.front() == k26::kReadRequestLead; });
    const std::vector<k26::bench::BlockRead> blocks = k26::bench::BlocksRead(steps, run);
    if (static_cast<std::ptrdiff_t>(blocks.size()) != reads) return "a block answer of the bare run is not sound";
    for (const k26::bench::BlockRead& block : blocks) {
        const auto from = memory.begin() + block.address;
        if (!std::equal(block.data.begin(), block.data.end(), from))
            return "the bare run read other data than the radio holds";
    }
    return {};
}

// The bare client's exchange of `needed` on the radio's memory as it was at
// `start`.
Run RunBare(BenchLink& rig, bool write, const Memory& start, const NeededFrames& needed) {
    Run r;
    if (!SetBack(rig, start)) {
        r.fault = "the radio's memory was not set back before the bare exchange";
        return r;
    }
    const std::vector<BareStep> steps = k26::bench::StepsOf(needed);
    const k26::sim::LineCounts before = rig.session.line.Counts();
    const BareRun run = k26::bench::RunBareExchange(rig.session.pty.SlavePath(), steps, kBareSilenceMs);
    const RadioState after = TakeRadio(rig);
    if (!run.ok) {
        r.fault = "bare exchange failed: " + run.error;
        return r;
    }
    r.line = LineSince(rig, before, run.elapsed);
    r.line.ownNs = run.ownNs;
    r.changed = Differing(after.memory.data(), start.data(), start.size());
    std::uint64_t sent = 0, received = 0;
    for (const BareStep& step : steps) {
        sent += step.request.size();
        received += step.expected;
    }
    if (r.line.sent != sent || r.line.received != received)
        r.fault = "the bare exchange moved other byte counts than its frames";
    if (r.fault.empty()) r.fault = k26::bench::CheckEchoes(steps, run);
    if (r.fault.empty()) r.fault = CheckBareFrames(needed, after.log);
    if (r.fault.empty()) r.fault = CheckMemory(write, start, after.memory);
    if (r.fault.empty() && !write) r.fault = CheckBlocks(steps, run, after.memory);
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

void ReportRun(const char* name, int round, const char* who, Line r) {
    std::printf("%-6s %d %-12s %8.3f s  %.4f of the wire time (%.3f s)", name, round, who, r.measuredS,
                r.measuredS / r.wireS, r.wireS);
    std::vector<std::int64_t>& t = r.turnsNs;
    if (!t.empty()) {
        const std::int64_t sum = std::accumulate(t.begin(), t.end(), std::int64_t{0});
        std::sort(t.begin(), t.end());
        const std::int64_t median = t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
        std::printf("; %zu turns: mean %.3f ms, median %.3f ms, worst %.3f ms; simulator's last byte late %.3f ms",
                    t.size(), Ms(sum) / static_cast<double>(t.size()), Ms(median), Ms(t.back()), r.lastLateMs);
    }
    if (!r.ownNs.empty())
        std::printf("; own time a frame: mean %.3f us, worst %.3f us", k26::bench::MeanOwnUs(r.ownNs),
                    static_cast<double>(*std::max_element(r.ownNs.begin(), r.ownNs.end())) / 1e3);
    std::printf("\n");
    std::fflush(stdout);
}

// Prints `value` of `values` (`which`, e.g. "median") against `bound` as
// `what`, and whether it is `met`.
void PrintVerdict(const char* name, const char* what, const char* which, double value,
                  const std::vector<double>& values, double bound, bool met) {
    std::printf("%-6s %s: %s %.4f over %zu rounds (%.4f .. %.4f), bound %.3f: %s\n", name, what, which, value,
                values.size(), *std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end()), bound, met ? "met" : "NOT MET");
}

// The rounds of one transfer from the radio's memory `start`; empty when
// every run passed its checks and both medians are within their bounds,
// else what failed.
std::string Rounds(BenchLink& rig, const char* name, bool write, const Memory& start) {
    const NeededFrames needed = k26::bench::FullTransferFrames(write, k26::WorkingImage());
    std::uint64_t sent = 0, received = 0;
    for (const auto& frame : needed) {
        sent += frame.bytes.size();
        received += frame.bytes.size() + frame.replyBytes;
    }
    std::printf("%-6s %zu frames needed: %llu bytes sent, %llu received with echo, %.3f s on the wire\n", name,
                needed.size(), static_cast<unsigned long long>(sent), static_cast<unsigned long long>(received),
                std::chrono::duration<double>(k26::sim::LineTime(received)).count());
    std::vector<double> ratios;
    std::vector<k26::bench::BareFigures> bareRuns;
    for (int round = 1; round <= kRounds; ++round) {
        const bool programFirst = kProgramFirst[static_cast<std::size_t>(round - 1)];
        Run program, bare;
        for (int turn = 0; turn < 2; ++turn) {
            const bool programsTurn = (turn == 0) == programFirst;
            const char* who = programsTurn ? "program" : "bare client";
            Run& run = programsTurn ? program : bare;
            run = programsTurn ? RunProgram(rig, write, start, needed) : RunBare(rig, write, start, needed);
            if (!run.fault.empty()) {
                std::printf("%-6s %d %-12s %s; load average %s\n", name, round, who, run.fault.c_str(), Load().c_str());
                return std::string(name) + " round " + std::to_string(round) + ": " + run.fault;
            }
            ReportRun(name, round, who, run.line);
        }
        const double ratio = program.line.measuredS / bare.line.measuredS;
        ratios.push_back(ratio);
        bareRuns.push_back({k26::bench::MeanOwnUs(bare.line.ownNs), bare.line.measuredS / bare.line.wireS});
        const FrameCheck& frames = program.frames;
        std::printf("%-6s %d program against bare client %.4f, %s first; the program's frames as needed", name, round,
                    ratio, programFirst ? "program" : "bare client");
        if (frames.sentAgain || frames.askedAgain || frames.readBack)
            std::printf(" (%zu sent again after the reply time-out, %zu as the radio asked, %zu blocks read back)",
                        frames.sentAgain, frames.askedAgain, frames.readBack);
        std::printf("; %zu bytes of the radio's memory changed by each; load average %s\n", program.changed,
                    Load().c_str());
        std::fflush(stdout);
    }
    std::string fault;
    const k26::bench::BareVerdict bareVerdict = k26::bench::JudgeBareClient(bareRuns);
    std::vector<double> own, onWire;
    for (const k26::bench::BareFigures& run : bareRuns) {
        own.push_back(run.ownUs);
        onWire.push_back(run.onWire);
    }
    PrintVerdict(name, "bare client's own time a frame (us)", "median", bareVerdict.ownUs, own,
                 k26::bench::kBareOwnBoundUs, bareVerdict.ownMet);
    PrintVerdict(name, "bare client against the wire time", "best run", bareVerdict.bestOnWire, onWire,
                 k26::bench::kBareWireBound, bareVerdict.wireMet);
    if (!bareVerdict.fault.empty()) fault = std::string(name) + ": " + bareVerdict.fault;
    const double median = k26::bench::Median(ratios);
    const bool medianMet = median <= kBound;
    PrintVerdict(name, "program against bare client", "median", median, ratios, kBound, medianMet);
    if (!medianMet)
        fault += (fault.empty() ? std::string(name) + ": " : std::string("; ")) + "the median above the bound";
    std::fflush(stdout);
    return fault;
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
    Memory start{};
    for (std::size_t a = 0; a < start.size(); ++a) start[a] = static_cast<std::uint8_t>(a * 7 + (a >> 8) * 3 + 5);
    rig.session.radio.Memory() = start;
    rig.session.radio.SetPassword("");
    start = rig.session.radio.Memory();
    rig.session.StartRadio();
    std::printf("Full transfers at 9600 baud 8N1 (%.4f ms a byte) on %s, %d rounds each, the program and the bare\n"
                "client in turn (program, bare, bare, program, bare, program, program, bare); load average %s\n"
                "(a turn: from a reply's last byte on the line to the next request's first byte at the radio,\n"
                "both wake-ups included)\n",
                std::chrono::duration<double, std::milli>(k26::sim::LineTime(1)).count(), rig.session.pty.SlavePath().c_str(),
                kRounds, Load().c_str());
    std::fflush(stdout);
    const std::string read = Rounds(rig, "read", false, start);
    // The reads filled the image with what the radio holds: the write sends
    // other bytes.
    for (std::size_t a = 0; a < k26::kRadioImageSize; ++a) k26::WorkingImage()[a] = static_cast<std::uint8_t>(a * 13 + (a >> 8) + 1);
    const std::string write = Rounds(rig, "write", true, start);
    if (read.empty() && write.empty()) {
        std::printf("passed: every check, the bare client's own time a frame at or below %.0f us and its best\n"
                    "run at or below %.3f of the wire time, the median program against bare client at or below %.3f\n",
                    k26::bench::kBareOwnBoundUs, k26::bench::kBareWireBound, kBound);
        return 0;
    }
    std::printf("FAILED: %s%s%s\n", read.c_str(), !read.empty() && !write.empty() ? "; " : "", write.c_str());
    return 1;
}
