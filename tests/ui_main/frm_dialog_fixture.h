#pragma once
// A fresh program and link state for the tests of the link's dialogs and
// the About box: the source tree's language files, English, the fixed
// message tables, scripted services and a config folder of its own.
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>

#include "support/qt/ui_test_fixture.h"
#include "support/qt/waits.h"

namespace k26::test {

class FrmDialogFixture : public UiTest {
protected:
    // The config folder's mysetup.ini.
    std::string SettingsFile() const;
};

// Runs the event loop until `condition` holds (true) or `timeoutMs` of wall
// time have passed (false).
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kWaitDeadlineMs);

// Runs the event loop until `dialog` has been closed, or fails at the
// deadline (a window that never closes).
void WaitUntilClosed(QDialog& dialog);

}  // namespace k26::test
