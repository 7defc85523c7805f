// The protocol engine's reply timer on the main window's timer control:
//
//   ReplyTimer WaitTimer;
//   SerialLinkTimer linkTimer{WaitTimer};
//   ... LinkEngine engine{linkPort, linkTimer, windows, ...};
//   linkTimer.ConnectEngine(engine);
//
// Arm sets the interval and enables the one-shot timer (a full interval
// each time); its tick goes to LinkEngine::WaitTimer_Timer.
#pragma once

#include <QMetaObject>

#include "link/link_port.h"
#include "platform/reply_timer.h"

namespace k26 {

class LinkEngine;

class SerialLinkTimer final : public LinkReplyTimer {
public:
    explicit SerialLinkTimer(ReplyTimer& timer);
    ~SerialLinkTimer() override;
    SerialLinkTimer(const SerialLinkTimer&) = delete;
    SerialLinkTimer& operator=(const SerialLinkTimer&) = delete;

    void ConnectEngine(LinkEngine& engine);
    void DisconnectEngine();

    void Arm(int milliseconds) override;
    void Stop() override;

private:
    ReplyTimer& timer_;
    QMetaObject::Connection tick_;
};

}  // namespace k26
