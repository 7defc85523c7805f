/*
 * Keeps UI tests from hanging on modal windows by failing the test and hiding each modal window
 * that is still up. Watchdog attaches a filter object owned by the dialog; it arms a single-shot
 * timer on each show and stops it on hide. ModalWindowGuard polls the active modal widget every
 * 100 ms and acts once the same window has stayed past its limit. Both paths end in
 * CloseModalWindows, which hides windows from the innermost outward until none is left or one
 * comes back.
 */
#include "support/qt/waits.h"

#include <QEvent>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace k26::test {

namespace {

std::string Describe(const QWidget& window) {
    return std::string(window.metaObject()->className()) + " \"" + window.windowTitle().toStdString() + "\"";
}

}  // namespace

void CloseModalWindows(const std::string& why) {
    std::string closed;
    // A window that does not leave the modal stack when hidden is not tried
    // twice.
    QSet<QWidget*> tried;
    while (QWidget* window = QApplication::activeModalWidget()) {
        if (tried.contains(window)) break;
        tried.insert(window);
        closed += (closed.empty() ? "" : ", ") + Describe(*window);
        window->hide();
    }
    ADD_FAILURE() << why << " (closed: " << (closed.empty() ? "nothing" : closed) << ")";
}

namespace {

// Runs the watchdog's deadline while the dialog is up.
class ShowDeadline : public QObject {
public:
    ShowDeadline(QDialog& dialog, int deadlineMs) : QObject(&dialog), deadlineMs_(deadlineMs) {
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, this, [&dialog] {
            CloseModalWindows("the modal show of " + Describe(dialog) + " is still waiting");
            dialog.hide();
        });
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) deadline_.start(deadlineMs_);
        if (event->type() == QEvent::Hide) deadline_.stop();
        return false;
    }

private:
    int deadlineMs_;
    QTimer deadline_;
};

}  // namespace

// The dialog is the object's QObject parent, so the deadline goes when the dialog does.
void Watchdog(QDialog& dialog, int deadlineMs) { new ShowDeadline(dialog, deadlineMs); }

bool WaitUntilActive(QWidget& window) { return QTest::qWaitForWindowActive(&window, kWaitDeadlineMs); }

bool WaitUntilExposed(QWidget& window) { return QTest::qWaitForWindowExposed(&window, kWaitDeadlineMs); }

ModalWindowGuard::ModalWindowGuard(int afterMs, QObject* parent) : QObject(parent), afterMs_(afterMs) {
    poll_.setInterval(100);
    QObject::connect(&poll_, &QTimer::timeout, this, &ModalWindowGuard::Look);
    poll_.start();
}

void ModalWindowGuard::Look() {
    QWidget* window = QApplication::activeModalWidget();
    if (window != watched_) {
        watched_ = window;
        since_.start();
    } else if (window && since_.hasExpired(afterMs_)) {
        CloseModalWindows("a modal window was up for " + std::to_string(afterMs_) + " ms");
        // Cleared so that the next poll restarts the clock for whatever modal window is then up.
        watched_ = nullptr;
    }
}

}  // namespace k26::test
