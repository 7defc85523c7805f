#include "support/core_test_fixture.h"

#include <string>
#include <system_error>

#include "core/common_captions.h"
#include "core/data_state.h"
#include "core/message_tables.h"
#include "core/program_state.h"
#include "core/ui_language.h"
#include "core/ui_services.h"
#include "core/working_band.h"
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

CoreTest::~CoreTest() {
    std::error_code ec;
    std::filesystem::remove_all(configDir_, ec);
}

void CoreTest::UseLanguage(int language) { SetUiLanguage(language); }

}  // namespace k26::test
