#include "tests/support/qt/serial_link_rig.h"

#include <QEventLoop>
#include <QTimer>

#include "core/program_state.h"
#include "link/link_state.h"
#include "link/radio_image.h"

namespace k26::test {

SerialLinkRig::SerialLinkRig(bool paced) : line(radio, pty, paced) {
    ResetLinkState();
    ResetProgramState();
    ResetWorkingImage();
    Program().ComPortNumber = pty.SlavePath();
    for (int a = 0; a < static_cast<int>(sim::kMemorySize); ++a)
        radio.Memory()[static_cast<std::size_t>(a)] = RadioPattern(a);
    // The radio answers as soon as a frame is in: on a paced line the echo
    // takes longer than any answer would, unpaced the tests run faster.
    radio.SetReplyLatencyMs(0);
    port.ConnectEngine(engine);
    timer.ConnectEngine(engine);
    if (pty.Ok()) line.Start();
}

SerialLinkRig::~SerialLinkRig() {
    line.Stop();
    port.DisconnectEngine();
    timer.DisconnectEngine();
    if (port.IsOpen()) port.Close();
    ResetLinkState();
    ResetProgramState();
    ResetWorkingImage();
}

void SerialLinkRig::PullCable() {
    line.Stop();
    pty.ReleaseSlave();
    pty.CloseMaster();
}

bool SerialLinkRig::StartRead() {
    Link().LinkMode = kLinkRead;
    if (!engine.OpenLink()) return false;
    engine.PrepareImage();
    startedAt = Clock::now();
    engine.SendProgramCommand();
    return true;
}

bool SerialLinkRig::StartWrite() {
    Link().LinkMode = kLinkWrite;
    if (!engine.OpenLink()) return false;
    engine.PrepareImage();
    if (!engine.ConvertDataForWrite()) {
        engine.CancelTransferStart();
        return false;
    }
    startedAt = Clock::now();
    engine.SendProgramCommand();
    return true;
}

bool SerialLinkRig::Idle() const {
    return Link().LinkMode == kLinkIdle && !engine.InteractionOpen() && !windows.AnyOpen();
}

bool SerialLinkRig::RunUntil(const std::function<bool()>& done, int limitMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    loop_ = &loop;
    done_ = &done;
    limit.start(limitMs);
    look.start(10);
    loop.exec();
    loop_ = nullptr;
    done_ = nullptr;
    return done();
}

void SerialLinkRig::AnswerOne() {
    windows.AnswerNext(engine);
    if (loop_ && done_ && (*done_)()) loop_->quit();
}

void SerialLinkRig::QueuedWindows::Posted() {
    rig_.postedAt.push_back(Clock::now());
    // One answer per window, from the event loop.
    QTimer::singleShot(0, &rig_.context_, [this] { rig_.AnswerOne(); });
}

void SerialLinkRig::QueuedWindows::PostMessage(InteractionTicket ticket, LinkMessage message, const std::string& text) {
    rig_.windows.PostMessage(ticket, message, text);
    Posted();
}

void SerialLinkRig::QueuedWindows::PostRetryCancel(InteractionTicket ticket, const std::string& text) {
    rig_.windows.PostRetryCancel(ticket, text);
    Posted();
}

void SerialLinkRig::QueuedWindows::PostPasswordEntry(InteractionTicket ticket) {
    rig_.windows.PostPasswordEntry(ticket);
    Posted();
}

void SerialLinkRig::QueuedWindows::PostEmbeddedInfo(InteractionTicket ticket) {
    rig_.windows.PostEmbeddedInfo(ticket);
    Posted();
}

}  // namespace k26::test
