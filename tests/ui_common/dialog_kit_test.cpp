// The OK/Cancel block and the placement table.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "platform/dialog.h"
#include "platform/placement.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26::test {
namespace {

using DialogKit = UiTest;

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
    const OkCancelButtons b = AddOkCancel(&form, {0, 0, 1200, 400}, {1300, 0, 1200, 400}, {}, {});
    b.OK->click();
    b.Cancel->click();
    EXPECT_FALSE(form.IsUnloaded());
}

TEST_F(DialogKit, PlaceTablePutsEachControlAtItsPlaceAndSkipsWhatIsMissing) {
    QWidget form;
    std::array<QLabel*, 4> labels{new QLabel(&form), nullptr, new QLabel(&form), new QLabel(&form)};
    const TwipsPlace places[] = {{120, 240, 1200, 330}, {0, 0, 15, 15}, {2280, 1200, 1080, 330}};
    const QRect untouched = labels[3]->geometry();
    EXPECT_EQ(PlaceTable(labels, places), 2u);
    EXPECT_EQ(GeometryTwips(labels[0]), places[0]);
    EXPECT_EQ(GeometryTwips(labels[2]), places[2]);
    EXPECT_EQ(labels[3]->geometry(), untouched);  // no place for it
    std::vector<QWidget*> none;
    EXPECT_EQ(PlaceTable(none, places), 0u);
}

}  // namespace
}  // namespace k26::test
