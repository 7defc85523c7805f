/*
 * Drives the link engine against the simulated radio from inside the Qt event loop. The
 * constructor starts a zero-interval timer whose every timeout runs up to 500 steps; each step
 * either handles one line event or moves the fake clock on to the next one. Run starts a transfer
 * whose launch shows the progress window, and the window's start callback sends the program. Every
 * window the engine posts is answered from a zero-delay single shot on context_, which hands the
 * ticket back to the engine. The one rule for callers is to queue the scripted modal actions
 * before Read or Write.
 */
#include "frm_progress_harness.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "core/state/program_state.h"
#include "frm_dialog_fixture.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "platform/services.h"
#include "support/link_rig.h"
#include "ui/main/frm_password.h"
#include "ui/main/frm_progress.h"

namespace k26::test {

namespace {

// Goes by object name and visibility, while ProgressWindowOpen goes by IsUnloaded. A loaded window
// can still be hidden.
bool ProgressWindowShown() {
    const auto widgets = QApplication::topLevelWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* w) {
        return w->objectName() == QStringLiteral("FrmProgress") && w->isVisible();
    });
}

bool ProgressWindowOpen() {
    const auto widgets = QApplication::topLevelWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* w) {
        const auto* window = qobject_cast<const FrmProgress*>(w);
        return window && !window->IsUnloaded();
    });
}

}  // namespace

ProgressLinkHarness::ProgressLinkHarness() {
    // Done in both the constructor and the destructor, so each harness starts and leaves with a
    // fresh image.
    ResetWorkingImage();
    pump_.setInterval(0);
    // With context_ as the receiver, the timer and the single-shot callbacks are disconnected when
    // the harness is destroyed.
    QObject::connect(&pump_, &QTimer::timeout, &context_, [this] {
        // The cap of 500 hands control back to the event loop, so modal windows and posted boxes
        // can run between bursts.
        for (int i = 0; i < 500 && Step(); ++i) {
        }
    });
    pump_.start();
}

ProgressLinkHarness::~ProgressLinkHarness() {
    pump_.stop();
    ResetWorkingImage();
}

bool ProgressLinkHarness::Step() {
    // What the progress window shows while the written data is checked.
    const auto recordCheck = [this] {
        if (Link().LinkState != kStateCheckRead) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const auto* window = qobject_cast<const FrmProgress*>(w);
            if (window && !window->IsUnloaded())
                duringCheck.push_back({window->windowTitle(), window->Label1->text(), window->ProgressBar1->value()});
        }
    };
    if (RunLineEvent(port, timer, clock, engine, recordCheck)) return true;
    // A posted window has to come up (from the event loop) first.
    if (engine.InteractionOpen()) return false;
    const std::optional<std::int64_t> next = NextLineEventMs(radio, timer);
    if (!next) return false;
    // The clock never goes back: with now 120 and next 100 it stays at 120.
    clock.now = std::max(clock.now, *next);
    return true;
}

void ProgressLinkHarness::Run(int mode) {
    Program().ComPortNumber = kHarnessDevice;
    LinkEngine::TransferStart how;
    how.Launch = [this, mode](std::function<void()> sendProgram) {
        ShowProgressWindow(mode, [this, sendProgram] {
            // Counts starts made while the window is visible, which shows the show came before the
            // send.
            if (ProgressWindowShown()) ++startsWhileShown;
            sendProgram();
        });
    };
    // If the engine refuses the start, nothing was launched, so there is nothing to wait for.
    if (!engine.StartTransfer(mode, how)) return;
    // The result box is posted when the window closes and comes up after
    // the show has returned.
    if (!WaitFor([this] { return Link().LinkMode == kLinkIdle && !engine.InteractionOpen(); }))
        ADD_FAILURE() << "the transfer never ended";
}

void ProgressLinkHarness::ReadWithProgress() { Run(kLinkRead); }
void ProgressLinkHarness::WriteWithProgress() { Run(kLinkWrite); }

void ProgressLinkHarness::PostMessage(InteractionTicket ticket, LinkMessage, const std::string& text) {
    QTimer::singleShot(0, &context_, [this, ticket, text] {
        // progressOpen is recorded before the box opens; the zero delay makes the box come up from
        // the event loop and not inside the engine's call.
        messages.push_back({QString::fromStdString(text), ProgressWindowOpen()});
        MsgBoxUtf8(text);
        engine.MessageClosed(ticket);
    });
}

void ProgressLinkHarness::PostRetryCancel(InteractionTicket ticket, const std::string& text) {
    QTimer::singleShot(0, &context_, [this, ticket, text] {
        messages.push_back({QString::fromStdString(text), ProgressWindowOpen()});
        const MsgResult answer = MsgBoxUtf8(text, MsgButtons::RetryCancel);
        // Only Retry counts as yes; every other answer ends the transfer.
        engine.RetryCancelAnswered(ticket, answer == MsgResult::Retry);
    });
}

void ProgressLinkHarness::PostPasswordEntry(InteractionTicket ticket) {
    ++passwordPosts;
    PostPasswordRequest(engine, ticket, &context_);
}

void ProgressLinkHarness::PostEmbeddedInfo(InteractionTicket ticket) {
    QTimer::singleShot(0, &context_, [this, ticket] { engine.EmbeddedInfoClosed(ticket); });
}

void ProgressLinkHarness::SetProgressValue(int percent) {
    // Every value is kept, so the tests can check that the bar only rises and ends at 100.
    progress.push_back(percent);
    FrmProgress::SetLoadedProgressValue(percent);
}

void ProgressLinkHarness::SetCheckProgress(int percent) { FrmProgress::SetLoadedCheckValue(percent); }

void ProgressLinkHarness::CloseProgress() {
    ++progressCloses;
    FrmProgress::CloseLoadedProgress();
}

std::vector<std::string> ProgressLinkHarness::FrameNames() const {
    std::vector<std::string> names;
    for (const auto& frame : radio.Log()) names.push_back(FrameName(frame));
    return names;
}

}  // namespace k26::test
