#pragma once
// The protocol engine wired to a simulated radio on a fake port, a fake
// clock, a scripted user and fake converters, with an event loop that runs
// a transfer deterministically in simulated time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "fake_link_ui.h"
#include "fake_port.h"
#include "fake_ui.h"
#include "link/image_conversion.h"
#include "link/link_engine.h"
#include "link/link_trace.h"
#include "sim/sim_radio.h"

namespace k26::test {

inline constexpr const char* kSimDevice = "/dev/ttySIM0";

class FakeImageConversion final : public ImageConversion {
public:
    // Marks the whole image, so that bytes no transfer touched stand out.
    void InitImage() override;
    // Fills 0x0100..0x3FFF with WritePattern; fails when told to.
    void SetCommData() override;
    void GetCommData() override { ++getCommDataCalls; }
    void ApplyIdentModel() override { ++applyIdentCalls; }
    void GetEmbeddedInfo() override { ++getEmbeddedInfoCalls; }

    static constexpr std::uint8_t kPresetMark = 0xEE;
    static std::uint8_t WritePattern(int address) { return static_cast<std::uint8_t>(address * 13 + (address >> 8) + 1); }

    bool failSetCommData = false;
    int initImageCalls = 0;
    int setCommDataCalls = 0;
    int getCommDataCalls = 0;
    int applyIdentCalls = 0;
    int getEmbeddedInfoCalls = 0;
};

class FakeDataHooks final : public DataModelHooks {
public:
    std::string BandText() override { return bandText; }
    std::int16_t IdentFlag() override { return identFlag; }
    void SetIdentFlag(std::int16_t flag) override { identFlag = flag; }
    void AdoptReadData() override { ++adoptCalls; }

    std::string bandText = "Rx(136 - 174 MHz) Tx(136 - 174 MHz)";
    std::int16_t identFlag = 0;
    int adoptCalls = 0;
};

class RecordingTrace final : public LinkTrace {
public:
    void Line(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// The radio's memory in the tests: a pattern, and no password.
std::uint8_t RadioPattern(int address);

// One event of the simulated line, as the program's event loop runs it: the
// bytes the port has ready go to the engine, else a reply timer that is due
// fires. False when neither was there.
// `beforeDelivery`, when given, runs just before received bytes are handed on.
bool RunLineEvent(FakePort& port, FakeReplyTimer& timer, const FakeClock& clock, LinkEngine& engine,
                  const std::function<void()>& beforeDelivery = {});
// When the line has something to do next: the radio's next bytes or the
// reply timer, whichever comes first; nothing for neither.
std::optional<std::int64_t> NextLineEventMs(const sim::SimRadio& radio, const FakeReplyTimer& timer);

class LinkRig {
public:
    LinkRig();
    ~LinkRig();
    LinkRig(const LinkRig&) = delete;
    LinkRig& operator=(const LinkRig&) = delete;

    // The radio commands' part up to the first frame; false when the
    // transfer did not start.
    bool StartRead();
    bool StartWrite();
    bool StartInfoRead();

    // Runs the event loop until the link is idle with no window open (true)
    // or `limitMs` of simulated time have passed or nothing is left to
    // happen while the link still waits (false).
    bool Run(std::int64_t limitMs = 3'600'000);
    // Runs the event loop for `ms` of simulated time.
    void RunFor(std::int64_t ms);
    bool Idle() const;

    // The frames the radio got, as "PROGRAM", "02", "R 0040", "W 0100", "END".
    std::vector<std::string> FrameNames() const;
    // The times of the frames the radio got.
    std::vector<std::int64_t> FrameTimes() const;
    // Frame names from index `first` on.
    std::vector<std::string> FrameNamesFrom(std::size_t first) const;

    FakeClock clock;
    sim::SimRadio radio{clock};
    FakePort port{&radio};
    FakeReplyTimer timer{clock};
    FakeLinkUi ui{clock};
    FakeUi screen;
    FakeImageConversion conversion;
    FakeDataHooks hooks;
    RecordingTrace trace;
    LinkEngine engine{port, timer, ui, &conversion, &hooks, &trace};

private:
    bool Step(std::int64_t endMs, bool stopWhenIdle);
};

using sim::FrameName;

}  // namespace k26::test
