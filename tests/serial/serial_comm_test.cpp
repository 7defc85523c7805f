/*
 * Tests SerialComm against a pseudo-terminal whose master side plays the far device, mostly
 * through the OpenPortTest fixture with its comm, far, received and errors members and its
 * WriteFar and ReadFar helpers. Bytes taken from the driver gather in the control's input buffer.
 * OnComm is raised only once that buffer reaches the receive threshold, and Input hands the bytes
 * over, at most the input length at a time. The cases cover clearing, overflow, handlers that stay
 * busy, run their own event loop, reopen the port or delete the control, the far side vanishing,
 * and opens that fail, each reported through PortError.
 */
#include "tests/serial/serial_test_util.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryFile>

namespace k26::test {
namespace {

using Error = SerialComm::Error;

TEST_F(OpenPortTest, ReceiveEventWaitsForThresholdAndDeliversWholeBuffer) {
    CollectReceived();
    // With a threshold of 5, OnComm waits for five buffered bytes, so the first three must stay
    // buffered and raise nothing.
    comm.SetRThreshold(5);

    ASSERT_TRUE(WriteFar("abc"));
    // Once the bytes are in, whatever they raised has been posted too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty() || comm.InBufferCount() == 3; }, kWaitDeadlineMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.empty()) << "raised below the threshold";
    EXPECT_EQ(comm.InBufferCount(), 3);

    ASSERT_TRUE(WriteFar("de"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, kWaitDeadlineMs));
    // The event carries the whole buffer, 3 + 2 = 5 bytes, and leaves it empty.
    EXPECT_EQ(received[0], QByteArray("abcde"));
    EXPECT_EQ(comm.InBufferCount(), 0);

    // Later data raises the event again, and only then.
    QTest::qWait(200);
    EXPECT_EQ(received.size(), 1u);
    // Five new bytes reach the threshold again on their own, so the second event carries only
    // them.
    ASSERT_TRUE(WriteFar("fghij"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, kWaitDeadlineMs));
    EXPECT_EQ(received[1], QByteArray("fghij"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(OpenPortTest, NoReceiveEventWithThresholdZeroButInputStillBuffered) {
    CollectReceived();
    ASSERT_TRUE(WriteFar("xyz"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return comm.InBufferCount() == 3; }, kWaitDeadlineMs));
    EXPECT_TRUE(received.empty());

    // With an input length of 2, each Input call takes at most two bytes, so the three buffered
    // bytes come out as "xy" and then "z".
    comm.SetInputLen(2);
    EXPECT_EQ(comm.Input(), QByteArray("xy"));
    EXPECT_EQ(comm.Input(), QByteArray("z"));
    EXPECT_EQ(comm.InBufferCount(), 0);
}

TEST_F(OpenPortTest, EveryByteValuePassesUnchangedBothWays) {
    const QByteArray all = AllByteValues();

    // Output writes the bytes as they are; reading them back at the far side checks that none is
    // translated, echoed or swallowed.
    ASSERT_TRUE(comm.Output(all));
    const QByteArray atFar = ReadFar(all.size());
    EXPECT_EQ(atFar, all) << "no echo, no CR/LF or XON/XOFF handling expected";

    CollectReceived();
    // A threshold equal to the full length makes one event carry every value, so a single received
    // entry shows nothing was split or lost.
    comm.SetRThreshold(all.size());
    ASSERT_TRUE(WriteFar(all));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, kWaitDeadlineMs));
    EXPECT_EQ(received[0], all);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OpenPortTest, ClearingDropsInputAlreadyTakenFromTheDriver) {
    CollectReceived();
    ASSERT_TRUE(WriteFar("stale!"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return comm.InBufferCount() == 6; }, kWaitDeadlineMs));

    // The six bytes already sit in the control's own buffer here, and clearing must drop them from
    // it.
    comm.ClearInBuffer();
    EXPECT_EQ(comm.InBufferCount(), 0);

