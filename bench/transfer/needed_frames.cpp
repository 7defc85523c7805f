#include "bench/transfer/needed_frames.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>

#include "link/frames.h"
#include "link/link_port.h"

namespace k26::bench {

namespace {

constexpr int kBlockLength = 16;
constexpr int kFirstReadBlock = 0x0010;
constexpr int kFirstWriteBlock = 0x0100;
// 'W' hi lo L, the data, checksum, 0x06.
constexpr std::size_t kBlockReplyBytes = 4 + kBlockLength + 2;
constexpr std::size_t kProgramAckBytes = 3;
constexpr std::size_t kAckBytes = 1;

std::string BlockName(char lead, int address) {
    char text[16];
    std::snprintf(text, sizeof text, "%c %04X", lead, address);
    return text;
}

NeededFrame ReadFrame(int address) {
    return {ReadRequestFrame(address, kBlockLength), kBlockReplyBytes, BlockName('R', address)};
}

enum class Again { AskedFor, AfterTimeOut, TooSoon, AfterWholeAnswer };

// The radio's whole answer to a frame of `kind`, without the echo.
std::size_t ReplyBytes(sim::FrameKind kind) {
    switch (kind) {
        case sim::FrameKind::Program: return kProgramAckBytes;
        case sim::FrameKind::Identify: return kIdentReplyLength;
        case sim::FrameKind::Read: return kBlockReplyBytes;
        case sim::FrameKind::Write:
        case sim::FrameKind::End: return kAckBytes;
    }
    return 0;
}

// The frame's answer reached the program whole behind its echo: its size,
// with nothing else on the line between. Bytes of the echo that went out
// before the frame was complete are no others in between.
bool AnsweredWhole(const sim::ReceivedFrame& frame) {
    const std::size_t replyBytes = ReplyBytes(frame.kind);
    return frame.answered && frame.replyBytes == replyBytes && frame.answerEndMs != sim::kNotYet &&
           frame.bytesToAnswerEnd <= frame.bytes.size() + replyBytes;
}

bool IsCopy(const std::vector<sim::ReceivedFrame>& log, std::size_t i) {
    return i > 0 && log[i].bytes == log[i - 1].bytes;
}

// Per frame of a log: the earliest moment the program could have sent it,
// and for a copy of the frame before it why it came.
struct Sent {
    std::int64_t earliestMs = 0;
    std::optional<Again> again;
};

// Why `copy` came behind `before`, a copy of the same frame that the
// program sent `earliestMs` at the soonest.
Again WhyAgain(const sim::ReceivedFrame& before, const sim::ReceivedFrame& copy, std::int64_t earliestMs) {
    const bool whole = AnsweredWhole(before);
    if (before.askedAgain && whole && before.answerLastByteMs != sim::kNotYet && copy.atMs >= before.answerLastByteMs)
        return Again::AskedFor;
    // The program had the whole answer in its time and still sent the copy.
    if (whole && before.answerEndMs - before.atMs <= kReplyTimeoutMs && copy.atMs >= before.answerEndMs)
        return Again::AfterWholeAnswer;
    if (copy.atMs - earliestMs < kReplyTimeoutMs) return Again::TooSoon;
    return Again::AfterTimeOut;
}

// The soonest the program can have had a whole answer to the frame whose
// copies are log[first..last]: the answer whose last byte began to go out
// first among those that came behind the last copy's echo (the program
// empties its buffers as it sends). None when no answer came.
std::optional<std::int64_t> FirstAnswer(const std::vector<sim::ReceivedFrame>& log, std::size_t first,
                                        std::size_t last) {
    std::optional<std::int64_t> soonest;
    for (std::size_t j = first; j <= last; ++j) {
        const std::int64_t at = log[j].answerLastByteMs;
        if (at == sim::kNotYet || at < log[last].atMs) continue;
        if (!soonest || at < *soonest) soonest = at;
    }
    return soonest;
}

std::vector<Sent> Judge(const std::vector<sim::ReceivedFrame>& log, std::int64_t startMs) {
    std::vector<Sent> sent(log.size());
    std::size_t first = 0;  // the first copy of the frame before
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (i == 0) {
            sent[i].earliestMs = startMs;
        } else if (IsCopy(log, i)) {
            const std::int64_t before = sent[i - 1].earliestMs;
            sent[i].again = WhyAgain(log[i - 1], log[i], before);
            sent[i].earliestMs = *sent[i].again == Again::AskedFor ? std::max(before, log[i - 1].answerLastByteMs)
                                                                    : before + kReplyTimeoutMs;
        } else {
            const std::int64_t before = sent[i - 1].earliestMs;
            sent[i].earliestMs = std::max(before, FirstAnswer(log, first, i - 1).value_or(before));
            first = i;
        }
    }
    return sent;
}

// The first write block of the log that came again after a time-out.
std::optional<int> FirstWriteTimedOut(const std::vector<sim::ReceivedFrame>& log, const std::vector<Sent>& sent) {
    for (std::size_t i = 1; i < log.size(); ++i)
        if (log[i].kind == sim::FrameKind::Write && sent[i].again == Again::AfterTimeOut) return log[i].address;
    return std::nullopt;
}

std::string NeedlessCopy(const sim::ReceivedFrame& before, const sim::ReceivedFrame& copy, Again why,
                         std::int64_t earliestMs) {
    const std::string name = sim::FrameName(copy);
    if (why == Again::AfterWholeAnswer)
        return name + " sent again " + std::to_string(copy.atMs - before.answerEndMs) +
               " ms after the whole answer to the one before, which took " +
               std::to_string(before.answerEndMs - before.atMs) + " ms: a frame the transfer does not need";
    return name + " sent again " + std::to_string(copy.atMs - before.atMs) + " ms after the one before and " +
           std::to_string(copy.atMs - earliestMs) +
           " ms after the program could first have sent that one, sooner than its reply time-out of " +
           std::to_string(kReplyTimeoutMs) + " ms: a frame the transfer does not need";
}

}  // namespace

