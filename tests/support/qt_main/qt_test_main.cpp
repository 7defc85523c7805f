// Entry point of the Qt test programs: one QApplication on the offscreen
// platform for the whole run, then every GoogleTest case.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "support/qt/waits.h"
#include "tests/support/test_temp_dir.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps settings in the user's configuration folder: the program's
    // K_26.conf and the file dialogs' QtProject.conf. A folder of this
    // process's own holds them, so that a test neither reads nor changes the
    // user's and no two test processes share them.
    const std::filesystem::path config = k26::test::MakeTestTempDir("k26_qt_config_");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // Qt's run-time folder, where none is given, is otherwise one folder in
    // the temporary folder for all processes of the user.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path runtime = config / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        // QApplication switches to the user's locale; numbers stay with ".".
        std::setlocale(LC_NUMERIC, "C");
        // Past the rigs' own deadlines, so that theirs is the failure
        // reported: a rig's window may take the long deadline to come up and
        // as long again once acted on.
        k26::test::ModalWindowGuard guard(2 * k26::test::kWaitDeadlineMs + 10000);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    std::error_code ec;
    std::filesystem::remove_all(config, ec);
    return result;
}
