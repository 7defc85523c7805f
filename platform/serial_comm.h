// The serial control of the main window: one serial device, opened at
// 9600 baud 8N1, with the control's receive threshold, buffer clearing and
// byte-array input and output, over QSerialPort.
//
// Receive event: once the input buffer holds at least RThreshold() bytes,
// OnComm() is emitted; the handler takes the data with Input(). The event is
// raised again only when more bytes arrive. It is raised as soon as the bytes
// that reach the threshold have been read, from QSerialPort's readyRead (one
// wake-up a reply, not two). A handler may still work as long as it needs,
// open a modal window, close the port or destroy this object: bytes that
// arrive meanwhile are kept and delivered from the event loop after the
// handler has returned. The handler is never entered twice at once.
//
// Errors (the device does not open, a write fails, the device goes away, a
// read fails, the input buffer overflows) are reported through PortError()
// with a reason that names the device; none is dropped silently. A failing
// open or output reports before it returns false. What the driver runs into
// on its own is reported from the event loop, so a handler may open a
// message box; when the device is gone or unreadable the port is closed
// before that report.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QSerialPort;

namespace k26 {

class SerialComm : public QObject {
    Q_OBJECT

public:
    // The handshake kinds of the control. QSerialPort has one flow control
    // at a time, so RtsCtsXonXoff runs as RTS/CTS.
    enum class Handshaking { None = 0, XonXoff = 1, RtsCts = 2, RtsCtsXonXoff = 3 };
    Q_ENUM(Handshaking)

    enum class Error {
        OpenFailed,     // no device configured, missing, busy, no permission, not a serial line
        NotOpen,        // output while the port is closed
        WriteFailed,    // the device refused the bytes
        ReadFailed,     // the device could not be read; the port is closed
        DeviceGone,     // the device went away (cable or adapter pulled); the port is closed
        InputOverflow,  // more input than InBufferSize() arrived unread; the excess is dropped
        Other           // any other failure the serial driver reports
    };
    Q_ENUM(Error)

    static constexpr int kBaudRate = 9600;
    static constexpr int kDefaultInBufferSize = 1024;

    explicit SerialComm(QObject* parent = nullptr);
    ~SerialComm() override;

    // Device path such as /dev/ttyS0, /dev/ttyUSB0 or a pseudo-terminal; a
    // bare name like ttyUSB0 means /dev/ttyUSB0. Used by the next open.
    void SetDevicePath(const QString& path);
    void SetDevicePath(const std::string& path);

    // Used by the next open. Default RtsCts.
    void SetHandshaking(Handshaking mode) { handshaking_ = mode; }

    // Opens (true) or closes (false) the port. Opening an open port does
    // nothing. A failed open reports OpenFailed and returns false; the port
    // stays closed. Opening starts with empty buffers and asks the driver for
    // low latency (serial_low_latency.h); closing gives back what the open
    // switched on.
    bool SetPortOpen(bool open);
    bool PortOpen() const;

    // Receive event threshold in bytes; 0 raises no receive event.
    void SetRThreshold(int bytes);
    int RThreshold() const { return rThreshold_; }

    // Bytes one Input() takes at most; 0 takes the whole buffer.
    void SetInputLen(int bytes) { inputLen_ = bytes < 0 ? 0 : bytes; }
    int InputLen() const { return inputLen_; }

    // Bytes kept unread at most (at least 1); more is dropped and reported.
    void SetInBufferSize(int bytes);
    int InBufferSize() const { return inBufferSize_; }

    // Bytes received and not yet taken.
    int InBufferCount();
    // Bytes handed to Output() and not yet passed to the device driver.
    int OutBufferCount() const;

    // Discard pending input (received, in the driver too) or pending output.
    void ClearInBuffer();
    void ClearOutBuffer();

    // Sends the bytes. False, with PortError(), when the port is not open or
    // the device refuses them.
    bool Output(const QByteArray& bytes);
    bool Output(const std::vector<std::uint8_t>& bytes);

    // Takes and removes buffered input (all of it, or InputLen() bytes).
    QByteArray Input();

    // The reason of the last error reported, empty when none yet.
    QString LastError() const { return lastError_; }

signals:
    // Receive event: at least RThreshold() bytes are waiting.
    void OnComm();
    void PortError(k26::SerialComm::Error error, const QString& reason);

private:
    void OnReadyRead();
    void OnDriverError(int code);
    void PullFromPort();
    void ScheduleDelivery();
    void DeliverReceive();  // queued on the event loop
    void DeliverNow();
    bool LineHungUp() const;
    bool NothingWasThere(int code) const;
    void RestartReading();
    void Postpone(Error error, const QString& reason);
    void ReportPending();
    void ClosePort();
    void GiveBackLowLatency();
    void Report(Error error, const QString& reason);
    QString Describe(const QString& what) const;

    QSerialPort* port_;
    QString path_;
    QString location_;           // the device file opened last
    Handshaking handshaking_ = Handshaking::RtsCts;
    int rThreshold_ = 0;
    int inputLen_ = 0;
    int inBufferSize_ = kDefaultInBufferSize;

    QByteArray in_;              // received, not yet taken by Input()
    bool newInput_ = false;      // bytes arrived since the last receive event
    bool overflowReported_ = false;
    bool deliveryQueued_ = false;
    bool inHandler_ = false;
    int inReadyRead_ = 0;        // inside QSerialPort's read notification
    bool failed_ = false;        // the device failed; the port closes from the event loop
    bool quiet_ = false;         // opening or closing: those report for themselves
    bool lowLatencySet_ = false; // this open switched the driver's low latency on

    struct PendingError {
        Error error;
        QString reason;
    };
    std::vector<PendingError> pending_;  // found inside QSerialPort, reported from the loop
    bool reportQueued_ = false;
    QString lastError_;
};

}  // namespace k26