NeededFrames FullTransferFrames(bool write, const RadioImage& image) {
    NeededFrames frames{{ProgramFrame(), kProgramAckBytes, "PROGRAM"},
                        {IdentifyFrame(), kIdentReplyLength, "02"},
                        ReadFrame(kPasswordBlockAddress)};
    for (int a = write ? kFirstWriteBlock : kFirstReadBlock; a <= kLastBlockAddress; a += kBlockLength)
        frames.push_back(write ? NeededFrame{WriteBlockFrame(image, a, kBlockLength), kAckBytes, BlockName('W', a)}
                               : ReadFrame(a));
    frames.push_back({EndFrame(), kAckBytes, "END"});
    return frames;
}

FrameCheck CheckFrames(const NeededFrames& needed, const std::vector<sim::ReceivedFrame>& log, std::uint64_t bytesIn,
                       bool write, std::int64_t startMs) {
    FrameCheck check;
    const std::vector<Sent> sent = Judge(log, startMs);
    NeededFrames due = needed;
    if (const auto doubt = write ? FirstWriteTimedOut(log, sent) : std::nullopt; doubt && !due.empty()) {
        NeededFrames readBack;
        for (int a = std::max(kFirstWriteBlock, *doubt - kBlockLength); a <= kLastBlockAddress; a += kBlockLength)
            readBack.push_back(ReadFrame(a));
        check.readBack = readBack.size();
        due.insert(due.end() - 1, readBack.begin(), readBack.end());
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const sim::ReceivedFrame& frame = log[i];
        const std::string name = sim::FrameName(frame);
        if (next > 0 && IsCopy(log, i)) {
            const Again why = *sent[i].again;
            switch (why) {
                case Again::AskedFor: ++check.askedAgain; continue;
                case Again::AfterTimeOut: ++check.sentAgain; continue;
                case Again::TooSoon:
                case Again::AfterWholeAnswer: break;
            }
            check.fault = NeedlessCopy(log[i - 1], frame, why, sent[i - 1].earliestMs);
            return check;
        }
        if (i > 0 && log[i - 1].askedAgain) {
            check.fault = name + " sent where the radio had asked for " + sim::FrameName(log[i - 1]) + " again";
            return check;
        }
        if (next == due.size()) {
            check.fault = name + " sent after END: a frame the transfer does not need";
            return check;
        }
        if (frame.bytes != due[next].bytes) {
            check.fault = name == due[next].name ? name + " sent with other bytes than the transfer needs"
                                                 : name + " sent where " + due[next].name + " was due";
            return check;
        }
        ++next;
    }
    if (next < due.size()) {
        check.fault = "the transfer ended without " + due[next].name;
        return check;
    }
    const std::uint64_t framed = std::accumulate(log.begin(), log.end(), std::uint64_t{0},
                                                 [](std::uint64_t n, const auto& f) { return n + f.bytes.size(); });
    if (bytesIn > framed)
        check.fault = bytesIn - framed == 1 ? std::string("a byte sent belongs to no frame")
                                            : std::to_string(bytesIn - framed) + " bytes sent belong to no frame";
    else if (bytesIn < framed)
        check.fault = "fewer bytes came in than the frames hold";
    return check;
}

}  // namespace k26::bench
