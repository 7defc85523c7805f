// The low-latency request of the serial port: on a driver that offers it,
// only that flag changes (and goes back on close); a pseudo-terminal, which
// offers no such request, opens and works as before.
#include "platform/serial_low_latency.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QSerialPort>

#include <cstring>
#include <string>
#include <vector>

#include "tests/serial/serial_test_util.h"

namespace k26::test {
namespace {

// A driver's serial info and what was asked of it.
struct FakeDriver {
    // The serial info that TIOCGSERIAL copies out and TIOCSSERIAL overwrites; many fields are set
    // to nonzero values so that a change to any of them besides flags shows in the byte
    // comparisons.
    serial_struct info;
    bool offersGet = true;
    bool offersSet = true;
    // Every ioctl request code in call order, so the tests can check which requests were made and
    // how many.
    std::vector<unsigned long> requests;

    FakeDriver() {
        // Zeroing first fixes the padding and the unset fields, so memcmp compares only what the
        // code under test writes.
        std::memset(&info, 0, sizeof info);
        info.type = PORT_16550A;
        info.line = 3;
        info.port = 0x3F8;
        info.irq = 4;
        info.flags = ASYNC_SKIP_TEST | ASYNC_SPD_HI;
        info.xmit_fifo_size = 16;
        info.custom_divisor = 7;
        info.baud_base = 115200;
        info.close_delay = 50;
        info.closing_wait = 3000;
    }

