#pragma once
// The protocol engine on the real serial code against the simulated radio
// (SerialSimSession), with the engine's posted windows answered from the
// event loop by a FakeLinkUi's script and fake converters. The reply timer
// waits as long as a test may wait (kWaitDeadlineMs), not 300 ms.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <QObject>

#include "tests/support/fake_clock.h"
#include "tests/support/fake_link_ui.h"
#include "tests/support/fake_ui.h"
#include "tests/support/link_rig.h"
#include "tools/serial_sim/serial_sim_session.h"

namespace k26::test {

class SerialLinkRig {
public:
    using Clock = std::chrono::steady_clock;

    // `paced`: the radio's line runs at the 9600-baud byte rate. The radio
    // starts running; its memory holds RadioPattern.
    explicit SerialLinkRig(bool paced = false);
    ~SerialLinkRig();
    SerialLinkRig(const SerialLinkRig&) = delete;
    SerialLinkRig& operator=(const SerialLinkRig&) = delete;

    bool Ok() const { return session.Ok(); }
    const std::string& Error() const { return session.Error(); }

    // The radio may be touched (memory, switches, log) only while stopped.
    void StartRadio() { session.StartRadio(); }
    void StopRadio() { session.StopRadio(); }
    void PullCable() { session.PullCable(); }

    // The radio commands' part up to the first frame, as in LinkRig; false
    // when the transfer did not start.
    bool StartRead() { return session.Start(kLinkRead); }
    bool StartWrite() { return session.Start(kLinkWrite); }

    // Runs the event loop until `done` holds or `limitMs` passed; `done` is
    // looked at after every answered window and every 10 ms.
    bool RunUntil(const std::function<bool()>& done, int limitMs) { return session.RunUntil(done, limitMs); }
    // Until the link is idle with no window open.
    bool RunToEnd(int limitMs) { return RunUntil([this] { return Idle(); }, limitMs); }
    bool Idle() const;

    // When each window was posted (parallel to windows.posted).
    std::vector<Clock::time_point> postedAt;

    FakeClock windowClock;  // stands still: every window is answered at once
    FakeLinkUi windows{windowClock};
    FakeUi screen;
    FakeImageConversion conversion;
    FakeDataHooks hooks;

private:
    // Records through `windows` and queues each answer on the event loop.
    class QueuedWindows final : public LinkInteraction {
    public:
        explicit QueuedWindows(SerialLinkRig& rig) : rig_(rig) {}
        void PostMessage(InteractionTicket ticket, LinkMessage message, const std::string& text) override;
        void PostRetryCancel(InteractionTicket ticket, const std::string& text) override;
        void PostPasswordEntry(InteractionTicket ticket) override;
        void PostEmbeddedInfo(InteractionTicket ticket) override;
        void SetProgressValue(int percent) override { rig_.windows.SetProgressValue(percent); }
        void CloseProgress() override { rig_.windows.CloseProgress(); }
        void SetCheckProgress(int percent) override { rig_.windows.SetCheckProgress(percent); }

    private:
        void Posted();
        SerialLinkRig& rig_;
    };

    QObject context_;
    QueuedWindows queued_{*this};

public:
    sim::SerialSimSession session;
    // The session's parts, under the names the tests use.
    sim::PtyPair& pty = session.pty;
    sim::SimRadio& radio = session.radio;
    SerialLinkPort& port = session.port;
    LinkEngine& engine = session.engine;
};

}  // namespace k26::test
