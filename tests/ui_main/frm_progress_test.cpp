// The progress window: its texts, its bar, when it starts the transfer, how
// the link closes it, and whole transfers run under it.
#include "ui/main/frm_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "frm_dialog_fixture.h"
#include "frm_progress_harness.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "platform/twips.h"
#include "platform/window_title.h"
#include "support/qt/waits.h"
#include "ui/common/form_language.h"

namespace k26::test {
namespace {

class FrmProgressTest : public FrmDialogFixture {};

TEST_F(FrmProgressTest, LoadShowsTheTransferKindInTheUiLanguage) {
    for (int language : {1, 2}) {
        for (int mode : {kLinkRead, kLinkWrite}) {
            UseLanguage(language);
            FrmProgress window(mode);
            SCOPED_TRACE(testing::Message() << "language " << language << " mode " << mode);
            EXPECT_EQ(window.windowTitle().toStdString(), MessageTable().MsgProgressTitle[mode][language]);
            EXPECT_EQ(window.Label1->text().toStdString(), MessageTable().MsgCompletion[language]);
            EXPECT_EQ(window.Label2->text(), QStringLiteral("0%"));
            EXPECT_EQ(window.ProgressBar1->minimum(), 0);
            EXPECT_EQ(window.ProgressBar1->maximum(), 100);
            EXPECT_EQ(window.ProgressBar1->value(), 0);
            // The caption ends just in front of the percentage.
            const int gap = window.Label2->x() - (window.Label1->x() + window.Label1->width());
            EXPECT_EQ(gap, TwipsToPixelsX(10));
            EXPECT_FALSE(window.TransferStarted());
            EXPECT_TRUE(window.isHidden());
        }
    }
}

TEST_F(FrmProgressTest, ShowsTheValueAsBarAndPercentage) {
    const struct {
        int value;
        int bar;
        const char* text;
    } cases[] = {{0, 0, "0%"}, {1, 1, "1%"}, {57, 57, "57%"}, {100, 100, "100%"}, {-4, 0, "0%"}, {250, 100, "100%"}};
    FrmProgress window(kLinkRead);
    for (const auto& c : cases) {
        window.SetProgressValue(c.value);
        EXPECT_EQ(window.ProgressBar1->value(), c.bar) << c.value;
        EXPECT_EQ(window.Label2->text(), QString::fromLatin1(c.text)) << c.value;
    }
}

TEST_F(FrmProgressTest, LinkReachesEveryLoadedWindowAndNoneOnceDestroyed) {
    EXPECT_EQ(FrmProgress::LoadedCount(), 0);
    {
        FrmProgress window(kLinkWrite);
        EXPECT_EQ(FrmProgress::LoadedCount(), 1);
        FrmProgress::SetLoadedProgressValue(42);
        EXPECT_EQ(window.Label2->text(), QStringLiteral("42%"));
        FrmProgress::CloseLoadedProgress();
        EXPECT_TRUE(window.IsUnloaded());
    }
    EXPECT_EQ(FrmProgress::LoadedCount(), 0);
    FrmProgress::SetLoadedProgressValue(10);  // nothing loaded: nothing to crash on
    FrmProgress::CloseLoadedProgress();
}

TEST_F(FrmProgressTest, StartsTheTransferOnceAfterTheShowNotDuringIt) {
    int starts = 0;
    bool startedDuringShow = true;
    services_.modal.actions.push_back([&](QDialog& d) {
        auto& window = dynamic_cast<FrmProgress&>(d);
        // The show has happened, the start is only queued.
        startedDuringShow = window.TransferStarted();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(starts, 1);
        window.CloseProgress();
    });
    ShowProgressWindow(kLinkRead, [&] { ++starts; });
    EXPECT_FALSE(startedDuringShow);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(services_.modal.shown, QStringList{QStringLiteral("FrmProgress")});
}

TEST_F(FrmProgressTest, RealModalShowReturnsWhenTheStartClosesItAtOnce) {
    // A transfer that ends inside its own start (its first send failed and
    // nothing else is pending) closes the window before anything else
    // happens: the modal loop must be running by then.
    FrmProgress window(kLinkRead, [] { FrmProgress::CloseLoadedProgress(); });
    Watchdog(window);
    RunModal(window);
    EXPECT_TRUE(window.TransferStarted());
    EXPECT_TRUE(window.IsUnloaded());
    EXPECT_TRUE(window.isHidden());
}

TEST_F(FrmProgressTest, ClosedBeforeItsShowNeverStartsAndDoesNotWait) {
    int starts = 0;
    FrmProgress window(kLinkWrite, [&] { ++starts; });
    window.CloseProgress();
    Watchdog(window);
    RunModal(window);
    QCoreApplication::processEvents();
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(window.isHidden());
}

TEST_F(FrmProgressTest, WithoutATransferItClosesAsSoonAsItShows) {
    FrmProgress window(kLinkRead);
    Watchdog(window);
    RunModal(window);
    EXPECT_TRUE(window.IsUnloaded());
}

TEST_F(FrmProgressTest, NoCloseBoxAndEscOrCloseDoNothingWhileTheTransferRuns) {
    FrmProgress window(kLinkRead, [] {});
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(WaitUntilActive(window));
    ASSERT_TRUE(WaitFor([&] { return window.TransferStarted(); }));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.IsUnloaded());
    FrmProgress::CloseLoadedProgress();
    EXPECT_TRUE(window.isHidden());
}

// The frame draws the title beside the window's icon and buttons: every
// title the window shows (the read's, the write's and the write's read-back)
// leaves them their room, in both languages and in the language's font. A
// window on screen that needs more widens about its middle, its bar keeps
// its margins and the caption its place in front of the percentage.
TEST_F(FrmProgressTest, EveryTitleFitsBesideTheFramesIconAndButtonsInBothLanguages) {
    for (int language : {1, 2}) {
        UseLanguage(language);
        UseLanguageFont();
        for (int mode : {kLinkRead, kLinkWrite}) {
            SCOPED_TRACE(testing::Message() << "language " << language << " mode " << mode);
            FrmProgress window(mode, [] {});
            EXPECT_LE(WidthForTitle(window), window.width());
            if (mode != kLinkWrite) continue;
            window.show();
            const int middle = window.geometry().center().x();
            window.SetCheckValue(0);
            EXPECT_EQ(window.windowTitle().toStdString(), GetOptionText(60332));
            EXPECT_LE(WidthForTitle(window), window.width()) << window.windowTitle().toStdString();
            EXPECT_LE(std::abs(window.geometry().center().x() - middle), 1);
            const QRect bar = window.ProgressBar1->geometry();
            EXPECT_EQ(bar.left(), window.width() - 1 - bar.right());
            EXPECT_EQ(window.Label2->x() - (window.Label1->x() + window.Label1->width()), TwipsToPixelsX(10));
            EXPECT_LE(window.Label2->geometry().right(), window.width());
            window.hide();
        }
    }
}

// ---- whole transfers under the window -------------------------------------

class ProgressTransferTest : public FrmDialogFixture {
protected:
    void SetUp() override {
        FrmDialogFixture::SetUp();
        for (int a = 0; a < static_cast<int>(sim::kMemorySize); ++a)
            rig.radio.Memory()[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a * 7 + 3);
        rig.radio.SetPassword("");
    }
    // The user waits for the progress window to close; the command returns
    // once the transfer has ended.
    void ExpectProgressWindow() {
        services_.modal.actions.push_back([](QDialog& d) { WaitUntilClosed(d); });
    }
    QStringList MessageTexts() const {
        QStringList texts;
        for (const auto& m : rig.messages) texts.append(m.text);
        return texts;
    }

