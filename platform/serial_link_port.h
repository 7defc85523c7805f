// The protocol engine's port on the serial control. The main window owns the
// SerialComm; this adapter gives the engine its LinkPort over it and, once
// the engine exists, hands the control's events to the engine:
//
//   SerialComm MSComm1;
//   SerialLinkPort linkPort{MSComm1};
//   ... LinkEngine engine{linkPort, linkTimer, windows, ...};
//   linkPort.ConnectEngine(engine);
//
// Receive event: the whole buffer goes to LinkEngine::MSComm1_OnComm.
// Port errors: a device that went away or failed to read or write, reported
// from the event loop, goes to LinkEngine::MSComm1_OnPortError. An error that
// the control reports while the engine is inside one of its own calls to the
// port (an open, clear or write that fails) is not passed on: that call's
// result already tells the engine, which reports the failure once.
#pragma once

#include <QMetaObject>

#include <cstdint>
#include <span>
#include <string>

#include "link/link_port.h"
#include "platform/serial_comm.h"

namespace k26 {

class LinkEngine;

class SerialLinkPort final : public LinkPort {
public:
    explicit SerialLinkPort(SerialComm& comm);
    ~SerialLinkPort() override;
    SerialLinkPort(const SerialLinkPort&) = delete;
    SerialLinkPort& operator=(const SerialLinkPort&) = delete;

    // Connects the control's receive event and error reports to `engine`
    // (again: replaces the earlier connection).
    void ConnectEngine(LinkEngine& engine);
    void DisconnectEngine();

    // Opens `device` at 9600 baud 8N1, the only line the serial control
    // offers: other settings are refused (false) rather than opened wrongly.
    bool Open(const std::string& device, const PortSettings& settings) override;
    void Close() override;
    bool IsOpen() const override;
    void SetReceiveThreshold(int bytes) override;
    bool ClearBuffers() override;
    void ClearInput() override;
    bool Write(std::span<const std::uint8_t> bytes) override;

    // Whether an error of this kind means the port no longer works.
    static bool EndsTransfer(SerialComm::Error error, bool portStillOpen);

private:
    // Marks a call of the engine into the control.
    class CallScope;

    void OnPortError(SerialComm::Error error);

    SerialComm& comm_;
    LinkEngine* engine_ = nullptr;
    int callDepth_ = 0;
    QMetaObject::Connection receive_;
    QMetaObject::Connection errors_;
};

}  // namespace k26