    // Returns the ioctl function passed to RequestLowLatency and ReleaseLowLatency. A get copies
    // info out, a set copies the argument in, each returns -1 when it is not offered, and any
    // other request fails.
    SerialInfoIoctl Ioctl() {
        return [this](int, unsigned long request, serial_struct* arg) {
            requests.push_back(request);
            if (request == TIOCGSERIAL) {
                if (!offersGet) return -1;
                std::memcpy(arg, &info, sizeof info);
                return 0;
            }
            if (request == TIOCSSERIAL) {
                if (!offersSet) return -1;
                std::memcpy(&info, arg, sizeof info);
                return 0;
            }
            return -1;
        };
    }
};

TEST(LowLatency, OnlyTheFlagChangesAndGoesBackOnRelease) {
    FakeDriver driver;
    serial_struct expected;
    std::memcpy(&expected, &driver.info, sizeof expected);
    expected.flags |= ASYNC_LOW_LATENCY;

    // Setting the flag takes one get and then one set, and the written struct must equal the one
    // read with only ASYNC_LOW_LATENCY added.
    EXPECT_EQ(RequestLowLatency(5, driver.Ioctl()), LowLatency::Set);
    EXPECT_EQ(driver.requests, (std::vector<unsigned long>{TIOCGSERIAL, TIOCSSERIAL}));
    EXPECT_EQ(std::memcmp(&driver.info, &expected, sizeof expected), 0) << "more than the flag changed";

    ReleaseLowLatency(5, driver.Ioctl());
    // Release clears the flag again, which leaves the flags exactly as the constructor set them.
    expected.flags &= ~ASYNC_LOW_LATENCY;
    EXPECT_EQ(std::memcmp(&driver.info, &expected, sizeof expected), 0);
    EXPECT_EQ(driver.info.flags, ASYNC_SKIP_TEST | ASYNC_SPD_HI);
}

TEST(LowLatency, WhatTheDriverAnswers) {
    struct Case {
        const char* what;
        bool offersGet, offersSet, alreadyLow;
        LowLatency result;
        std::size_t requests;
    };
    // "already on" stops after the get because nothing needs changing; "no serial info" fails at
    // the get, so no set is tried; "setting refused" tries both requests.
    for (const Case c : {Case{"offered", true, true, false, LowLatency::Set, 2},
                         Case{"already on", true, true, true, LowLatency::AlreadySet, 1},
                         Case{"no serial info", false, true, false, LowLatency::Refused, 1},
                         Case{"setting refused", true, false, false, LowLatency::Refused, 2}}) {
        SCOPED_TRACE(c.what);
        FakeDriver driver;
        driver.offersGet = c.offersGet;
        driver.offersSet = c.offersSet;
        if (c.alreadyLow) driver.info.flags |= ASYNC_LOW_LATENCY;
        const int flagsBefore = driver.info.flags;
        EXPECT_EQ(RequestLowLatency(5, driver.Ioctl()), c.result);
        EXPECT_EQ(driver.requests.size(), c.requests);
        // Whenever nothing was set, the driver's flags must be untouched.
        if (c.result != LowLatency::Set) {
            EXPECT_EQ(driver.info.flags, flagsBefore);
        }
    }
    // A closed descriptor is not asked.
    FakeDriver driver;
    // A descriptor of -1 is refused before any ioctl is made.
    EXPECT_EQ(RequestLowLatency(-1, driver.Ioctl()), LowLatency::Refused);
    EXPECT_TRUE(driver.requests.empty());
}

// Compares the members a line setting consists of one by one, not the whole termios with memcmp.
bool SameTermios(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 && cfgetispeed(&a) == cfgetispeed(&b) &&
           cfgetospeed(&a) == cfgetospeed(&b);
}

TEST(LowLatency, APseudoTerminalRefusesAndKeepsItsLineSettings) {
    sim::PtyPair pty;
    ASSERT_TRUE(pty.Ok()) << pty.Error();
    QSerialPort port;
    port.setPortName(QString::fromStdString(pty.SlavePath()));
    ASSERT_TRUE(port.open(QIODevice::ReadWrite));
    const int fd = static_cast<int>(port.handle());
    termios before{};
    ASSERT_EQ(tcgetattr(fd, &before), 0);
    // A pseudo-terminal does not grant the serial-info request, so the result is Refused and the
    // line settings must stay as they were.
    EXPECT_EQ(RequestLowLatency(fd), LowLatency::Refused);
    termios after{};
    ASSERT_EQ(tcgetattr(fd, &after), 0);
    EXPECT_TRUE(SameTermios(before, after));
    ReleaseLowLatency(fd);  // nothing to give back, nothing happens
    ASSERT_EQ(tcgetattr(fd, &after), 0);
    EXPECT_TRUE(SameTermios(before, after));
}

// The serial control asks for low latency on every open: on a
// pseudo-terminal the open succeeds without a report, the line is 9600 8N1
// raw, and bytes pass both ways unchanged.
TEST_F(OpenPortTest, OpensAPseudoTerminalWithTheLowLatencyRequest) {
    // The fixture opens the port before the test body runs, so this open already made the
    // low-latency request.
    EXPECT_TRUE(comm.PortOpen());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(comm.LastError().isEmpty());

    // The program has the device to itself; the master side reads the
    // device side's settings.
    termios line{};
    // The control holds the device side, so its settings are read through the master descriptor.
    ASSERT_EQ(tcgetattr(far.MasterFd(), &line), 0);
    EXPECT_EQ(cfgetospeed(&line), B9600);
    EXPECT_EQ(cfgetispeed(&line), B9600);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(line.c_cflag & PARENB);
    EXPECT_FALSE(line.c_cflag & CSTOPB);
    EXPECT_FALSE(line.c_lflag & (ICANON | ECHO));

    const QByteArray all = AllByteValues();
    ASSERT_TRUE(comm.Output(all));
    EXPECT_EQ(ReadFar(all.size()), all);
    CollectReceived();
    comm.SetRThreshold(all.size());
    ASSERT_TRUE(WriteFar(all));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, kWaitDeadlineMs));
    EXPECT_EQ(received[0], all);

    comm.SetPortOpen(false);
    EXPECT_FALSE(comm.PortOpen());
    // A second open also asks for low latency and must again succeed without a report.
    ASSERT_TRUE(comm.SetPortOpen(true));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace k26::test
