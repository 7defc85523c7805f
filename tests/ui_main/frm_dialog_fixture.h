#pragma once
// A fresh program and link state for the tests of the link's dialogs and
// the About box: the source tree's language files, English, the fixed
// message tables, scripted services and a config folder of its own.
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>

#include "support/qt/scripted_services.h"

namespace k26::test {

class FrmDialogFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // English (1) or Chinese (2).
    static void UseLanguage(int language);
    // The config folder's mysetup.ini.
    std::string SettingsFile() const;

    std::filesystem::path configDir_;
    ScriptedServices services_;
};

// Runs the event loop until `condition` holds (true) or `timeoutMs` of wall
// time have passed (false).
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the event loop until `dialog` has been closed, or fails after a few
// seconds of wall time (a window that never closes).
void WaitUntilClosed(QDialog& dialog);

}  // namespace k26::test
