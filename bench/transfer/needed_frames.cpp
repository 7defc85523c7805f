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

enum class Again { AskedFor, AfterTimeOut, Needless };

// Why `copy` came behind `before`, a copy of the same frame whose whole
// answer has `replyBytes`.
Again WhyAgain(const sim::ReceivedFrame& before, const sim::ReceivedFrame& copy, std::size_t replyBytes) {
    if (before.askedAgain) return Again::AskedFor;
    // Bytes of the echo that went out before the frame was complete are no
    // others in between.
    const bool whole = before.answered && before.replyBytes == replyBytes && before.answerEndMs != sim::kNotYet &&
                       before.bytesToAnswerEnd <= before.bytes.size() + replyBytes;
    if (!whole || before.answerEndMs - before.atMs > kReplyTimeoutMs) return Again::AfterTimeOut;
    // The program had not had the answer when it sent the copy.
    if (copy.atMs < before.answerEndMs) return Again::AfterTimeOut;
    return Again::Needless;
}

bool IsCopy(const std::vector<sim::ReceivedFrame>& log, std::size_t i) {
    return i > 0 && log[i].bytes == log[i - 1].bytes;
}

// The first write block of the log that came again after a time-out.
std::optional<int> FirstWriteTimedOut(const std::vector<sim::ReceivedFrame>& log) {
    for (std::size_t i = 1; i < log.size(); ++i)
        if (log[i].kind == sim::FrameKind::Write && IsCopy(log, i) &&
            WhyAgain(log[i - 1], log[i], kAckBytes) == Again::AfterTimeOut)
            return log[i].address;
    return std::nullopt;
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
                       bool write) {
    FrameCheck check;
    NeededFrames due = needed;
    if (const auto doubt = write ? FirstWriteTimedOut(log) : std::nullopt; doubt && !due.empty()) {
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
            const sim::ReceivedFrame& before = log[i - 1];
            switch (WhyAgain(before, frame, due[next - 1].replyBytes)) {
                case Again::AskedFor: ++check.askedAgain; continue;
                case Again::AfterTimeOut: ++check.sentAgain; continue;
                case Again::Needless: break;
            }
            check.fault = name + " sent again " + std::to_string(frame.atMs - before.answerEndMs) +
                          " ms after the whole answer to the one before, which took " +
                          std::to_string(before.answerEndMs - before.atMs) +
                          " ms: a frame the transfer does not need";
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
