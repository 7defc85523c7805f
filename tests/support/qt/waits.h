#pragma once
// Tests wait for a condition, never for a fixed time: a wait on the event
// loop ends as soon as what it waits for holds, and its deadline lies far
// beyond what any test needs on a busy machine, so that only a hang reaches
// it. A real modal window a test shows is watched until its show returns:
// should it still be up at the deadline, the test fails and the window is
// closed, so that a test can fail but never hang. A deadline shorter than
// that counts from the moment what it waits on is there (the window up and
// active): bringing it up takes a busy machine long, and that wait has the
// long deadline.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>

namespace k26::test {

inline constexpr int kWaitDeadlineMs = 30000;

// Fails the test with `why` and closes every modal window still up, the
// innermost first, so that each of their modal loops ends.
void CloseModalWindows(const std::string& why);

// Fails the test and closes `dialog`, and whatever modal window came up over
// it, should a show of it still be waiting `deadlineMs` after the dialog
// came up. Each show counts anew; one that ended leaves nothing behind.
void Watchdog(QDialog& dialog, int deadlineMs = kWaitDeadlineMs);

// Wait, up to the long deadline, until `window` is up and active, or shown
// on the screen: Qt's own waits give up after 5 s.
[[nodiscard]] bool WaitUntilActive(QWidget& window);
[[nodiscard]] bool WaitUntilExposed(QWidget& window);

// Watches every modal window of the program from its event loop while it
// lives: one that stays up for `afterMs` fails the test that showed it and
// is closed. The net under the rigs here, for a window a test shows unawares;
// the Qt test programs keep one for their whole run.
class ModalWindowGuard : public QObject {
public:
    explicit ModalWindowGuard(int afterMs, QObject* parent = nullptr);

private:
    void Look();

    int afterMs_;
    QTimer poll_;
    QPointer<QWidget> watched_;
    QElapsedTimer since_;
};

// Shows a real modal window through `show` and runs `act` on it from inside
// its modal loop once it is up and active, as a user acts on it (looked for
// every 10 ms). Should none come up by the long deadline, or should one
// still be up `deadlineMs` after `act` began, the test fails and the window
// is closed: the show always returns.
template <class Window, class Show, class Act>
auto ShowAndActWhenUp(Show show, Act act, int deadlineMs = kWaitDeadlineMs) {
    bool acted = false;
    // A timer of its own: `act` may open a modal window of its own, and the
    // poll does not fire again while its own handler waits in that loop.
    QTimer deadline;
    deadline.setSingleShot(true);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || !window->isActiveWindow()) return;
        poll.stop();
        acted = true;
        deadline.start(deadlineMs);
        act(*window);
    });
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        poll.stop();
        const std::string window = Window::staticMetaObject.className();
        CloseModalWindows(acted ? "the " + window + " is still up after the test acted on it"
                                : "no " + window + " came up");
    });
    poll.start();
    deadline.start(kWaitDeadlineMs);
    return show();
}

}  // namespace k26::test
