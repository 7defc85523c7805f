// The ports on offer and the two start-up queries.
#include <gtest/gtest.h>

#include "link/port_list.h"

namespace k26 {
namespace {

// FakeEnumerator has two parts: `system` is the list the system reports, and `files` is the set of
// device paths that exist. DeviceExists searches `files` linearly, so a path listed twice there is
// harmless.
class FakeEnumerator : public PortEnumerator {
public:
    std::vector<std::string> SystemPorts() const override { return system; }
    bool DeviceExists(const std::string& device) const override {
        for (const auto& d : files)
            if (d == device) return true;
        return false;
    }
    std::vector<std::string> system;
    std::vector<std::string> files;
};

// The list starts with a "stale" entry, so a test can see that FillPortList clears the list before
// it adds anything.
class FakeList : public PortListSink {
public:
    void Clear() override { items.clear(); }
    void AddItem(const std::string& text) override { items.push_back(text); }
    std::vector<std::string> items{"stale"};
};

TEST(PortList, SystemPortsInTheirOrderPlusAnExistingConfiguredDevice) {
    FakeEnumerator ports;
    // The system list holds an empty name and a second copy of ttyUSB1. The expected results drop
    // both and keep the order in which names were first seen.
    ports.system = {"/dev/ttyUSB1", "/dev/ttyS0", "", "/dev/ttyUSB1"};
    ports.files = {"/dev/ttyUSB1", "/dev/ttyS0", "/dev/pts/7"};
    EXPECT_EQ(ListPorts(ports), (std::vector<std::string>{"/dev/ttyUSB1", "/dev/ttyS0"}));
    EXPECT_EQ(ListPorts(ports, "/dev/pts/7"), (std::vector<std::string>{"/dev/ttyUSB1", "/dev/ttyS0", "/dev/pts/7"}));
    // A configured device is added only when it exists as a file (pts/9 does not) and is not
    // listed already (ttyS0 is).
    EXPECT_EQ(ListPorts(ports, "/dev/pts/9"), (std::vector<std::string>{"/dev/ttyUSB1", "/dev/ttyS0"}));
    EXPECT_EQ(ListPorts(ports, "/dev/ttyS0"), (std::vector<std::string>{"/dev/ttyUSB1", "/dev/ttyS0"}));

    FakeList list;
    // FillPortList returns the first port, not the configured device. The "stale" entry is gone
    // from the list it filled.
    EXPECT_EQ(FillPortList(list, ports, "/dev/pts/7"), "/dev/ttyUSB1");
    EXPECT_EQ(list.items, (std::vector<std::string>{"/dev/ttyUSB1", "/dev/ttyS0", "/dev/pts/7"}));
}

TEST(PortList, ExistsAndFirst) {
    FakeEnumerator ports;
    ports.system = {"/dev/ttyS0", "/dev/ttyS2"};
    ports.files = {"/dev/pts/3"};
    EXPECT_TRUE(PortExists(ports, "/dev/ttyS2"));
    EXPECT_TRUE(PortExists(ports, "/dev/pts/3"));
    EXPECT_FALSE(PortExists(ports, "/dev/ttyS5"));
    // An empty name counts as absent, even though the enumerator is asked about it.
    EXPECT_FALSE(PortExists(ports, ""));
    EXPECT_EQ(FirstPort(ports), "/dev/ttyS0");
}

TEST(PortList, NoPortGivesAnEmptyListAndNoFirstPort) {
    FakeEnumerator ports;
    FakeList list;
    // With no ports and no files, the configured device is not added, the stale entry is still
    // cleared, and the first port is empty.
    EXPECT_EQ(FillPortList(list, ports, "/dev/ttyUSB0"), "");
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(FirstPort(ports), "");
    EXPECT_FALSE(PortExists(ports, "/dev/ttyUSB0"));
}

}  // namespace
}  // namespace k26
