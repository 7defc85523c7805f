#pragma once
// What the protocol engine needs of the serial port and of the reply timer.
// The serial layer implements them over the real port; tests fake them.
#include <cstdint>
#include <span>
#include <string>

namespace k26 {

// 9600 baud, no parity, 8 data bits, 1 stop bit, RTS/CTS handshake.
struct PortSettings {
    int BaudRate = 9600;
    char Parity = 'N';
    int DataBits = 8;
    int StopBits = 1;
    bool RtsCtsHandshake = true;
};

class LinkPort {
public:
    virtual ~LinkPort() = default;

    // Opens `device` with `settings`; false when it cannot be opened.
    virtual bool Open(const std::string& device, const PortSettings& settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // The port hands its whole receive buffer to LinkEngine::MSComm1_OnComm
    // once the buffer holds at least `bytes` bytes. Never from inside a call
    // of the engine: only from the event loop.
    virtual void SetReceiveThreshold(int bytes) = 0;
    // Empties both buffers; false when the port does not work.
    virtual bool ClearBuffers() = 0;
    // Empties the receive buffer.
    virtual void ClearInput() = 0;
    // Queues `bytes` for sending; false when the port does not work.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
};

// The one-shot reply timer. When it runs out it calls
// LinkEngine::WaitTimer_Timer from the event loop. (Named apart from the
// platform layer's timer control, which implements it.)
class LinkReplyTimer {
public:
    virtual ~LinkReplyTimer() = default;
    // (Re)starts the timer for `milliseconds`.
    virtual void Arm(int milliseconds) = 0;
    virtual void Stop() = 0;
};

inline constexpr int kReplyTimeoutMs = 300;

}  // namespace k26
