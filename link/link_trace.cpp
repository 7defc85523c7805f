// The trace lines of the link and the mask that keeps the programming
// password out of them (see link_trace.h).
#include "link/link_trace.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "link/link_state.h"

namespace k26 {
namespace {

// Which bytes of a received array the trace shows as "**".
std::vector<bool> PasswordMask(ByteView b, ByteView sent, bool passwordBlockAsked) {
    std::vector<bool> mask(b.size(), false);
    if (passwordBlockAsked) {
        // Only the frame just sent, from the first byte on, is the cable's
        // echo: the program's own bytes, shown in the TX line. A prefix that
        // breaks off part-way is no echo (a late reply byte can equal the
        // frame's lead byte), unless the delivery ends there.
        const auto match = std::mismatch(b.begin(), b.end(), sent.begin(), sent.end());
        const bool echo = match.second == sent.end() || match.first == b.end();
        std::fill(mask.begin() + (echo ? match.first - b.begin() : 0), mask.end(), true);
    }
    for (std::size_t i = 0; i + 3 < b.size(); ++i) {
        if (b[i] != kBlockLead || b[i + 1] != 0x00 || b[i + 2] != kPasswordBlockAddress) continue;
        const std::size_t end = std::min(b.size(), i + 4 + static_cast<std::size_t>(b[i + 3]) + 1);
        std::fill(mask.begin() + static_cast<std::ptrdiff_t>(i + 4), mask.begin() + static_cast<std::ptrdiff_t>(end), true);
    }
    return mask;
}

std::string Hex(ByteView bytes, const std::vector<bool>& mask) {
    std::string line;
    line.reserve(bytes.size() * 3);
    char buf[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i < mask.size() && mask[i]) {
            line += " **";
        } else {
            std::snprintf(buf, sizeof buf, " %02X", bytes[i]);
            line += buf;
        }
    }
    return line;
}

bool IsPasswordBlockRequest(ByteView frame) {
    return frame.size() == 4 && frame[0] == kReadRequestLead && frame[1] * 256 + frame[2] == kPasswordBlockAddress;
}

}  // namespace

void FrameTracer::NoteSent(ByteView frame) {
    if (IsPasswordBlockRequest(frame)) Link().PasswordBlockAsked = true;
}

void FrameTracer::NoteBlockReplyTaken(int address) {
    if (address != kPasswordBlockAddress) Link().PasswordBlockAsked = false;
}

void FrameTracer::TraceSent(ByteView frame) {
    if (trace_) trace_->Line("TX" + Hex(frame, {}));
}

void FrameTracer::TraceReceived(ByteView received, ByteView sentFrame) {
    if (!trace_) return;
    trace_->Line("RX" + Hex(received, PasswordMask(received, sentFrame, Link().PasswordBlockAsked)));
}

}  // namespace k26
