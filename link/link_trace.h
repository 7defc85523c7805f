#pragma once
// An optional trace of the frames the link sends and receives, one line per
// frame in hex. The trace never shows the radio's programming password. The
// bytes are masked ("**") by what they may be, not by where they stand:
// - from the request of the block that holds the password until a reply of
//   another block has been taken (in a write: a read-back reply, as write
//   acknowledgements carry no address; a new transfer does not end it),
//   every received byte but the echo of the frame just sent (a late or split
//   reply of that block can land in front of or behind any later frame, even
//   a damaged one that no test would recognise);
// - at any time, the data bytes and the checksum (which would give their sum
//   away) of anything that reads as a reply of that block.
// Only the trace is masked: the engine sees every byte as it came.
#include <string_view>

namespace k26 {

class LinkTrace {
public:
    virtual ~LinkTrace() = default;
    virtual void Line(std::string_view line) = 0;
};

}  // namespace k26
