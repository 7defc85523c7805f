#include "platform/serial_comm.h"

#include "platform/serial_low_latency.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QPointer>
#include <QSerialPort>

#include <algorithm>

#include <poll.h>
#include <sys/ioctl.h>

namespace k26 {

namespace {

// The radio's cable handshakes with RTS/CTS. With hardware flow control the
// driver itself raises RTS while the port is open and holds output while CTS
// is low; opening a Linux serial device raises DTR and RTS, so no line is set
// by hand (devices without modem lines, like pseudo-terminals, would refuse).
QSerialPort::FlowControl ToFlowControl(SerialComm::Handshaking mode) {
    switch (mode) {
    case SerialComm::Handshaking::None:
        return QSerialPort::NoFlowControl;
    case SerialComm::Handshaking::XonXoff:
        return QSerialPort::SoftwareControl;
    case SerialComm::Handshaking::RtsCts:
    case SerialComm::Handshaking::RtsCtsXonXoff:
        return QSerialPort::HardwareControl;
    }
    return QSerialPort::HardwareControl;
}

}  // namespace

SerialComm::SerialComm(QObject* parent) : QObject(parent), port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::readyRead, this, &SerialComm::OnReadyRead);
    connect(port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError code) { OnDriverError(static_cast<int>(code)); });
}

SerialComm::~SerialComm() {
    quiet_ = true;
    GiveBackLowLatency();
    if (port_->isOpen()) port_->close();
    if (inReadyRead_ > 0) {
        // Destroyed by a receive handler: the serial port is still inside
        // its read notification, which goes on after the handler returns.
        port_->disconnect(this);
        port_->setParent(nullptr);
        port_->deleteLater();
    }
}

void SerialComm::GiveBackLowLatency() {
    if (lowLatencySet_ && port_->isOpen()) ReleaseLowLatency(static_cast<int>(port_->handle()));
    lowLatencySet_ = false;
}

void SerialComm::SetDevicePath(const QString& path) { path_ = path; }

void SerialComm::SetDevicePath(const std::string& path) {
    path_ = QFile::decodeName(QByteArray::fromStdString(path));
}

bool SerialComm::PortOpen() const { return port_->isOpen() && !failed_; }

bool SerialComm::SetPortOpen(bool open) {
    if (!open) {
        ClosePort();
        return true;
    }
    if (PortOpen()) return true;
    ClosePort();  // a port that failed and is still waiting to be closed
    if (path_.trimmed().isEmpty()) {
        Report(Error::OpenFailed, tr("No serial port is configured."));
        return false;
    }
    // A bare name is a device in /dev, as QSerialPort takes it.
    location_ = path_.startsWith(u'/') || path_.startsWith(u'.') ? path_ : QStringLiteral("/dev/") + path_;
    port_->setPortName(location_);
    port_->setBaudRate(kBaudRate);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(ToFlowControl(handshaking_));
    quiet_ = true;
    const bool ok = port_->open(QIODevice::ReadWrite);
    quiet_ = false;
    if (!ok) {
        Report(Error::OpenFailed, Describe(port_->errorString()));
        port_->clearError();
        return false;
    }
    failed_ = false;
    // Replies are not held back by the driver where it can help it; a
    // device without the request is used as it is, without a word.
    lowLatencySet_ = RequestLowLatency(static_cast<int>(port_->handle())) == LowLatency::Set;
    // Whatever the line delivered before this open belongs to no exchange.
    port_->clear(QSerialPort::AllDirections);
    in_.clear();
    newInput_ = false;
    overflowReported_ = false;
    return true;
}

void SerialComm::ClosePort() {
    quiet_ = true;
    GiveBackLowLatency();
    if (port_->isOpen()) port_->close();
    port_->clearError();
    quiet_ = false;
    failed_ = false;
    in_.clear();
    newInput_ = false;
    overflowReported_ = false;
}

void SerialComm::SetRThreshold(int bytes) {
    rThreshold_ = bytes < 0 ? 0 : bytes;
    // Lowering the threshold below what is already waiting raises the event.
    if (rThreshold_ > 0 && newInput_) ScheduleDelivery();
}

void SerialComm::SetInBufferSize(int bytes) { inBufferSize_ = std::max(1, bytes); }