    ProgressLinkHarness rig;
};

TEST_F(ProgressTransferTest, ReadAndWriteRunUnderTheWindowAndCloseIt) {
    const struct {
        int mode;
        int doneText;
        const char* firstBlock;
        std::size_t blocks;
    } cases[] = {
        {kLinkRead, 2004, "R 0010", 1023 + 1},  // with the password block's request
        {kLinkWrite, 2005, "W 0100", 1008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        rig.radio.ClearLog();
        rig.messages.clear();
        rig.progress.clear();
        rig.startsWhileShown = 0;
        if (c.mode == kLinkWrite)
            for (std::size_t a = 0; a < kRadioImageSize; ++a) WorkingImage()[a] = static_cast<std::uint8_t>(a % 251);
        ExpectProgressWindow();
        if (c.mode == kLinkRead) {
            rig.ReadWithProgress();
        } else {
            rig.WriteWithProgress();
        }
        EXPECT_EQ(rig.startsWhileShown, 1);
        const auto frames = rig.FrameNames();
        ASSERT_GE(frames.size(), 4u);
        EXPECT_EQ(frames.front(), "PROGRAM");
        EXPECT_EQ(std::count(frames.begin(), frames.end(), c.firstBlock), 1);
        EXPECT_EQ(frames.back(), "END");
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(frames.begin(), frames.end(),
                                                         [&](const std::string& f) { return f[0] == c.firstBlock[0]; })),
                  c.blocks);
        // The bar went up to 100 and never back.
        ASSERT_FALSE(rig.progress.empty());
        EXPECT_TRUE(std::is_sorted(rig.progress.begin(), rig.progress.end()));
        EXPECT_EQ(rig.progress.back(), 100);
        // The window had closed before the result came up.
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].text, QString::fromStdString(GetLangText(c.doneText)));
        EXPECT_FALSE(rig.messages[0].progressOpen);
        EXPECT_EQ(Link().LinkMode, kLinkIdle);
        EXPECT_FALSE(rig.port.IsOpen());
    }
    // What was written is in the radio; what was read is in the image.
    for (std::size_t a = 0x100; a < kRadioImageSize; a += 97) EXPECT_EQ(rig.radio.Memory()[a], a % 251);
}

