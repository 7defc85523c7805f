/*
 * Tests the serial port list. NaturalPathLess orders paths by comparing runs of digits by value.
 * MergeSerialPortList sorts the found devices, drops duplicates and adds a configured path only
 * when it names an existing device. ListSerialPorts does the same over the machine's real devices.
 * The pseudo-terminal tests open a real pty pair, so the configured path is an existing character
 * device without any hardware.
 */
#include "platform/serial_port_list.h"
#include "sim/pty_pair.h"

#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace k26 {
namespace {

using Paths = std::vector<std::string>;

TEST(SerialPortListTest, NaturalOrderComparesNumbersByValue) {
    const Paths sorted = {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyS2", "/dev/ttyS10",
                          "/dev/ttyS10a", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB11"};
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = 0; j < sorted.size(); ++j) {
            // Checking every ordered pair against index order proves the order is strict and
            // consistent in one pass. For example, ttyS2 comes before ttyS10 because 2 < 10, and
            // ttyS10 comes before ttyS10a.
            EXPECT_EQ(NaturalPathLess(sorted[i], sorted[j]), i < j) << sorted[i] << " vs " << sorted[j];
        }
    }
    // Numbers equal by value still order one way only.
    EXPECT_NE(NaturalPathLess("/dev/ttyS01", "/dev/ttyS1"), NaturalPathLess("/dev/ttyS1", "/dev/ttyS01"));
}

TEST(SerialPortListTest, FoundDevicesAreSortedWithoutDuplicates) {
    // The empty entry and the second ttyUSB0 are dropped, and an empty configured path adds
    // nothing.
    EXPECT_EQ(MergeSerialPortList({"/dev/ttyUSB0", "/dev/ttyS10", "", "/dev/ttyS2", "/dev/ttyUSB0"}, ""),
              (Paths{"/dev/ttyS2", "/dev/ttyS10", "/dev/ttyUSB0"}));
    EXPECT_TRUE(MergeSerialPortList({}, "").empty());
}

TEST(SerialPortListTest, ConfiguredPathJoinsOnlyWhenItIsAnExistingDevice) {
    sim::PtyPair pty;
    ASSERT_TRUE(pty.Ok()) << pty.Error();
    QTemporaryFile plain;
    ASSERT_TRUE(plain.open());

    struct Case {
        std::string configured;
        bool listed;
    };
    // Only the pty's slave is a device. The missing name, the regular temporary file and the
    // folder /dev are each left out, so the list keeps just /dev/ttyS0.
    for (const Case& c : {Case{pty.SlavePath(), true}, Case{"/dev/k26-no-such-serial-device", false},
                          Case{plain.fileName().toStdString(), false}, Case{"/dev", false}}) {
        const Paths list = MergeSerialPortList({"/dev/ttyS0"}, c.configured);
        const bool listed = std::find(list.begin(), list.end(), c.configured) != list.end();
        EXPECT_EQ(listed, c.listed) << c.configured;
        EXPECT_EQ(list.size(), c.listed ? 2u : 1u) << c.configured;
    }
}

TEST(SerialPortListTest, ConfiguredLinkToAFoundDeviceReplacesIt) {
    sim::PtyPair pty;
    ASSERT_TRUE(pty.Ok()) << pty.Error();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string link = dir.filePath("radio-cable").toStdString();
    std::filesystem::create_symlink(pty.SlavePath(), link);

    // The link resolves to the pty's slave, so the link's spelling is listed in place of the pty's
    // own path rather than alongside it.
    EXPECT_EQ(MergeSerialPortList({pty.SlavePath(), "/dev/ttyS0"}, link), (Paths{"/dev/ttyS0", link}));
    // The same configured device spelt as found is listed once.
    EXPECT_EQ(MergeSerialPortList({pty.SlavePath()}, pty.SlavePath()), (Paths{pty.SlavePath()}));
}

TEST(SerialPortListTest, SystemListHoldsTheConfiguredPseudoTerminalAndIsStable) {
    sim::PtyPair pty;
    ASSERT_TRUE(pty.Ok()) << pty.Error();
    // ListSerialPorts scans the real machine, so the test checks only what holds whatever devices
    // exist: the configured pty is present, the list is in natural order with no adjacent
    // duplicates, and a second call gives the same list.
    const Paths list = ListSerialPorts(pty.SlavePath());
    EXPECT_NE(std::find(list.begin(), list.end(), pty.SlavePath()), list.end());
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), NaturalPathLess));
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
    EXPECT_EQ(ListSerialPorts(pty.SlavePath()), list);
}

}  // namespace
}  // namespace k26
