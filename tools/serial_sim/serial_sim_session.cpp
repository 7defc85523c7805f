/*
 * Wires the link engine to the pseudo-terminal radio and runs the Qt event loop for tests. The
 * constructor resets the link and program state, points the port setting at the pseudo-terminal
 * and connects the port and timer adapters to the engine. It also starts the radio thread when the
 * pseudo-terminal opened. The destructor undoes these steps and resets the state again. RunUntil
 * checks its condition every 10 ms and on each Recheck.
 */
#include "tools/serial_sim/serial_sim_session.h"

#include <algorithm>

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "core/state/program_state.h"
#include "link/link_state.h"

namespace k26::sim {

SerialSimSession::SerialSimSession(LinkInteraction& windows, bool paced, ImageConversion* conversion,
                                   DataModelHooks* data)
    : line(radio, pty, paced), engine(port, engineTimer, windows, conversion, data) {
    ResetLinkState();
    ResetProgramState();
    Program().ComPortNumber = pty.SlavePath();
    // The radio answers as soon as a frame is in: on a paced line the echo
    // takes longer than any answer would, unpaced the transfers run faster.
    radio.SetReplyLatencyMs(0);
    port.ConnectEngine(engine);
    timer.ConnectEngine(engine);
    if (pty.Ok()) line.Start();
}

SerialSimSession::~SerialSimSession() {
    line.Stop();
    port.DisconnectEngine();
    timer.DisconnectEngine();
    if (port.IsOpen()) port.Close();
    ResetLinkState();
    ResetProgramState();
}

void SerialSimSession::ArmedAtLeast::Arm(int milliseconds) {
    // Example: with shortestReplyTimeoutMs at 5000, an arm of 300 ms runs for 5000; at 0 the
    // engine's own time is kept.
    session_.timer.Arm(std::max(milliseconds, session_.shortestReplyTimeoutMs));
}

void SerialSimSession::PullCable() {
    line.Stop();
    pty.CloseMaster();
}

bool SerialSimSession::Start(std::int32_t mode) {
    LinkEngine::TransferStart how;
    // startedAt is stamped just before the first PROGRAM is sent.
    how.Launch = [this](std::function<void()> sendProgram) {
        startedAt = Clock::now();
        sendProgram();
    };
    return engine.StartTransfer(mode, how);
}

// Returns at once when the condition already holds, without entering a loop.
bool SerialSimSession::RunUntil(const std::function<bool()>& done, int limitMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    // Published for Recheck, which may quit the loop early; cleared before returning, so a later
    // Recheck does nothing.
    loop_ = &loop;
    done_ = &done;
    limit.start(limitMs);
    look.start(10);
    loop.exec();
    loop_ = nullptr;
    done_ = nullptr;
    // Checked again, so the result is false when the limit ran out first.
    return done();
}

bool SerialSimSession::RunToEnd(int limitMs) {
    return RunUntil([this] { return Link().LinkMode == kLinkIdle && !engine.InteractionOpen(); }, limitMs);
}

void SerialSimSession::Recheck() {
    if (loop_ && done_ && (*done_)()) loop_->quit();
}

}  // namespace k26::sim
