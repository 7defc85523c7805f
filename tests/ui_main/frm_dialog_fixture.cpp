#include "frm_dialog_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/config_files.h"
#include "core/message_tables.h"
#include "core/program_state.h"
#include "core/ui_language.h"
#include "link/link_state.h"
#include "platform/dialog.h"
#include "tests/support/test_temp_dir.h"

namespace k26::test {

void FrmDialogFixture::SetUp() {
    ResetProgramState();
    ResetLinkState();
    configDir_ = MakeTestTempDir("k26_frm_dialogs_");
    Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
    Program().ConfigFolder = configDir_.string() + "/";
    SetUiLanguage(1);
    InitMessageTables();
}

void FrmDialogFixture::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(configDir_, ec);
    ResetProgramState();
    ResetLinkState();
}

void FrmDialogFixture::UseLanguage(int language) {
    SetUiLanguage(language);
}

std::string FrmDialogFixture::SettingsFile() const { return StartupSettingsFile(); }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void WaitUntilClosed(QDialog& dialog) {
    auto* own = qobject_cast<Dialog*>(&dialog);
    const bool closed = WaitFor([&] { return own ? own->IsUnloaded() : !dialog.isVisible(); }, 20000);
    if (!closed) ADD_FAILURE() << "the dialog never closed";
}

}  // namespace k26::test