TEST_F(ProgressTransferTest, AWriteReadBackShowsItsOwnProgress) {
    // An unanswered block makes the write read back everything from the
    // block before it; meanwhile the window says so and counts that check.
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        rig.radio.ClearLog();
        rig.radio.ClearFaults();
        rig.radio.AddFault(sim::FrameKind::Write, sim::Fault::Drop, 1, 0x2000);
        rig.messages.clear();
        rig.progress.clear();
        rig.duringCheck.clear();
        for (std::size_t a = 0; a < kRadioImageSize; ++a) WorkingImage()[a] = static_cast<std::uint8_t>(a % 253);
        ExpectProgressWindow();
        rig.WriteWithProgress();
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].text, QString::fromStdString(GetLangText(2005)));
        // The blocks from 0x1FF0 on were read back, one reply each.
        ASSERT_EQ(rig.duringCheck.size(), static_cast<std::size_t>((0x4000 - 0x1FF0) / 16));
        // The write itself had reached 100 first.
        ASSERT_FALSE(rig.progress.empty());
        EXPECT_EQ(rig.progress.back(), 100);
        const QString title = QString::fromStdString(GetOptionText(60332));
        const QString caption = QString::fromStdString(GetOptionText(60333));
        EXPECT_FALSE(title.isEmpty());
        EXPECT_NE(title.toStdString(), MessageTable().MsgProgressTitle[kLinkWrite][language]);
        std::vector<int> bars;
        for (const ProgressShown& shown : rig.duringCheck) {
            EXPECT_EQ(shown.title, title);
            EXPECT_EQ(shown.caption, caption);
            bars.push_back(shown.bar);
        }
        EXPECT_EQ(bars.front(), 0);
        EXPECT_GE(bars.back(), 99);
        EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end()));
        // What was written is in the radio.
        for (std::size_t a = 0x100; a < kRadioImageSize; a += 97) EXPECT_EQ(rig.radio.Memory()[a], a % 253);
    }
}

TEST_F(FrmProgressTest, TheCheckCaptionStandsInFrontOfThePercentageInBothLanguages) {
    for (int language : {1, 2}) {
        UseLanguage(language);
        FrmProgress window(kLinkWrite);
        window.SetProgressValue(100);
        window.SetCheckValue(3);
        SCOPED_TRACE(language);
        EXPECT_TRUE(window.Checking());
        EXPECT_EQ(window.windowTitle().toStdString(), GetOptionText(60332));
        EXPECT_EQ(window.Label1->text().toStdString(), GetOptionText(60333));
        EXPECT_EQ(window.ProgressBar1->value(), 3);
        EXPECT_EQ(window.Label2->text(), QStringLiteral("3%"));
        const int gap = window.Label2->x() - (window.Label1->x() + window.Label1->width());
        EXPECT_EQ(gap, TwipsToPixelsX(10));
        EXPECT_GE(window.Label1->x(), 0) << "the caption runs off the window";
    }
}

TEST_F(ProgressTransferTest, FirstSendFailingEndsWithTheFailureTextAndClosesTheWindow) {
    const struct {
        int mode;
        int failureText;
    } cases[] = {{kLinkRead, 2006}, {kLinkWrite, 2007}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        rig.messages.clear();
        rig.port.writesBeforeFailure = 0;  // PROGRAM cannot be sent
        ExpectProgressWindow();
        if (c.mode == kLinkRead) {
            rig.ReadWithProgress();
        } else {
            rig.WriteWithProgress();
        }
        EXPECT_EQ(MessageTexts(), (QStringList{QString::fromStdString(GetLangText(2002)),
                                               QString::fromStdString(GetLangText(c.failureText))}));
        // The port failure is told over the open window, the failure after it.
        ASSERT_EQ(rig.messages.size(), 2u);
        EXPECT_TRUE(rig.messages[0].progressOpen);
        EXPECT_FALSE(rig.messages[1].progressOpen);
        EXPECT_EQ(Link().LinkMode, kLinkIdle);
        EXPECT_FALSE(rig.port.IsOpen());
        EXPECT_EQ(services_.modal.leftOpen, 0);
        rig.port.writesBeforeFailure = -1;
    }
}

TEST_F(ProgressTransferTest, SilentRadioCancelledAtTheRetryQuestionClosesTheWindow) {
    rig.radio.SetEchoOnly(true);
    services_.messages.answers = {MsgResult::Cancel};
    ExpectProgressWindow();
    rig.ReadWithProgress();
    EXPECT_EQ(MessageTexts(), (QStringList{QString::fromStdString(GetLangText(2003)),
                                           QString::fromStdString(GetLangText(2006))}));
    EXPECT_TRUE(rig.messages[0].progressOpen);
    EXPECT_FALSE(rig.messages[1].progressOpen);
    const auto frames = rig.FrameNames();
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "PROGRAM"), 3);
}

}  // namespace
}  // namespace k26::test