    // A threshold of 1 shows that the port still reads after clearing and that only the new byte
    // arrives.
    comm.SetRThreshold(1);
    ASSERT_TRUE(WriteFar("z"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, kWaitDeadlineMs));
    EXPECT_EQ(received[0], QByteArray("z"));
}

TEST_F(OpenPortTest, ClearingDropsInputStillHeldByTheDriver) {
    CollectReceived();
    comm.SetRThreshold(1);
    ASSERT_TRUE(WriteFar("stale!"));
    // No event loop runs here, so the bytes wait in the driver.
    ASSERT_TRUE(WaitUntilHeldByTheDriver(6));
    comm.ClearInBuffer();
    comm.ClearOutBuffer();

    QTest::qWait(200);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(comm.InBufferCount(), 0);

    ASSERT_TRUE(WriteFar("z"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, kWaitDeadlineMs));
    EXPECT_EQ(received[0], QByteArray("z"));
}

TEST_F(OpenPortTest, BusyHandlerLosesNothing) {
    // "ABCD" meets the threshold of 4 and raises the first event; the "EFGH" the handler writes
    // must raise a second, separate event after the handler returns.
    comm.SetRThreshold(4);
    QByteArray all;
    int events = 0, depth = 0, maxDepth = 0;
    QObject::connect(&comm, &SerialComm::OnComm, [&] {
        // depth counts handlers running at the same time, so a maxDepth of 1 shows that OnComm is
        // never re-entered.
        maxDepth = std::max(maxDepth, ++depth);
        all += comm.Input();
        // More bytes arrive while this handler keeps the thread busy.
        if (++events == 1) {
            EXPECT_TRUE(WriteFar("EFGH"));
        }
        --depth;
    });
    ASSERT_TRUE(WriteFar("ABCD"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return all.size() >= 8; }, kWaitDeadlineMs)) << "got only " << all.toStdString();
    EXPECT_EQ(all, QByteArray("ABCDEFGH"));
    EXPECT_EQ(events, 2);
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(OpenPortTest, HandlerRunningItsOwnEventLoopLosesNothingAndIsNotReentered) {
    comm.SetRThreshold(4);
    QByteArray all;
    int events = 0, depth = 0, maxDepth = 0;
    QObject::connect(&comm, &SerialComm::OnComm, [&] {
        maxDepth = std::max(maxDepth, ++depth);
        ++events;
        all += comm.Input();
        if (events == 1) {
            // As a modal window would: the event loop runs inside the
            // handler, here until the port has read the new bytes.
            EXPECT_TRUE(WriteFar("EFGH"));
            // This spins the event loop until the port has read the four new bytes into its
            // buffer, the point at which it could raise OnComm again inside the handler.
            EXPECT_TRUE(QTest::qWaitFor([&] { return comm.InBufferCount() == 4; }, kWaitDeadlineMs));
            QCoreApplication::processEvents();
            // all still holding only "ABCD" here shows that the second event waits until the first
            // handler returns.
            EXPECT_EQ(all, QByteArray("ABCD")) << "delivered inside the running handler";
        }
        --depth;
    });
    ASSERT_TRUE(WriteFar("ABCD"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return all.size() >= 8; }, kWaitDeadlineMs)) << all.toStdString();
    EXPECT_EQ(all, QByteArray("ABCDEFGH"));
    EXPECT_EQ(events, 2);
    EXPECT_EQ(maxDepth, 1);
}

// The handler runs straight from the read of the bytes that complete the
// threshold; it may close the port or destroy the control right there.
TEST_F(OpenPortTest, HandlerMayCloseAndReopenThePort) {
    comm.SetRThreshold(3);
    std::vector<QByteArray> got;
    QObject::connect(&comm, &SerialComm::OnComm, [&] {
        got.push_back(comm.Input());
        // The port is closed and reopened from inside the handler, and the threshold is set again
        // afterwards so that "def" raises the second event.
        comm.SetPortOpen(false);
        EXPECT_TRUE(comm.SetPortOpen(true));
        comm.SetRThreshold(3);
    });
    ASSERT_TRUE(WriteFar("abc"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() == 1; }, kWaitDeadlineMs));
    ASSERT_TRUE(WriteFar("def"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() == 2; }, kWaitDeadlineMs));
    EXPECT_EQ(got, (std::vector<QByteArray>{"abc", "def"}));
    EXPECT_TRUE(errors.empty());
}

TEST(SerialCommHandler, MayDestroyTheControl) {
    sim::PtyPair far;
    ASSERT_TRUE(far.Ok()) << far.Error();
    auto* comm = new SerialComm;
    comm->SetDevicePath(far.SlavePath());
    ASSERT_TRUE(comm->SetPortOpen(true));
    comm->SetRThreshold(2);
    bool handled = false;
    QObject::connect(comm, &SerialComm::OnComm, [&] {
        handled = true;
        // The control is deleted from within its own signal; comm is set to null so the check
        // below can tell the delete ran.
        delete comm;
        comm = nullptr;
    });
    ASSERT_TRUE(far.Write("xy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return handled; }, kWaitDeadlineMs));
    QTest::qWait(50);  // the serial port object goes from the event loop
    EXPECT_EQ(comm, nullptr);
}

TEST_F(OpenPortTest, InputBeyondTheBufferSizeIsReportedNotSilentlyLost) {
    // With room for 16 bytes, sending 20 overflows by 4: the first 16 are kept, the overflow is
    // reported as InputOverflow, and the port stays open.
    comm.SetInBufferSize(16);
    const QByteArray sent = AllByteValues().left(20);
    ASSERT_TRUE(WriteFar(sent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, kWaitDeadlineMs));
    EXPECT_EQ(errors[0].error, Error::InputOverflow);
    EXPECT_EQ(comm.InBufferCount(), 16);
    EXPECT_EQ(comm.Input(), sent.left(16));
    EXPECT_TRUE(comm.PortOpen());
}

// The far side goes away in the middle of a transfer: while the port waits
// for a reply, or right before the next send.
TEST_F(OpenPortTest, FarSideClosedWhileWaitingForReplyIsReported) {
    ASSERT_TRUE(comm.Output(QByteArray("PROGRAM")));
    EXPECT_EQ(ReadFar(7), QByteArray("PROGRAM"));

    std::vector<bool> openWhenReported;
    QObject::connect(&comm, &SerialComm::PortError, [&] {
        openWhenReported.push_back(comm.PortOpen());
        // Running the event loop inside the report, as a message box would, must not bring a
        // second report.
        QTest::qWait(50);  // as a message box would
    });
    far.CloseMaster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, kWaitDeadlineMs));
    EXPECT_EQ(errors[0].error, Error::DeviceGone) << errors[0].reason.toStdString();
    EXPECT_TRUE(errors[0].reason.contains(QString::fromStdString(far.SlavePath())));
    QTest::qWait(200);
    EXPECT_EQ(errors.size(), 1u) << "one failure, one report";
    // PortOpen reads false inside the handler, so the port has closed before PortError is emitted.
    EXPECT_EQ(openWhenReported, std::vector<bool>{false}) << "the port closes before the report";

    errors.clear();
    // Once the port has closed on DeviceGone, a send fails at once and reports NotOpen rather than
    // a second DeviceGone.
    EXPECT_FALSE(comm.Output(QByteArray("END")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].error, Error::NotOpen);
}

