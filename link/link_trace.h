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

#include "link/frames.h"

namespace k26 {

// Where the lines go.
class LinkTrace {
public:
    virtual ~LinkTrace() = default;
    virtual void Line(std::string_view line) = 0;
};

// What the protocol engine tells the trace. The span in which every received
// byte is masked is kept in Link().PasswordBlockAsked, so that it outlasts a
// transfer. Without a LinkTrace the span is still kept and nothing is traced.
class FrameTracer {
public:
    explicit FrameTracer(LinkTrace* trace) : trace_(trace) {}

    // A frame goes out: the request of the password block opens the span.
    void NoteSent(ByteView frame);
    // The reply of the block at `address` was taken: one of another block
    // ends the span.
    void NoteBlockReplyTaken(int address);
    // The lines of a frame sent and of the bytes received (behind the echo
    // of `sentFrame`, the frame last sent).
    void TraceSent(ByteView frame);
    void TraceReceived(ByteView received, ByteView sentFrame);

private:
    LinkTrace* trace_;
};

}  // namespace k26
