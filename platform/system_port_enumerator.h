// The machine's serial devices for the link's port list (FillPortList,
// PortExists, FirstPort in link/port_list.h).
#pragma once

#include <string>
#include <vector>

#include "link/port_list.h"

namespace k26 {

class SystemPortEnumerator final : public PortEnumerator {
public:
    // The system's serial devices, in the order ListSerialPorts gives.
    std::vector<std::string> SystemPorts() const override;
    // True when `device` is an existing character device (a serial line or
    // a pseudo-terminal).
    bool DeviceExists(const std::string& device) const override;
};

}  // namespace k26
