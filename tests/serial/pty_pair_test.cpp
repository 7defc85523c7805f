// The pseudo-terminal that stands in for the cable, with the serial control
// on its device side.
#include "tests/serial/serial_test_util.h"

namespace k26::test {
namespace {

// The cable is pulled and the program closes the port afterwards. Its close
// must not free the device's name: the serial port removes its lock file
// only after closing the device, so a pseudo-terminal opened in that moment
// by another process (a test running beside this one) would get the same
// name and find it locked.
TEST(PtyPair, ThePulledCablesDeviceNameStaysTakenAfterTheProgramClosesIt) {
    sim::PtyPair pulled;
    ASSERT_TRUE(pulled.Ok()) << pulled.Error();
    SerialComm comm;
    comm.SetDevicePath(pulled.SlavePath());
    ASSERT_TRUE(comm.SetPortOpen(true)) << comm.LastError().toStdString();

    pulled.CloseMaster();
    ASSERT_TRUE(comm.SetPortOpen(false));

    sim::PtyPair next;
    ASSERT_TRUE(next.Ok()) << next.Error();
    EXPECT_NE(next.SlavePath(), pulled.SlavePath());
    SerialComm nextComm;  // closes before its pair goes
    nextComm.SetDevicePath(next.SlavePath());
    EXPECT_TRUE(nextComm.SetPortOpen(true)) << nextComm.LastError().toStdString();
}

}  // namespace
}  // namespace k26::test
