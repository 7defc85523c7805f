#pragma once
// The fixture of the window-less rules' tests: each test starts from, and
// leaves behind, a fresh program, data and band state with no screen
// services; in between the language is English from the source tree's
// language files, the message tables and shared captions are built, and the
// config folder is a fresh folder of the test's own. The UI tests' fixture
// (support/qt/ui_test_fixture.h) builds on it and adds the windows' state.
#include <gtest/gtest.h>

#include <filesystem>

namespace k26::test {

// The window-less code's process-wide state back to how the program starts.
void ResetCoreState();

class CoreTest : public ::testing::Test {
    // Built before everything else of the fixture and gone after it.
    struct Reset {
        Reset() { ResetCoreState(); }
        ~Reset() { ResetCoreState(); }
    } reset_;

protected:
    CoreTest();
    ~CoreTest() override;

    // English (1) or Chinese (2), with its language file.
    static void UseLanguage(int language);

    std::filesystem::path configDir_;
};

}  // namespace k26::test
