// The OK/Cancel block and the one way to build a placed control.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/dialog.h"
#include "platform/placement.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26::test {
namespace {

using DialogKit = UiTest;

// Runs once per interface language. The captions are compared with LangText(101) and
// LangText(102), not with fixed strings, so the checks hold for either language. Cancel is clicked
// before OK, so the log reading "cancel" then "ok" shows that each button runs its own handler and
// the two are not swapped.
TEST_F(DialogKit, OkCancelAreNamedCaptionedPlacedAndConnected) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        Dialog form;
        std::vector<const char*> pressed;
        // Whole pixels at 96 DPI, so the twips read back as set.
        const TwipsPlace ok{2280, 2760, 1200, 390}, cancel{4440, 2760, 1215, 405};
        const OkCancelButtons b =
            AddOkCancel(&form, ok, cancel, [&] { pressed.push_back("ok"); }, [&] { pressed.push_back("cancel"); });
        // ASSERT ends this pass before either pointer is dereferenced if AddOkCancel returned a
        // null button.
        ASSERT_TRUE(b.OK && b.Cancel);
        EXPECT_EQ(b.OK->parentWidget(), &form);
        EXPECT_EQ(b.OK->objectName(), "CommandOK");
        EXPECT_EQ(b.Cancel->objectName(), "CommandCancel");
        EXPECT_EQ(b.OK->text(), LangText(101));
        EXPECT_EQ(b.Cancel->text(), LangText(102));
        EXPECT_FALSE(b.OK->text().isEmpty());
        EXPECT_NE(b.OK->text(), b.Cancel->text());
        EXPECT_EQ(GeometryTwips(b.OK), ok);
        EXPECT_EQ(GeometryTwips(b.Cancel), cancel);
        for (QPushButton* button : {b.OK, b.Cancel}) {
            // Both flags stay off, so neither button becomes the Qt default button that Enter
            // presses.
            EXPECT_FALSE(button->autoDefault());
            EXPECT_FALSE(button->isDefault());
        }
        b.Cancel->click();
        b.OK->click();
        EXPECT_EQ(pressed, (std::vector<const char*>{"cancel", "ok"}));
    }
}

TEST_F(DialogKit, EmptyHandlersConnectNothing) {
    Dialog form;
    // Both handlers are empty. After both clicks the form must still be loaded, so AddOkCancel
    // attaches no fallback action, such as closing the form, when it has no handler.
    const OkCancelButtons b = AddOkCancel(&form, {0, 0, 1200, 400}, {1300, 0, 1200, 400}, {}, {});
    b.OK->click();
    b.Cancel->click();
    EXPECT_FALSE(form.IsUnloaded());
}

TEST_F(DialogKit, NewControlNamesAControlOnItsParentAndPlacesItWhenAPlaceIsGiven) {
    QWidget form;
    // The frame's place is in the form's coordinates and the label's place is in the frame's,
    // because each control is placed within its own parent.
    QWidget* frame = NewControl<QWidget>(&form, QStringLiteral("Frame1"), {120, 240, 3000, 1500});
    auto* label = NewControl<QLabel>(frame, QStringLiteral("Label1_3"), {2280, 1200, 1080, 330});
    EXPECT_EQ(label->objectName(), "Label1_3");
    EXPECT_EQ(label->parentWidget(), frame);
    EXPECT_EQ(GeometryTwips(frame), (TwipsPlace{120, 240, 3000, 1500}));
    EXPECT_EQ(GeometryTwips(label), (TwipsPlace{2280, 1200, 1080, 330}));
    // Without a place it keeps the geometry a new control has.
    auto* unplaced = NewControl<QLabel>(&form, QStringLiteral("Label2"));
    EXPECT_EQ(unplaced->objectName(), "Label2");
    // A QLabel built bare on the same parent gives the geometry a new control has, so the test
    // does not depend on Qt's default size.
    const QLabel plain(&form);
    EXPECT_EQ(unplaced->geometry(), plain.geometry());
    // The label is a grandchild of the form, reached through the frame. findChild searches
    // recursively by default, so the name is still found.
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label1_3")), label);
}

}  // namespace
}  // namespace k26::test
