#pragma once
// Tests wait for a condition, never for a fixed time: a wait on the event
// loop ends as soon as what it waits for holds, and its deadline lies far
// beyond what any test needs on a busy machine, so that only a hang reaches
// it.
#include <QDialog>

namespace k26::test {

inline constexpr int kWaitDeadlineMs = 30000;

// Fails the test and hides `dialog` should a modal show of it still be
// waiting at the deadline.
void Watchdog(QDialog& dialog);

}  // namespace k26::test
