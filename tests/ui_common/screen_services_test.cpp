// The scoped screen services: guards ending in any order never put back the
// services of a guard that has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/state/ui_services.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {
namespace {

struct Screen : UiServices {
    MsgResult ShowMessage(std::string_view, MsgButtons, MsgIcon) override { return MsgResult::No; }
};

using ScreenServices = UiTest;

// Three guards built in order 0, 1, 2 and ended in every order: after each
// end, Ui() is the newest guard still living, else the base.
TEST_F(ScreenServices, GuardsEndingInAnyOrderRestoreOnlyLivingServices) {
    std::array<int, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
        Screen base;
        SetUi(&base);
        std::array<Screen, 3> screens;
        std::array<std::unique_ptr<ScopedUi>, 3> guards;
        for (int i = 0; i < 3; ++i) guards[i] = std::make_unique<ScopedUi>(&screens[i]);
        EXPECT_EQ(&Ui(), &screens[2]);
        for (int ended : order) {
            guards[ended].reset();
            UiServices* expected = &base;
            for (int i = 0; i < 3; ++i)
                if (guards[i]) expected = &screens[i];
            EXPECT_EQ(&Ui(), expected) << "after ending guard " << ended;
            for (int i = 0; i < 3; ++i)
                if (guards[i]) {
                    EXPECT_EQ(guards[i]->IsCurrent(), expected == &screens[i]);
                }
        }
        SetUi(nullptr);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ScreenServices, SetUiReplacesTheCurrentServicesAndResetDropsEverything) {
    Screen base, scoped, swapped;
    SetUi(&base);
    {
        ScopedUi guard(&scoped);
        SetUi(&swapped);  // replaces the guard's services while it lives
        EXPECT_EQ(&Ui(), &swapped);
    }
    EXPECT_EQ(&Ui(), &base);
    auto leaked = std::make_unique<ScopedUi>(&scoped);
    ResetUiServices();
    EXPECT_NE(&Ui(), &base);
    EXPECT_NE(&Ui(), &scoped);
    EXPECT_EQ(Ui().ShowMessage("x", MsgButtons::YesNo, MsgIcon::None), MsgResult::Yes);
    leaked.reset();  // its entry is gone: nothing changes
    EXPECT_EQ(Ui().ShowMessage("x", MsgButtons::Ok, MsgIcon::None), MsgResult::Ok);
}

TEST(SilentAnswer, IsAButtonTheBoxOffersAndNeverRetry) {
    const struct {
        MsgButtons buttons;
        MsgResult answer;
    } cases[] = {
        {MsgButtons::Ok, MsgResult::Ok},           {MsgButtons::OkCancel, MsgResult::Ok},
        {MsgButtons::YesNo, MsgResult::Yes},       {MsgButtons::YesNoCancel, MsgResult::Yes},
        {MsgButtons::RetryCancel, MsgResult::Cancel},
    };
    SilentUiServices silent;
    for (const auto& c : cases) {
        EXPECT_EQ(SilentAnswer(c.buttons), c.answer) << static_cast<int>(c.buttons);
        EXPECT_EQ(silent.ShowMessage("t", c.buttons, MsgIcon::Critical), c.answer);
    }
}

}  // namespace
}  // namespace k26::test
