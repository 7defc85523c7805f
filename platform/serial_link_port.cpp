/*
 * Connects a SerialComm to the link engine: opening, closing, clearing and writing go to the comm,
 * received bytes go to the engine's receive handler, and errors that end a transfer go to its
 * error handler. CallScope counts the calls in progress, so errors the comm reports during those
 * calls reach the caller through their return values instead. Forwarding starts only with
 * ConnectEngine, and only one engine is connected at a time.
 */
#include "platform/serial_link_port.h"

#include <QByteArray>
#include <QObject>

#include "link/link_engine.h"

namespace k26 {

// While one lives, OnPortError forwards nothing.
class SerialLinkPort::CallScope {
public:
    explicit CallScope(SerialLinkPort& port) : port_(port) { ++port_.callDepth_; }
    ~CallScope() { --port_.callDepth_; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    SerialLinkPort& port_;
};

SerialLinkPort::SerialLinkPort(SerialComm& comm) : comm_(comm) {}

SerialLinkPort::~SerialLinkPort() { DisconnectEngine(); }

void SerialLinkPort::ConnectEngine(LinkEngine& engine) {
    // Drops earlier connections first, so events are never delivered twice.
    DisconnectEngine();
    engine_ = &engine;
    // With comm_ as the context object, Qt removes the connection if comm_ is destroyed first.
    receive_ = QObject::connect(&comm_, &SerialComm::OnComm, &comm_, [this] {
        if (!engine_) return;
        // Takes the whole buffer, since Open set InputLen to 0.
        const QByteArray received = comm_.Input();
        engine_->MSComm1_OnComm(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(received.constData()), static_cast<std::size_t>(received.size())));
    });
    errors_ = QObject::connect(&comm_, &SerialComm::PortError, &comm_,
                               [this](SerialComm::Error error, const QString&) { OnPortError(error); });
}

void SerialLinkPort::DisconnectEngine() {
    QObject::disconnect(receive_);
    QObject::disconnect(errors_);
    engine_ = nullptr;
}

bool SerialLinkPort::EndsTransfer(SerialComm::Error error, bool portStillOpen) {
    switch (error) {
        case SerialComm::Error::DeviceGone:
        case SerialComm::Error::ReadFailed:
        case SerialComm::Error::WriteFailed:
        case SerialComm::Error::NotOpen:
            return true;
        case SerialComm::Error::Other:
            // Unknown to us: it matters only when it took the port down.
            return !portStillOpen;
        case SerialComm::Error::OpenFailed:
        case SerialComm::Error::InputOverflow:
            // An open reports through its result; surplus input is garbage
            // that the reply tests and the time-out deal with.
            return false;
    }
    return false;
}

void SerialLinkPort::OnPortError(SerialComm::Error error) {
    if (!engine_ || callDepth_ > 0) return;
    if (EndsTransfer(error, comm_.PortOpen())) engine_->MSComm1_OnPortError();
}

bool SerialLinkPort::Open(const std::string& device, const PortSettings& settings) {
    // Settings that differ from a default PortSettings in parity, data or stop bits, or from 9600
    // baud, are refused without touching the port.
    const PortSettings line;
    if (settings.BaudRate != SerialComm::kBaudRate || settings.Parity != line.Parity ||
        settings.DataBits != line.DataBits || settings.StopBits != line.StopBits)
        return false;
    CallScope call(*this);
    comm_.SetDevicePath(device);
    // Only RTS/CTS or no handshake can be chosen here.
    comm_.SetHandshaking(settings.RtsCtsHandshake ? SerialComm::Handshaking::RtsCts : SerialComm::Handshaking::None);
    comm_.SetInputLen(0);  // every Input takes the whole buffer
    return comm_.SetPortOpen(true);
}

void SerialLinkPort::Close() {
    CallScope call(*this);
    comm_.SetPortOpen(false);
}

bool SerialLinkPort::IsOpen() const { return comm_.PortOpen(); }

void SerialLinkPort::SetReceiveThreshold(int bytes) { comm_.SetRThreshold(bytes); }

bool SerialLinkPort::ClearBuffers() {
    CallScope call(*this);
    // A closed port returns false without clearing; the final check tells whether clearing left it
    // open.
    if (!comm_.PortOpen()) return false;
    comm_.ClearOutBuffer();
    comm_.ClearInBuffer();
    return comm_.PortOpen();
}

void SerialLinkPort::ClearInput() {
    CallScope call(*this);
    comm_.ClearInBuffer();
}

bool SerialLinkPort::Write(std::span<const std::uint8_t> bytes) {
    CallScope call(*this);
    // The span's bytes are copied into a QByteArray for Output.
    return comm_.Output(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}

}  // namespace k26
