#pragma once
// The link engine on a simulated radio, with its posted windows opened as
// the program opens them: queued with a zero-delay timer, message boxes
// through the scripted services, the password dialog through its own post,
// the progress values and the close sent to the loaded progress windows.
// Simulated time moves on from a zero-delay timer of the event loop, so a
// transfer runs under a real (scripted) modal progress window in
// milliseconds of wall time.
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>
#include <vector>

#include "link/link_engine.h"
#include "link/link_interaction.h"
#include "support/fake_clock.h"
#include "support/fake_port.h"
#include "sim/sim_radio.h"

namespace k26::test {

inline constexpr const char* kHarnessDevice = "/dev/ttySIM7";

// The progress window as the user sees it.
struct ProgressShown {
    QString title;
    QString caption;
    int bar;
};

struct LinkBoxShown {
    QString text;
    // A progress window was still open when the box came up.
    bool progressOpen;
};

class ProgressLinkHarness final : public LinkInteraction {
public:
    ProgressLinkHarness();
    ~ProgressLinkHarness() override;

    // The radio commands' part: mode, port, image, then the progress window
    // whose show starts the transfer; returns when the window has closed.
    // The scripted modal service must hold the actions of the windows that
    // come up (the progress window first).
    void ReadWithProgress();
    void WriteWithProgress();

    // LinkInteraction.
    void PostMessage(InteractionTicket ticket, LinkMessage message, const std::string& text) override;
    void PostRetryCancel(InteractionTicket ticket, const std::string& text) override;
    void PostPasswordEntry(InteractionTicket ticket) override;
    void PostEmbeddedInfo(InteractionTicket ticket) override;
    void SetProgressValue(int percent) override;
    void CloseProgress() override;
    void SetCheckProgress(int percent) override;

    std::vector<std::string> FrameNames() const;

    FakeClock clock;
    sim::SimRadio radio{clock};
    FakePort port{&radio};
    FakeReplyTimer timer{clock};
    LinkEngine engine{port, timer, *this};

    std::vector<LinkBoxShown> messages;
    std::vector<int> progress;
    int progressCloses = 0;
    int passwordPosts = 0;
    // The progress window whenever a reply of a write's read-back arrived.
    std::vector<ProgressShown> duringCheck;
    // The transfer had begun when the progress window's show started it.
    int startsWhileShown = 0;

private:
    void Run(int mode);
    // One event of the simulated line; false when nothing is left to do now.
    bool Step();

    QObject context_;
    QTimer pump_;
};

}  // namespace k26::test
