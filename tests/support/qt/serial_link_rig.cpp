#include "tests/support/qt/serial_link_rig.h"

#include <QTimer>

#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/qt/waits.h"

namespace k26::test {

SerialLinkRig::SerialLinkRig(bool paced) : session(queued_, paced, &conversion, &hooks) {
    // No transfer of the rig's tests runs into a time-out on purpose: a reply
    // that a busy machine hands over late must not be asked for again.
    session.shortestReplyTimeoutMs = kWaitDeadlineMs;
    ResetWorkingImage();
    // The radio runs already: its memory is set while it is stopped.
    session.StopRadio();
    for (int a = 0; a < static_cast<int>(sim::kMemorySize); ++a)
        radio.Memory()[static_cast<std::size_t>(a)] = RadioPattern(a);
    if (session.Ok()) session.StartRadio();
}

SerialLinkRig::~SerialLinkRig() {
    session.StopRadio();
    ResetWorkingImage();
}

bool SerialLinkRig::Idle() const {
    return Link().LinkMode == kLinkIdle && !engine.InteractionOpen() && !windows.AnyOpen();
}

void SerialLinkRig::QueuedWindows::Posted() {
    rig_.postedAt.push_back(Clock::now());
    // One answer per window, from the event loop.
    QTimer::singleShot(0, &rig_.context_, [this] {
        rig_.windows.AnswerNext(rig_.engine);
        rig_.session.Recheck();
    });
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
