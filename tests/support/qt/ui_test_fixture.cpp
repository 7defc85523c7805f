#include "support/qt/ui_test_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QEvent>

#include "link/link_state.h"
#include "link/radio_image.h"
#include "platform/hidden_load.h"
#include "platform/qt_translations.h"
#include "platform/services.h"
#include "ui/common/dialog_openers.h"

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
    Openers() = DialogOpeners{};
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

}  // namespace k26::test
