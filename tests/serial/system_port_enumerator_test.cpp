// The link's port list on the machine's serial devices: a pseudo-terminal
// that is configured is offered, a missing or plain file is not.
#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <algorithm>

#include "link/port_list.h"
#include "platform/serial_port_list.h"
#include "platform/system_port_enumerator.h"
#include "tests/support/pty_pair.h"

namespace k26::test {
namespace {

TEST(SystemPortEnumerator, OffersAConfiguredPseudoTerminalAndOnlyExistingDevices) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok()) << pty.Error();
    QTemporaryFile plain;
    ASSERT_TRUE(plain.open());
    const SystemPortEnumerator ports;

    EXPECT_EQ(ports.SystemPorts(), ListSerialPorts());
    EXPECT_TRUE(ports.DeviceExists(pty.SlavePath()));
    EXPECT_FALSE(ports.DeviceExists("/dev/k26-no-such-serial-device"));
    EXPECT_FALSE(ports.DeviceExists(plain.fileName().toStdString()));
    EXPECT_FALSE(ports.DeviceExists(""));

    const auto offered = ListPorts(ports, pty.SlavePath());
    EXPECT_EQ(std::count(offered.begin(), offered.end(), pty.SlavePath()), 1);
    EXPECT_TRUE(PortExists(ports, pty.SlavePath()));
    EXPECT_FALSE(PortExists(ports, "/dev/k26-no-such-serial-device"));
}

}  // namespace
}  // namespace k26::test
