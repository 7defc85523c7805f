#include "bench/transfer/needed_frames.h"

#include <algorithm>
#include <cstdio>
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
// The radio notes a frame when its thread wakes, which a busy machine can
// delay for the copy before: the gap it sees may fall short of the program's
// time-out by that much.
constexpr std::int64_t kRadioWakeSlackMs = 100;

std::string BlockName(char lead, int address) {
    char text[16];
    std::snprintf(text, sizeof text, "%c %04X", lead, address);
    return text;
}

NeededFrame ReadFrame(int address) {
    return {ReadRequestFrame(address, kBlockLength), kBlockReplyBytes, BlockName('R', address)};
}

// The first write block of the log that came again at once behind itself.
std::optional<int> FirstWriteSentAgain(const std::vector<sim::ReceivedFrame>& log) {
    for (std::size_t i = 1; i < log.size(); ++i)
        if (log[i].kind == sim::FrameKind::Write && log[i].bytes == log[i - 1].bytes) return log[i].address;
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

FrameCheck CheckFrames(const NeededFrames& needed, const std::vector<sim::ReceivedFrame>& log, bool write) {
    FrameCheck check;
    NeededFrames due = needed;
    if (const auto doubt = write ? FirstWriteSentAgain(log) : std::nullopt; doubt && !due.empty()) {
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
        if (i > 0 && next > 0 && frame.bytes == log[i - 1].bytes) {
            const sim::ReceivedFrame& before = log[i - 1];
            const std::int64_t gap = frame.atMs - before.atMs;
            const bool answeredInFull = before.answered && before.replyBytes == due[next - 1].replyBytes;
            if (answeredInFull && gap < kReplyTimeoutMs - kRadioWakeSlackMs) {
                check.fault = name + " sent again " + std::to_string(gap) + " ms after the one before, which had "
                              "its whole answer: a frame the transfer does not need";
                return check;
            }
            ++check.sentAgain;
            continue;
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
    if (next < due.size()) check.fault = "the transfer ended without " + due[next].name;
    return check;
}

}  // namespace k26::bench
