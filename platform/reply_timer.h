// A one-shot timer in the manner of a form's timer control: an interval in
// milliseconds and an Enabled switch. When the interval has passed the timer
// switches itself off and then raises Timer(), so the handler may arm it
// again. Ticks also arrive while a modal window runs its own event loop.
#pragma once

#include <QObject>
#include <QTimer>

namespace k26 {

class ReplyTimer : public QObject {
    Q_OBJECT

public:
    explicit ReplyTimer(int intervalMs = 0, QObject* parent = nullptr);

    // A new interval while enabled starts the countdown again. An interval of
    // 0 never ticks, whatever Enabled says.
    void SetInterval(int ms);
    int Interval() const { return interval_; }

    // Arming starts a full interval, also when the timer was armed already,
    // so every reply gets its whole waiting time. Disarming drops a pending
    // tick.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

signals:
    // The interval has passed; Enabled() is already false.
    void Timer();

private:
    void Restart();
    void OnTimeout();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

}  // namespace k26
