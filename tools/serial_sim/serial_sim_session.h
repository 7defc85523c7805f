#pragma once
// The protocol engine on the program's real serial code (SerialComm and the
// reply timer control, through their adapters), talking over a
// pseudo-terminal to the simulated radio, which runs on the far side on a
// thread of its own. The link's windows are whatever the owner passes in;
// they answer from the event loop, as real windows do once the engine's call
// has returned. Used by the serial tests' rig and by the transfer benchmark.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "link/image_conversion.h"
#include "link/link_engine.h"
#include "platform/reply_timer.h"
#include "platform/serial_comm.h"
#include "platform/serial_link_port.h"
#include "platform/serial_link_timer.h"
#include "sim/pty_pair.h"
#include "sim/pty_radio.h"
#include "sim/sim_clock.h"
#include "sim/sim_radio.h"

class QEventLoop;

namespace k26::sim {

class SerialSimSession {
public:
    using Clock = std::chrono::steady_clock;

    // `paced`: the radio's line runs at the 9600-baud byte rate. Puts the
    // link and the program state back to their start, points the port
    // setting at the pseudo-terminal and starts the radio. None of the
    // objects passed is owned; `conversion` and `data` may be null.
    SerialSimSession(LinkInteraction& windows, bool paced, ImageConversion* conversion = nullptr,
                     DataModelHooks* data = nullptr);
    ~SerialSimSession();
    SerialSimSession(const SerialSimSession&) = delete;
    SerialSimSession& operator=(const SerialSimSession&) = delete;

    bool Ok() const { return pty.Ok(); }
    const std::string& Error() const { return pty.Error(); }

    // The radio may be touched (memory, switches, log) only while stopped.
    void StartRadio() { line.Start(); }
    void StopRadio() { line.Stop(); }
    // The cable is pulled: the radio stops and its side of the line closes.
    void PullCable();

    // Starts a transfer of `mode` as the radio commands do (without their
    // confirmation); startedAt is when its first PROGRAM went out.
    bool Start(std::int32_t mode);
    // Runs the event loop until `done` holds or `limitMs` passed; `done` is
    // looked at every 10 ms and after every Recheck().
    bool RunUntil(const std::function<bool()>& done, int limitMs);
    // Until the link is idle with no window of it open.
    bool RunToEnd(int limitMs);
    // Looks at the running RunUntil's condition now (after a window closed).
    void Recheck();

    Clock::time_point startedAt{};

    // The reply timer runs at least this long whenever the engine arms it (0:
    // the engine's own time-out). A test of a transfer without time-outs sets
    // it long, so that a reply a busy machine delivers late is not sent for
    // again.
    int shortestReplyTimeoutMs = 0;

    // The far side.
    PtyPair pty;
    SteadyTimeSource radioClock;
    SimRadio radio{radioClock};
    PtyRadioThread line;
    // The program side.
    SerialComm comm;
    ReplyTimer waitTimer{kReplyTimeoutMs};
    SerialLinkPort port{comm};
    SerialLinkTimer timer{waitTimer};
    // What the engine arms: `timer`, for shortestReplyTimeoutMs at least.
    class ArmedAtLeast final : public LinkReplyTimer {
    public:
        explicit ArmedAtLeast(SerialSimSession& session) : session_(session) {}
        void Arm(int milliseconds) override;
        void Stop() override { session_.timer.Stop(); }

    private:
        SerialSimSession& session_;
    } engineTimer{*this};
    LinkEngine engine;

private:
    QEventLoop* loop_ = nullptr;
    const std::function<bool()>* done_ = nullptr;
};

}  // namespace k26::sim
