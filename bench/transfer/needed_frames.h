#pragma once
// The frames a full read or write needs, in their order, and the check that
// the radio's log of a transfer holds those and nothing more. The bare
// client sends just these frames, so a frame the program sends beyond them
// would cost the program time that the comparison with the bare client
// cannot show: the check shows it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/radio_image.h"
#include "sim/sim_radio.h"

namespace k26::bench {

using Bytes = std::vector<std::uint8_t>;

struct NeededFrame {
    Bytes bytes;
    std::size_t replyBytes = 0;  // the radio's answer, without the echo
    std::string name;            // as the radio's log names it
};
using NeededFrames = std::vector<NeededFrame>;

// One PROGRAM, the identification request, the password block, every block
// once (a read 0x0010 to 0x3FF0; a write 0x0100 to 0x3FF0, its data from
// `image`), END.
NeededFrames FullTransferFrames(bool write, const RadioImage& image);

struct FrameCheck {
    std::string fault;           // empty when the log holds what was needed
    std::size_t sentAgain = 0;   // frames sent again after the program's reply time-out
    std::size_t askedAgain = 0;  // frames sent again as the radio asked (0x0A)
    std::size_t readBack = 0;    // blocks a write read back after a time-out
};

// Whether the radio's `log` of a transfer that the program began at
// `startMs` (on the radio's clock) is `needed`, each frame once, and the
// `bytesIn` the radio got from the program are those frames' bytes and no
// more. The program sends a frame once the answer to the one before reached
// it, and again only after its reply time-out or as the radio asks, so a
// frame may come again at once behind itself only
// - when the radio asked for it again: the copy before had a whole answer
//   0x0A, and the copy came in once that answer's last byte had begun to go
//   out, or
// - after the program's reply time-out: the copy came in at least the
//   time-out after the earliest moment the program could have sent the one
//   before (for the first copy of a frame, once the answer to the frame
//   before it had begun to go out, or the transfer began; for a copy sent
//   again after a time-out, the time-out after the one before that), and
//   the copy before had no whole answer within the time-out (none, one of
//   another size, other bytes on the line between that copy's arrival and
//   its answer's end, or the answer's last byte out more than the time-out
//   after the copy arrived) or the copy arrived before that answer was all
//   out.
// Behind a 0x0A only the frame asked for may come. A write whose block came
// again after a time-out may then read back, before END, each block once
// from the one before that block to the last, as the program checks a
// write whose acknowledgements are in doubt.
FrameCheck CheckFrames(const NeededFrames& needed, const std::vector<sim::ReceivedFrame>& log, std::uint64_t bytesIn,
                       bool write, std::int64_t startMs);

}  // namespace k26::bench
