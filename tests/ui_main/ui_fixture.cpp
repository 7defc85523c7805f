#include "ui_fixture.h"


#include "core/band_text.h"
#include "core/common_captions.h"
#include "core/data_state.h"
#include "core/message_tables.h"
#include "core/program_state.h"
#include "core/ui_language.h"
#include "tests/support/test_temp_dir.h"

namespace k26::test {

void UiFixture::SetUp() {
    ResetProgramState();
    ResetDataState();
    configDir_ = MakeTestTempDir("k26_ui_main_");
    Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
    Program().ConfigFolder = configDir_.string() + "/";
    SetUiLanguage(1);
    InitMessageTables();
    InitCommonCaptions();
    SetDefaultBand();
}

void UiFixture::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(configDir_, ec);
    ResetProgramState();
    ResetDataState();
}

void UiFixture::UseLanguage(int language) {
    Program().UiLanguage = language;
    Program().LanguageFilePath = language == 2 ? "language/chinese.ini" : "language/english.ini";
}

}  // namespace k26::test
