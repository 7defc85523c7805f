#include "support/qt/ui_test_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QEvent>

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
#include "platform/qt_translations.h"
#include "platform/services.h"
#include "ui/common/editor_registry.h"
#include "ui/editors/editor_table.h"
#include "tests/support/test_temp_dir.h"

namespace k26::test {

void ResetProcessState() {
    // Windows a test let go with deleteLater() go now, while their state
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The font every window starts with, as the first test found it (the
    // main window sets the language's).
    static const QFont startFont = QApplication::font();
    QApplication::setFont(startFont);
    ResetProgramState();
    ResetDataState();
    ResetLinkState();
    ResetWorkingImage();
    ResetWorkingBand();
    ResetUiServices();
    ResetServices();
    InstallEditorTable();
    SetUiLanguage(1);
    UseQtTranslations(1);
    InitMessageTables();
    InitCommonCaptions();
}

UiTest::Reset::Reset() { ResetProcessState(); }

UiTest::Reset::~Reset() {
    EXPECT_FALSE(InHiddenLoad()) << "a hidden load outlived its test";
    ResetProcessState();
}

UiTest::UiTest() {
    configDir_ = MakeTestTempDir("k26_ui_test_");
    Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
    Program().ConfigFolder = configDir_.string() + "/";
}

UiTest::~UiTest() {
    std::error_code ec;
    std::filesystem::remove_all(configDir_, ec);
}

void UiTest::UseLanguage(int language) { SetUiLanguage(language); }

void UiTest::SetChannels(std::initializer_list<ChannelRecord> channels) {
    std::size_t n = 0;
    for (const ChannelRecord& ch : channels) Data().Channels[n++] = ch;
    Data().Radio.ChannelCount = static_cast<std::int16_t>(n);
}

void ReplaceOpener(std::string_view editor, std::function<void()> open) {
    std::vector<EditorRow> rows(Editors().begin(), Editors().end());
    for (EditorRow& row : rows)
        if (row.Name == editor) row.Open = [open = std::move(open)](QWidget*) { open(); };
    InstallEditors(std::move(rows));
}

}  // namespace k26::test
