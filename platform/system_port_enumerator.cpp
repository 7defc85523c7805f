#include "platform/system_port_enumerator.h"

#include "platform/serial_port_list.h"

namespace k26 {

std::vector<std::string> SystemPortEnumerator::SystemPorts() const { return ListSerialPorts(); }

bool SystemPortEnumerator::DeviceExists(const std::string& device) const {
    // The merge keeps a configured path exactly when it is a character device.
    return !MergeSerialPortList({}, device).empty();
}

}  // namespace k26
