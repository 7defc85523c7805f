#pragma once
// An optional trace of the frames the link sends and receives, one line per
// frame in hex. The trace never shows the radio's programming password: in
// the reply to a request for the block that holds it, the data bytes of the
// password and the checksum (which would give their sum away) read "**".
#include <string_view>

namespace k26 {

class LinkTrace {
public:
    virtual ~LinkTrace() = default;
    virtual void Line(std::string_view line) = 0;
};

}  // namespace k26
