#include "support/qt/waits.h"

#include <QSet>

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

void Watchdog(QDialog& dialog, int deadlineMs) {
    QTimer::singleShot(deadlineMs, &dialog, [&dialog] {
        CloseModalWindows("the modal show of " + Describe(dialog) + " is still waiting");
        dialog.hide();
    });
}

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
        watched_ = nullptr;
    }
}

}  // namespace k26::test
