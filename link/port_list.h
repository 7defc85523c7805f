#pragma once
// The serial ports the program offers: the system's serial devices in the
// system's order, plus the configured device when it exists without being
// listed (so that a pseudo-terminal can be used). Ports are device paths
// such as "/dev/ttyUSB0"; "" stands for none.
#include <string>
#include <vector>

namespace k26 {

// The system's view of its serial devices; the platform layer implements it.
class PortEnumerator {
public:
    virtual ~PortEnumerator() = default;
    // The system's serial devices, in the system's order.
    virtual std::vector<std::string> SystemPorts() const = 0;
    // True when `device` exists (a device file that can be opened as a port).
    virtual bool DeviceExists(const std::string& device) const = 0;
};

// A list control to fill (the port dialog's list).
class PortListSink {
public:
    virtual ~PortListSink() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& text) = 0;
};

// The ports on offer, without blanks or doubles; `configured` is appended
// when it exists and the system does not list it.
std::vector<std::string> ListPorts(const PortEnumerator& ports, const std::string& configured = {});

// True when `device` is on offer (listed, or an existing device file).
bool PortExists(const PortEnumerator& ports, const std::string& device);

// The first port the system lists; "" when there is none.
std::string FirstPort(const PortEnumerator& ports);

// Empties `list` and adds one entry per port on offer; returns the first
// entry, "" when the list stays empty.
std::string FillPortList(PortListSink& list, const PortEnumerator& ports, const std::string& configured = {});

}  // namespace k26
