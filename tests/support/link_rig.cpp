/*
 * Implements the fake image converter and a deterministic event loop that drives the link engine
 * against the simulated radio. Each step hands ready port bytes to the engine first, then fires a
 * due reply timer, then a due scripted window answer, and only otherwise moves the fake clock to
 * the earliest pending event. Construction and destruction reset the shared link, program and
 * working-image state, so one rig leaves nothing behind for the next.
 */
#include "link_rig.h"

#include <algorithm>

#include "core/state/program_state.h"
#include "link/link_state.h"
#include "link/radio_image.h"

namespace k26::test {

void FakeImageConversion::InitImage() {
    ++initImageCalls;
    WorkingImage().Bytes.fill(kPresetMark);
}

void FakeImageConversion::SetCommData() {
    ++setCommDataCalls;
    if (failSetCommData) {
        Link().SetCommDataOk = false;
        return;
    }
    // Bytes below 0x0100 keep what InitImage left; on failure the image is left untouched and only
    // SetCommDataOk records it.
    for (int a = 0x0100; a < static_cast<int>(kRadioImageSize); ++a) WorkingImage()[static_cast<std::size_t>(a)] = WritePattern(a);
}

std::uint8_t RadioPattern(int address) {
    // Four addresses read 0xFF; others mix in the high byte, e.g. 0x0100 gives 1792 + 3 + 5 =
    // 0x708, stored as 0x08.
    if (address >= 0x4C && address <= 0x4F) return 0xFF;
    return static_cast<std::uint8_t>(address * 7 + (address >> 8) * 3 + 5);
}

bool RunLineEvent(FakePort& port, FakeReplyTimer& timer, const FakeClock& clock, LinkEngine& engine,
                  const std::function<void()>& beforeDelivery) {
    port.Pull();
    // Received bytes win over a timer due at the same instant.
    if (port.ReadyToDeliver()) {
        if (beforeDelivery) beforeDelivery();
        const std::vector<std::uint8_t> data = port.TakeInput();
        engine.MSComm1_OnComm(data);
        return true;
    }
    if (timer.deadline && *timer.deadline <= clock.now) {
        // Cleared before the handler runs, so the handler may arm a new deadline and this one
        // fires only once.
        timer.deadline.reset();
        engine.WaitTimer_Timer();
        return true;
    }
    return false;
}

std::optional<std::int64_t> NextLineEventMs(const sim::SimRadio& radio, const FakeReplyTimer& timer) {
    std::optional<std::int64_t> next = radio.NextDueMs();
    // On a tie the radio's time is kept.
    if (timer.deadline && (!next || *timer.deadline < *next)) next = timer.deadline;
    return next;
}

LinkRig::LinkRig() {
    ResetLinkState();
    ResetProgramState();
    ResetWorkingImage();
    Program().ComPortNumber = kSimDevice;
    for (int a = 0; a < static_cast<int>(sim::kMemorySize); ++a) radio.Memory()[static_cast<std::size_t>(a)] = RadioPattern(a);
}

LinkRig::~LinkRig() {
    ResetLinkState();
    ResetProgramState();
    ResetWorkingImage();
}

bool LinkRig::StartRead() { return engine.StartTransfer(kLinkRead); }
bool LinkRig::StartWrite() { return engine.StartTransfer(kLinkWrite); }
bool LinkRig::StartInfoRead() { return engine.StartTransfer(kLinkInfoRead); }

bool LinkRig::Idle() const { return Link().LinkMode == kLinkIdle && !engine.InteractionOpen() && !ui.AnyOpen(); }

// One event: data delivered, the timer fired, a window answered, or the
// clock moved on. False when there is nothing more to do.
bool LinkRig::Step(std::int64_t endMs, bool stopWhenIdle) {
    if (RunLineEvent(port, timer, clock, engine)) return true;
    if (const auto at = ui.NextAnswerMs(); at && *at <= clock.now) {
        ui.AnswerNext(engine);
        return true;
    }
    // Checked only after due events, so a final reply or answer still runs before Run stops.
    if (stopWhenIdle && Idle()) return false;

    std::optional<std::int64_t> next = NextLineEventMs(radio, timer);
    if (const auto at = ui.NextAnswerMs(); at && (!next || *at < *next)) next = at;
    if (!next || *next > endMs) {
        // Only RunFor moves the clock to the end; Run leaves it where the last event was.
        if (!stopWhenIdle) clock.now = std::max(clock.now, endMs);
        return false;
    }
    // max keeps the clock from going back when an event's time has already passed.
    clock.now = std::max(clock.now, *next);
    return true;
}

bool LinkRig::Run(std::int64_t limitMs) {
    const std::int64_t end = clock.now + limitMs;
    while (Step(end, true)) {
    }
    return Idle();
}

void LinkRig::RunFor(std::int64_t ms) {
    const std::int64_t end = clock.now + ms;
    while (Step(end, false)) {
    }
}

std::vector<std::string> LinkRig::FrameNamesFrom(std::size_t first) const {
    std::vector<std::string> names;
    const auto& log = radio.Log();
    for (std::size_t i = first; i < log.size(); ++i) names.push_back(FrameName(log[i]));
    return names;
}

std::vector<std::string> LinkRig::FrameNames() const { return FrameNamesFrom(0); }

std::vector<std::int64_t> LinkRig::FrameTimes() const {
    std::vector<std::int64_t> times;
    for (const auto& f : radio.Log()) times.push_back(f.atMs);
    return times;
}

}  // namespace k26::test