TEST_F(OpenPortTest, FarSideClosedBeforeSendFailsTheSend) {
    far.CloseMaster();
    // Here the send itself finds the device gone: Output fails and reports DeviceGone at once, and
    // the port closes afterwards, hence the wait.
    EXPECT_FALSE(comm.Output(QByteArray("END")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].error, Error::DeviceGone) << errors[0].reason.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !comm.PortOpen(); }, kWaitDeadlineMs));
}

TEST_F(OpenPortTest, ReopeningStartsWithEmptyBuffers) {
    ASSERT_TRUE(WriteFar("old"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return comm.InBufferCount() == 3; }, kWaitDeadlineMs));
    EXPECT_TRUE(comm.SetPortOpen(false));
    EXPECT_FALSE(comm.PortOpen());
    // Closing the port also empties the input buffer.
    EXPECT_EQ(comm.InBufferCount(), 0);
    ASSERT_TRUE(WriteFar("late"));  // arrives while the port is closed
    // "late" waits in the driver while the port is closed; the reopen must not pass it on, and the
    // zero count after the 200 ms wait checks this.
    ASSERT_TRUE(WaitUntilHeldByTheDriver(4));

    ASSERT_TRUE(comm.SetPortOpen(true)) << comm.LastError().toStdString();
    EXPECT_TRUE(comm.PortOpen());
    QTest::qWait(200);
    EXPECT_EQ(comm.InBufferCount(), 0);
    ASSERT_TRUE(comm.Output(QByteArray("new")));
    EXPECT_EQ(ReadFar(3), QByteArray("new"));
    EXPECT_TRUE(errors.empty());
}

// One device path that cannot be opened, named for the test's suffix; the value "<plain file>" is
// replaced by a temporary regular file when the test runs.
struct OpenFailureCase {
    const char* name;
    std::string path;
};

// Prints only the name, so test output shows the case's name instead of the struct's raw bytes.
void PrintTo(const OpenFailureCase& c, std::ostream* os) { *os << c.name; }

class OpenFailureTest : public ::testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailureTest, FailsWithReportAndStaysClosed) {
    std::string path = GetParam().path;
    QTemporaryFile plainFile;
    // A regular file can be opened but is not a terminal, so the serial open must still fail.
    if (path == "<plain file>") {
        ASSERT_TRUE(plainFile.open());
        path = plainFile.fileName().toStdString();
    }
    SerialComm comm;
    QSignalSpy spy(&comm, &SerialComm::PortError);
    comm.SetDevicePath(path);
    EXPECT_FALSE(comm.SetPortOpen(true));
    EXPECT_FALSE(comm.PortOpen());
    ASSERT_EQ(spy.count(), 1);
    // PortError's first argument is the error kind and its second is the reason text.
    EXPECT_EQ(spy[0][0].value<Error>(), Error::OpenFailed);
    const QString reason = spy[0][1].toString();
    EXPECT_FALSE(reason.isEmpty());
    // An empty path has no name to quote, so only a non-empty path is looked for in the reason.
    if (!path.empty()) {
        EXPECT_TRUE(reason.contains(QString::fromStdString(path))) << reason.toStdString();
    }
    // A failed open leaves no port to write to, so Output fails as well.
    EXPECT_FALSE(comm.Output(QByteArray("x")));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, OpenFailureTest,
    ::testing::Values(OpenFailureCase{"Missing", "/dev/k26-no-such-serial-device"},
                      OpenFailureCase{"NoneConfigured", ""},
                      OpenFailureCase{"NotASerialLine", "<plain file>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace k26::test
