/*
 * Fakes a serial port. Writes go to the attached simulated radio, and Pull moves the bytes the
 * radio has made due into input, where ReadyToDeliver and TakeInput hand them to the rig.
 * Countdown switches make clears or writes fail after a set number of successes.
 */
#include "fake_port.h"

#include <algorithm>

namespace k26::test {

bool FakePort::Open(const std::string& device, const PortSettings& settings) {
    // A second Open on an open port fails, as does any device outside a non-empty existingDevices.
    if (open_ || failOpen) return false;
    if (!existingDevices.empty() &&
        std::find(existingDevices.begin(), existingDevices.end(), device) == existingDevices.end())
        return false;
    open_ = true;
    lastSettings = settings;
    openedDevices.push_back(device);
    return true;
}

void FakePort::Close() {
    if (!open_) return;
    open_ = false;
    ++closes;
    // The port is already marked closed here, so Pull drains the radio's due bytes and drops them
    // instead of leaving them for a later open.
    Pull();
    input.clear();
}

bool FakePort::ClearBuffers() {
    if (!open_) return false;
    // A count of 0 fails every call and -1 never counts down; for example, 2 lets two clears
    // through and fails the third.
    if (clearsBeforeFailure == 0) return false;
    if (clearsBeforeFailure > 0) --clearsBeforeFailure;
    ops.push_back('C');
    Pull();
    input.clear();
    return true;
}

void FakePort::ClearInput() {
    ++clearInputCalls;
    Pull();
    input.clear();
}

bool FakePort::Write(std::span<const std::uint8_t> bytes) {
    if (!open_) return false;
    if (writesBeforeFailure == 0) return false;
    if (writesBeforeFailure > 0) --writesBeforeFailure;
    writes.emplace_back(bytes.begin(), bytes.end());
    ops.push_back('W');
    if (radio_) radio_->FromProgram(bytes);
    return true;
}

void FakePort::Pull() {
    if (!radio_) return;
    std::vector<std::uint8_t> due = radio_->TakeDue();
    if (open_) input.insert(input.end(), due.begin(), due.end());
}

bool FakePort::ReadyToDeliver() const {
    // A threshold of 0 never delivers.
    return open_ && threshold > 0 && !input.empty() && input.size() >= static_cast<std::size_t>(threshold);
}

std::vector<std::uint8_t> FakePort::TakeInput() {
    std::vector<std::uint8_t> taken;
    taken.swap(input);
    return taken;
}

}  // namespace k26::test
