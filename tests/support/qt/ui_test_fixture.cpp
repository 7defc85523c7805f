#include "support/qt/ui_test_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QEvent>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/channels/channel_table.h"
#include "core/state/data_state.h"
#include "core/state/ui_language.h"
#include "core/texts/fixed_text_fill.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "platform/hidden_load.h"
#include "platform/qt_translations.h"
#include "platform/services.h"
#include "ui/common/editor_registry.h"
#include "ui/editors/editor_table.h"

namespace k26::test {

namespace {

// The state the windows add to the window-less code's.
void ResetWindowState() {
    // Windows a test let go with deleteLater() go now, while their state
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The font every window starts with, as the first test found it (the
    // main window sets the language's).
    static const QFont startFont = QApplication::font();
    QApplication::setFont(startFont);
    ResetLinkState();
    ResetWorkingImage();
    ResetServices();
    InstallEditorTable();
    SetUiLanguage(1);
    UseQtTranslations(1);
}

}  // namespace

void ResetProcessState() {
    ResetWindowState();
    ResetCoreState();
}

UiTest::Reset::Reset() { ResetWindowState(); }

UiTest::Reset::~Reset() {
    EXPECT_FALSE(InHiddenLoad()) << "a hidden load outlived its test";
    ResetWindowState();
}

void UiTest::SetChannels(std::initializer_list<ChannelRecord> channels) {
    std::size_t n = 0;
    for (const ChannelRecord& ch : channels) Data().Channels[n++] = ch;
    Data().Radio.ChannelCount = static_cast<std::int16_t>(n);
}

ChannelRecord UiTest::UsedChannel(int id, std::string_view rx) {
    ChannelRecord ch = EmptyChannelRecord(id);
    ch.Used = 1;
    EXPECT_TRUE(SetExactText(ch.RxFreq, rx)) << "not a stored frequency: " << rx;
    return ch;
}

void ReplaceOpener(std::string_view editor, std::function<void()> open) {
    std::vector<EditorRow> rows(Editors().begin(), Editors().end());
    const auto row = std::find_if(rows.begin(), rows.end(), [editor](const EditorRow& r) { return r.Name == editor; });
    ASSERT_NE(row, rows.end()) << "no editor named " << editor;
    row->Open = [open = std::move(open)](QWidget*) { open(); };
    InstallEditors(std::move(rows));
}

}  // namespace k26::test
