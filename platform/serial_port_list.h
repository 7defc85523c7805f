// The serial ports of this machine, as device paths, for the port choice.
// Plain standard types, so window-less code can be handed the list (for
// example as a std::function returning it).
#pragma once

#include <string>
#include <vector>

namespace k26 {

// The system's serial devices plus `configuredPath` when that path exists
// and is a character device (a pseudo-terminal or a by-id link works so).
// Sorted, without duplicates; see MergeSerialPortList.
std::vector<std::string> ListSerialPorts(const std::string& configuredPath = {});

// Builds the list from the devices found: adds `configuredPath` when it is
// an existing character device, drops entries that are the same device
// (equal paths or links to one device; the configured spelling wins, else
// the first in order), and sorts with NaturalPathLess. The same devices
// always give the same list.
std::vector<std::string> MergeSerialPortList(std::vector<std::string> found,
                                             const std::string& configuredPath);

// Orders paths with their numbers compared by value: /dev/ttyS2 before
// /dev/ttyS10. A strict weak order that is total on distinct strings.
bool NaturalPathLess(const std::string& a, const std::string& b);

}  // namespace k26