int SerialComm::InBufferCount() {
    PullFromPort();
    return static_cast<int>(in_.size());
}

int SerialComm::OutBufferCount() const {
    return port_->isOpen() ? static_cast<int>(port_->bytesToWrite()) : 0;
}

void SerialComm::ClearInBuffer() {
    in_.clear();
    newInput_ = false;
    overflowReported_ = false;
    // Drops what the driver holds too, so no stray byte of an earlier
    // exchange is seen in front of the next reply.
    if (PortOpen()) port_->clear(QSerialPort::Input);
}

void SerialComm::ClearOutBuffer() {
    if (!PortOpen()) return;
    // Nothing waits to be sent, here or in the driver: nothing to drop. (The
    // driver's flush of an empty queue is a system call that can cost more
    // than the rest of a reply's handling.)
    int queued = 0;
    if (port_->bytesToWrite() == 0 && ::ioctl(static_cast<int>(port_->handle()), TIOCOUTQ, &queued) == 0 && queued == 0)
        return;
    port_->clear(QSerialPort::Output);
}

bool SerialComm::Output(const QByteArray& bytes) {
    if (!PortOpen()) {
        Report(Error::NotOpen, Describe(tr("the port is not open")));
        return false;
    }
    const std::size_t pendingBefore = pending_.size();
    const qint64 written = port_->write(bytes);
    if (written != bytes.size()) {
        if (pending_.size() == pendingBefore) Report(Error::WriteFailed, Describe(port_->errorString()));
        ReportPending();
        return false;
    }
    // Hand the bytes to the driver now rather than on the next loop pass,
    // so that the caller learns of a refusing device. QSerialPort has
    // returned here, so what it ran into is reported at once.
    port_->flush();
    if (pending_.size() != pendingBefore) {
        ReportPending();
        return false;
    }
    return PortOpen();
}

