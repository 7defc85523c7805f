/*
 * Puts the window-less code's process-wide state back to how the program starts. Each test also
 * gets a private config folder in a fresh temporary directory, which is removed when the fixture
 * is destroyed.
 */
#include "support/core_test_fixture.h"

#include <string>
#include <system_error>

#include "core/frequency/working_band.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/state/ui_language.h"
#include "core/state/ui_services.h"
#include "core/texts/common_captions.h"
#include "core/texts/message_tables.h"
#include "tests/support/test_temp_dir.h"

namespace k26::test {

void ResetCoreState() {
    ResetProgramState();
    ResetDataState();
    ResetWorkingBand();
    ResetUiServices();
    SetUiLanguage(1);
    InitMessageTables();
    InitCommonCaptions();
}

CoreTest::CoreTest() {
    configDir_ = MakeTestTempDir("k26_core_test_");
    Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
    Program().ConfigFolder = configDir_.string() + "/";
}

// The error_code form keeps a failed removal from throwing out of the destructor.
CoreTest::~CoreTest() {
    std::error_code ec;
    std::filesystem::remove_all(configDir_, ec);
}

void CoreTest::UseLanguage(int language) { SetUiLanguage(language); }

}  // namespace k26::test
