// Shared pieces of the serial port tests: a pseudo-terminal with the port
// open on its device side, and waits that keep the event loop running.
#pragma once

#include "platform/serial_comm.h"
#include "sim/pty_pair.h"
#include "support/qt/waits.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace k26::test {

inline QByteArray ToQBytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

inline QByteArray AllByteValues() {
    QByteArray all;
    for (int v = 0; v < 256; ++v) all.append(static_cast<char>(v));
    return all;
}

struct ReportedError {
    SerialComm::Error error;
    QString reason;
};

class OpenPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(far.Ok()) << far.Error();
        QObject::connect(&comm, &SerialComm::PortError, [this](SerialComm::Error e, const QString& r) {
            errors.push_back({e, r});
        });
        comm.SetDevicePath(far.SlavePath());
        ASSERT_TRUE(comm.SetPortOpen(true)) << comm.LastError().toStdString();
    }

    // Collects what the port sends until `count` bytes came, running the
    // event loop meanwhile.
    QByteArray ReadFar(qsizetype count) {
        QByteArray got;
        const bool complete = QTest::qWaitFor(
            [&] {
                got += ToQBytes(far.Read(static_cast<std::size_t>(count - got.size())));
                return got.size() >= count;
            },
            kWaitDeadlineMs);
        if (!complete) ADD_FAILURE() << "the far side got " << got.size() << " of " << count << " bytes";
        return got;
    }

    bool WriteFar(const QByteArray& bytes) {
        return far.Write(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
    }

    // Waits, without running the event loop, until the driver holds `count`
    // bytes that the port has not read. The far side's bytes get there
    // through the kernel, which a busy machine keeps waiting for a while.
    bool WaitUntilHeldByTheDriver(int count) {
        const QDeadlineTimer deadline(kWaitDeadlineMs);
        int held = far.HeldForDevice();
        while (held >= 0 && held < count && !deadline.hasExpired()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            held = far.HeldForDevice();
        }
        return held == count;
    }

    // Every receive event takes the whole buffer into `received`.
    void CollectReceived() {
        QObject::connect(&comm, &SerialComm::OnComm, [this] { received.push_back(comm.Input()); });
    }

    sim::PtyPair far;
    SerialComm comm;
    std::vector<ReportedError> errors;
    std::vector<QByteArray> received;
};

}  // namespace k26::test
