#include "support/qt/ui_test_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <random>

#include "core/common_captions.h"
#include "core/data_state.h"
#include "core/message_tables.h"
#include "core/program_state.h"
#include "core/ui_language.h"
#include "core/ui_services.h"
#include "core/working_band.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "platform/hidden_load.h"
#include "platform/services.h"
#include "ui/common/dialog_openers.h"

namespace k26::test {

void ResetProcessState() {
    // Windows a test let go with deleteLater() go now, while their state
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetProgramState();
    ResetDataState();
    ResetLinkState();
    ResetWorkingImage();
    ResetWorkingBand();
    ResetUiServices();
    ResetServices();
    Openers() = DialogOpeners{};
    SetUiLanguage(1);
    InitMessageTables();
    InitCommonCaptions();
}

UiTest::Reset::Reset() { ResetProcessState(); }

UiTest::Reset::~Reset() {
    EXPECT_FALSE(InHiddenLoad()) << "a hidden load outlived its test";
    ResetProcessState();
}

UiTest::UiTest() {
    std::random_device rd;
    configDir_ = std::filesystem::temp_directory_path() /
                 ("k26_ui_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(configDir_);
    Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
    Program().ConfigFolder = configDir_.string() + "/";
}

UiTest::~UiTest() {
    std::error_code ec;
    std::filesystem::remove_all(configDir_, ec);
}

void UiTest::UseLanguage(int language) { SetUiLanguage(language); }

}  // namespace k26::test
