// Loading a dialog hidden for printing: it fills its controls, asks nothing,
// shows nothing and is destroyed on every path.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <stdexcept>

#include "core/state/ui_services.h"
#include "platform/dialog.h"
#include "platform/services.h"
#include "support/qt/ui_test_fixture.h"
#include "support/qt/waits.h"

namespace k26::test {
namespace {

// Counts the AskingDialog objects alive. The fixture sets it to 0, so each test starts from none.
int g_alive = 0;

// Counts the dialogs alive, also when a load throws half-way.
struct Alive {
    Alive() { ++g_alive; }
    ~Alive() { --g_alive; }
};

// A load that tries everything a hidden load must not do, and records what
// it got back.
class AskingDialog : public Dialog {
public:
    // Everything is done in the constructor, so the results of a load are kept in the fields
    // below. Because `alive` is a member, it exists before the body runs. When the body throws at
    // its end, the language destroys it again, so a failed load still leaves g_alive where it was.
    explicit AskingDialog(bool throwAtEnd = false) {
        Caption = new QLabel(QStringLiteral("filled"), this);
        MessageAnswer = MsgBox(QStringLiteral("Save first?"), MsgButtons::YesNoCancel);
        RetryAnswer = MsgBox(QStringLiteral("Retry?"), MsgButtons::RetryCancel);
        ScreenAnswer = Ui().ShowMessage("Bad frequency", MsgButtons::OkCancel, MsgIcon::Exclamation);
        Ui().ReShowGrid(3);
        File = FileDialogs().OpenFile({});
        // This dialog is built during the load, so InnerHidden records whether a dialog built
        // inside a hidden load counts as hidden too.
        Dialog inner;
        InnerResult = ShowModal(inner);
        InnerHidden = inner.LoadedHidden();
        // Shown on purpose: the hidden test expects the dialog to stay hidden even so.
        show();
        if (throwAtEnd) throw std::runtime_error("load failed");
    }

