#pragma once
// A serial port for the link tests: bytes written go to the simulated radio
// (when one is attached), bytes it sends back collect in the receive buffer,
// and the rig hands the whole buffer to the engine once it holds the
// threshold, as the serial layer does. Switches make opening, clearing or
// writing fail.
#include <cstdint>
#include <string>
#include <vector>

#include "link/link_port.h"
#include "sim/sim_radio.h"

namespace k26::test {

class FakePort final : public LinkPort {
public:
    explicit FakePort(sim::SimRadio* radio = nullptr) : radio_(radio) {}

    bool Open(const std::string& device, const PortSettings& settings) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    void SetReceiveThreshold(int bytes) override { threshold = bytes; }
    bool ClearBuffers() override;
    void ClearInput() override;
    bool Write(std::span<const std::uint8_t> bytes) override;

    // Moves what the radio has sent by now into the receive buffer; it is
    // lost while the port is closed.
    void Pull();
    // The buffer has reached the threshold.
    bool ReadyToDeliver() const;
    std::vector<std::uint8_t> TakeInput();

    // Switches.
    bool failOpen = false;
    int clearsBeforeFailure = -1;  // -1: never fails
    int writesBeforeFailure = -1;
    // When not empty, only these devices open.
    std::vector<std::string> existingDevices;

    // Records.
    std::vector<std::string> openedDevices;
    PortSettings lastSettings;
    int closes = 0;
    int clearInputCalls = 0;
    int threshold = 0;
    std::vector<std::vector<std::uint8_t>> writes;
    std::vector<std::uint8_t> input;
    // Clears ('C') and sends ('W') in their order.
    std::string ops;

private:
    sim::SimRadio* radio_;
    bool open_ = false;
};

}  // namespace k26::test
