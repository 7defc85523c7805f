#pragma once
// The protocol engine on the real serial code: SerialComm and the reply
// timer control, through their adapters, on a pseudo-terminal whose far side
// runs the simulated radio on a thread of its own. The engine's posted
// windows are answered from the event loop by a FakeLinkUi's script, as
// real windows answer once the engine's call has returned.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <QObject>

#include "link/link_engine.h"
#include "platform/reply_timer.h"
#include "platform/serial_comm.h"
#include "platform/serial_link_port.h"
#include "platform/serial_link_timer.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_link_ui.h"
#include "tests/support/fake_ui.h"
#include "tests/support/link_rig.h"
#include "tests/support/pty_pair.h"
#include "tests/support/pty_radio.h"
#include "tests/support/sim_clock.h"
#include "tests/support/sim_radio.h"

class QEventLoop;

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

    bool Ok() const { return pty.Ok(); }
    const std::string& Error() const { return pty.Error(); }

    // The radio may be touched (memory, switches, log) only while stopped.
    void StartRadio() { line.Start(); }
    void StopRadio() { line.Stop(); }
    // The cable is pulled: the radio stops and its side of the line closes.
    void PullCable();

    // The radio commands' part up to the first frame, as in LinkRig; false
    // when the transfer did not start.
    bool StartRead();
    bool StartWrite();

    // Runs the event loop until `done` holds or `limitMs` passed; `done` is
    // looked at after every answered window and every 10 ms.
    bool RunUntil(const std::function<bool()>& done, int limitMs);
    // Until the link is idle with no window open.
    bool RunToEnd(int limitMs) { return RunUntil([this] { return Idle(); }, limitMs); }
    bool Idle() const;

    // When the running transfer's PROGRAM was first sent, and when each
    // window was posted (parallel to windows.posted).
    Clock::time_point startedAt{};
    std::vector<Clock::time_point> postedAt;

    // The far side.
    PtyPair pty;
    sim::SteadyTimeSource radioClock;
    sim::SimRadio radio{radioClock};
    sim::PtyRadioThread line;
    // The program side.
    SerialComm comm;
    ReplyTimer waitTimer{kReplyTimeoutMs};
    SerialLinkPort port{comm};
    SerialLinkTimer timer{waitTimer};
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

    private:
        void Posted();
        SerialLinkRig& rig_;
    };

    void AnswerOne();

    QObject context_;
    QueuedWindows queued_{*this};
    QEventLoop* loop_ = nullptr;
    const std::function<bool()>* done_ = nullptr;

public:
    LinkEngine engine{port, timer, queued_, &conversion, &hooks};
};

}  // namespace k26::test
