/*
 * Adapts the window's reply timer control to the engine's LinkReplyTimer: ConnectEngine routes
 * each tick to LinkEngine::WaitTimer_Timer, while Arm and Stop only enable or disable the control.
 */
#include "platform/serial_link_timer.h"

#include <QObject>

#include "link/link_engine.h"

namespace k26 {

SerialLinkTimer::SerialLinkTimer(ReplyTimer& timer) : timer_(timer) {}

SerialLinkTimer::~SerialLinkTimer() { DisconnectEngine(); }

void SerialLinkTimer::ConnectEngine(LinkEngine& engine) {
    // Dropping any earlier connection first means a second ConnectEngine never delivers each tick
    // twice.
    DisconnectEngine();
    // The lambda holds the engine by reference, so the engine must outlive this connection until
    // DisconnectEngine or the destructor cuts it.
    tick_ = QObject::connect(&timer_, &ReplyTimer::Timer, &timer_, [&engine] { engine.WaitTimer_Timer(); });
}

void SerialLinkTimer::DisconnectEngine() { QObject::disconnect(tick_); }

void SerialLinkTimer::Arm(int milliseconds) {
    if (timer_.Interval() != milliseconds) timer_.SetInterval(milliseconds);
    // Enabling restarts a full interval, also when the timer was armed.
    timer_.SetEnabled(true);
}

void SerialLinkTimer::Stop() { timer_.SetEnabled(false); }

}  // namespace k26
