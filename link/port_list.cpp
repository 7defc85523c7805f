/*
 * Builds the offered port list from a PortEnumerator and derives the other answers from it:
 * whether a device is on offer, the first port, and a filled list control. The system's entries
 * come first, with doubles and blank ones dropped. The configured device is appended last, and
 * only when it is non-blank, not yet listed and DeviceExists confirms it.
 */
#include "link/port_list.h"

#include <algorithm>

namespace k26 {
namespace {

// Empty text counts as blank too, since all_of over no characters is true.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

std::vector<std::string> ListPorts(const PortEnumerator& ports, const std::string& configured) {
    std::vector<std::string> list;
    for (const std::string& device : ports.SystemPorts()) {
        if (!Blank(device) && !Contains(list, device)) list.push_back(device);
    }
    if (!Blank(configured) && !Contains(list, configured) && ports.DeviceExists(configured))
        list.push_back(configured);
    return list;
}

bool PortExists(const PortEnumerator& ports, const std::string& device) {
    // Passing device as the configured entry lets an unlisted but existing device file count as on
    // offer.
    return !Blank(device) && Contains(ListPorts(ports, device), device);
}

std::string FirstPort(const PortEnumerator& ports) {
    const std::vector<std::string> list = ListPorts(ports);
    return list.empty() ? std::string() : list.front();
}

std::string FillPortList(PortListSink& list, const PortEnumerator& ports, const std::string& configured) {
    list.Clear();
    const std::vector<std::string> entries = ListPorts(ports, configured);
    for (const std::string& device : entries) list.AddItem(device);
    return entries.empty() ? std::string() : entries.front();
}

}  // namespace k26
