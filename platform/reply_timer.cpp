/*
 * Drives a single-shot precise QTimer whose countdown restarts on each interval or Enabled change,
 * and which disarms itself before signalling.
 */
#include "platform/reply_timer.h"

namespace k26 {

ReplyTimer::ReplyTimer(int intervalMs, QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ReplyTimer::OnTimeout);
    SetInterval(intervalMs);
}

void ReplyTimer::SetInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    Restart();
}

void ReplyTimer::SetEnabled(bool on) {
    enabled_ = on;
    Restart();
}

void ReplyTimer::Restart() {
    timer_.stop();
    if (enabled_ && interval_ > 0) timer_.start(interval_);
}

void ReplyTimer::OnTimeout() {
    // A tick that raced with disarming is not delivered.
    if (!enabled_) return;
    // Cleared before the emit, so a handler that calls SetEnabled(true) arms it again.
    enabled_ = false;
    emit Timer();
}

}  // namespace k26