bool SerialComm::Output(const std::vector<std::uint8_t>& bytes) {
    return Output(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
}

QByteArray SerialComm::Input() {
    PullFromPort();
    QByteArray taken;
    if (inputLen_ == 0 || inputLen_ >= in_.size()) {
        taken.swap(in_);
    } else {
        taken = in_.left(inputLen_);
        in_.remove(0, inputLen_);
    }
    if (in_.size() < inBufferSize_) overflowReported_ = false;
    return taken;
}

void SerialComm::OnReadyRead() {
    PullFromPort();
    if (!newInput_) return;
    // The bytes that complete a reply go to the handler at once, not after
    // another pass of the event loop: the radio waits for the next request.
    QPointer<SerialComm> alive(this);
    ++inReadyRead_;
    DeliverNow();
    if (alive) --inReadyRead_;
}

// Moves what the driver has read into our buffer, up to its size, without a
// copy in between.
void SerialComm::PullFromPort() {
    if (!port_->isOpen()) return;
    const qint64 available = port_->bytesAvailable();
    if (available <= 0) return;
    const qsizetype room = std::max<qsizetype>(0, inBufferSize_ - in_.size());
    const qsizetype take = std::min<qsizetype>(room, available);
    if (take > 0) {
        const qsizetype old = in_.size();
        in_.resize(old + take);
        const qint64 got = port_->read(in_.data() + old, take);
        in_.resize(old + std::max<qint64>(0, got));
        if (got > 0) newInput_ = true;
    }
    const qint64 excess = port_->bytesAvailable();
    if (excess <= 0) return;
    port_->skip(excess);
    if (!overflowReported_) {
        overflowReported_ = true;
        Postpone(Error::InputOverflow,
                 Describe(tr("%1 received bytes dropped, the input buffer is full").arg(excess)));
    }
}

void SerialComm::ScheduleDelivery() {
    if (deliveryQueued_) return;
    deliveryQueued_ = true;
    QMetaObject::invokeMethod(this, &SerialComm::DeliverReceive, Qt::QueuedConnection);
}

void SerialComm::DeliverReceive() {
    deliveryQueued_ = false;
    DeliverNow();
}

void SerialComm::DeliverNow() {
    // A running handler looks again when it returns.
    if (inHandler_) return;
    if (!PortOpen() || rThreshold_ <= 0) return;
    PullFromPort();
    if (!newInput_ || in_.size() < rThreshold_) return;
    newInput_ = false;
    inHandler_ = true;
    QPointer<SerialComm> alive(this);
    emit OnComm();
    if (!alive) return;  // the handler destroyed the port
    inHandler_ = false;
    // Bytes that came while the handler ran get their own event.
    PullFromPort();
    if (newInput_) ScheduleDelivery();
}

void SerialComm::OnDriverError(int code) {
    const auto error = static_cast<QSerialPort::SerialPortError>(code);
    if (error == QSerialPort::NoError || quiet_) return;
    const QString reason = Describe(port_->errorString());
    switch (error) {
    case QSerialPort::WriteError:
        Postpone(Error::WriteFailed, reason);
        break;
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        if (failed_) break;  // one report per failure
        if (NothingWasThere(error)) {
            // The input was emptied (clearing it before a send) after the
            // line had signalled data: the read found nothing. The port is
            // fine; a reply lost with it is sent again after its time-out.
            port_->clearError();
            if (error == QSerialPort::ResourceError)
                QMetaObject::invokeMethod(this, &SerialComm::RestartReading, Qt::QueuedConnection);
            return;
        }
        failed_ = true;      // the port closes before the report goes out
        if (error == QSerialPort::ResourceError) {
            Postpone(Error::DeviceGone, Describe(tr("the device was disconnected: %1").arg(port_->errorString())));
        } else if (LineHungUp()) {
            // A read that ends at a hang-up carries a stale system message.
            Postpone(Error::DeviceGone, Describe(tr("the device was disconnected")));
        } else {
            Postpone(Error::ReadFailed, reason);
        }
        break;
    default:
        Postpone(Error::Other, reason);
        break;
    }
    port_->clearError();
}

// True when a failed read only found the input empty: a read of nothing
// (no error of its own, the system message is a stale one) or one that
// would have had to wait, on a line that has not hung up.
bool SerialComm::NothingWasThere(int code) const {
    if (LineHungUp()) return false;
    if (static_cast<QSerialPort::SerialPortError>(code) == QSerialPort::ReadError) return true;
    return port_->errorString() == QString::fromLocal8Bit(std::strerror(EAGAIN));
}

// After a read that would have had to wait, the serial driver stops
// watching the line for input; opening the device again starts it anew.
void SerialComm::RestartReading() {
    if (!PortOpen()) return;
    quiet_ = true;
    port_->close();
    const bool ok = port_->open(QIODevice::ReadWrite);
    quiet_ = false;
    if (!ok) {
        failed_ = true;
        Postpone(Error::DeviceGone, Describe(tr("the device was disconnected: %1").arg(port_->errorString())));
        port_->clearError();
        ReportPending();
    }
}

// True when the device reports a hang-up or has gone from the system: the
// cable or adapter was pulled, or the far end of a pseudo-terminal closed.
bool SerialComm::LineHungUp() const {
    if (!QFile::exists(location_)) return true;
    pollfd p{static_cast<int>(port_->handle()), POLLIN, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

// Errors found while QSerialPort is inside its own read or write (or inside
// readyRead) are reported from the event loop: closing the port there, or a
// handler that opens a message box, would run inside QSerialPort's call.
void SerialComm::Postpone(Error error, const QString& reason) {
    pending_.push_back({error, reason});
    if (reportQueued_) return;
    reportQueued_ = true;
    QMetaObject::invokeMethod(this, &SerialComm::ReportPending, Qt::QueuedConnection);
}

void SerialComm::ReportPending() {
    reportQueued_ = false;
    if (failed_) ClosePort();
    std::vector<PendingError> list;
    list.swap(pending_);
    QPointer<SerialComm> alive(this);
    for (const PendingError& p : list) {
        Report(p.error, p.reason);
        if (!alive) return;  // a handler destroyed the port
    }
}

void SerialComm::Report(Error error, const QString& reason) {
    lastError_ = reason;
    emit PortError(error, reason);
}

QString SerialComm::Describe(const QString& what) const {
    return tr("Serial port %1: %2").arg(path_.isEmpty() ? tr("(none)") : path_, what);
}

}  // namespace k26