    Alive alive;
    QLabel* Caption = nullptr;
    MsgResult MessageAnswer{}, RetryAnswer{}, ScreenAnswer{};
    // Starts with a value, so a has_value() of false can only come from what OpenFile returned.
    std::optional<QString> File = QString("none");
    // -1 is neither QDialog::Rejected (0) nor Accepted (1), so either expected result proves that
    // ShowModal ran.
    int InnerResult = -1;
    bool InnerHidden = false;
};

// Installed through the fixture's ScopedUi. It counts calls and answers Cancel, unlike the Ok that
// the hidden load gets.
struct RecordingScreen : UiServices {
    MsgResult ShowMessage(std::string_view, MsgButtons, MsgIcon) override {
        ++asked;
        return MsgResult::Cancel;
    }
    void ReShowGrid(int) override { ++redraws; }
    int asked = 0;
    int redraws = 0;
};

class HiddenLoad : public UiTest {
protected:
    // Scripts for an ordinary load: the boxes answer No, then Retry; the file dialog gives a path;
    // a modal show accepts. The hidden load expects none of these, so each script must stay
    // unused.
    HiddenLoad() {
        g_alive = 0;
        services_.messages.answers = {MsgResult::No, MsgResult::Retry};
        services_.files.answers = {QString("/tmp/x.dat")};
        services_.modal.actions.push_back([](QDialog& d) { d.accept(); });
    }
    void ExpectNothingAsked() {
        EXPECT_TRUE(services_.messages.asked.empty());
        EXPECT_TRUE(services_.files.asked.empty());
        EXPECT_TRUE(services_.modal.shown.isEmpty());
        EXPECT_EQ(screen.asked, 0);
        EXPECT_EQ(screen.redraws, 0);
    }
    RecordingScreen screen;
    // Declared after `screen`, so the guard is built once the screen exists and ends before it is
    // destroyed.
    ScopedUi installed{&screen};
};

TEST_F(HiddenLoad, FillsEverythingAsksNothingShowsNothing) {
    auto d = LoadHidden<AskingDialog>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->LoadedHidden());
    EXPECT_EQ(d->Load(), DialogLoad::Hidden);
    EXPECT_EQ(d->Caption->text(), "filled");
    // Each answer is a button the box offers, never Retry: Yes for YesNoCancel, Cancel for
    // RetryCancel, Ok for OkCancel.
    EXPECT_EQ(d->MessageAnswer, MsgResult::Yes);
    EXPECT_EQ(d->RetryAnswer, MsgResult::Cancel);
    EXPECT_EQ(d->ScreenAnswer, MsgResult::Ok);
    EXPECT_FALSE(d->File.has_value());
    EXPECT_EQ(d->InnerResult, QDialog::Rejected);
    EXPECT_TRUE(d->InnerHidden);
    EXPECT_TRUE(d->isHidden());
    ExpectNothingAsked();
    // After the load everything asks again, but the dialog never shows.
    EXPECT_FALSE(InHiddenLoad());
    EXPECT_EQ(&Ui(), &screen);
    d->show();
    EXPECT_TRUE(d->isHidden());
    // Gets the first scripted answer, No. This proves the load took none of the scripted answers.
    EXPECT_EQ(MsgBox("after", MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(services_.messages.texts(), QStringList{"after"});
}

TEST_F(HiddenLoad, AModalShowOfAHiddenDialogReturnsAtOnce) {
    auto d = LoadHidden<AskingDialog>();
    // Drops the scripted modal action that would accept at once.
    ResetServices();  // the real modal show: it must not wait
    QTimer safety;
    safety.setSingleShot(true);
    // If ShowModal waited, this timer would end it with Accepted and then be inactive. With
    // d.get() as the context, the connection ends when d is destroyed.
    QObject::connect(&safety, &QTimer::timeout, d.get(), [&] { d->done(QDialog::Accepted); });
    safety.start(kWaitDeadlineMs);
    EXPECT_EQ(ShowModal(*d), QDialog::Rejected);
    EXPECT_TRUE(safety.isActive()) << "the show waited";
}

TEST_F(HiddenLoad, IsDestroyedOnEveryPath) {
    { auto d = LoadHidden<AskingDialog>(); EXPECT_EQ(g_alive, 1); }
    EXPECT_EQ(g_alive, 0);
    // Throws from the constructor after everything was asked. The dialog must not outlive the
    // throw, and quiet mode and the screen must be back as before.
    EXPECT_THROW(LoadHidden<AskingDialog>(true), std::runtime_error);
    EXPECT_EQ(g_alive, 0);
    EXPECT_FALSE(InHiddenLoad());
    EXPECT_EQ(&Ui(), &screen);
    ExpectNothingAsked();
}

TEST_F(HiddenLoad, NestedLoadsEndTogetherAndAnOrdinaryLoadAsks) {
    {
        const HiddenLoadScope outer;
        {
            auto inner = LoadHidden<AskingDialog>();
            EXPECT_TRUE(InHiddenLoad());
        }
        // The inner load ending does not end the outer scope's quiet mode. MsgBox still gets the
        // silent Yes.
        EXPECT_TRUE(InHiddenLoad());
        EXPECT_EQ(MsgBox("still quiet", MsgButtons::YesNo), MsgResult::Yes);
    }
    EXPECT_FALSE(InHiddenLoad());
    ExpectNothingAsked();
    AskingDialog shown;
    EXPECT_FALSE(shown.LoadedHidden());
    // An ordinary load consumes the scripts in order: No, then Retry, the screen's Cancel, one
    // redraw and one modal show that accepts.
    EXPECT_EQ(shown.MessageAnswer, MsgResult::No);
    EXPECT_EQ(shown.RetryAnswer, MsgResult::Retry);
    EXPECT_EQ(shown.ScreenAnswer, MsgResult::Cancel);
    EXPECT_EQ(screen.redraws, 1);
    EXPECT_EQ(services_.modal.shown.size(), 1);
    EXPECT_EQ(shown.InnerResult, QDialog::Accepted);
}

}  // namespace
}  // namespace k26::test
