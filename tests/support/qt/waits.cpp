#include "support/qt/waits.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace k26::test {

void Watchdog(QDialog& dialog) {
    QTimer::singleShot(kWaitDeadlineMs, &dialog, [&dialog] {
        ADD_FAILURE() << "modal show still waiting";
        dialog.hide();
    });
}

}  // namespace k26::test
