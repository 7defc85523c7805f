#pragma once
// What the window-less code needs of the screen. The windows implement it;
// tests install a fake that scripts the answers and records what was asked.
// Texts are UTF-8. Every message box carries the title "K_26".
#include <string>
#include <string_view>

namespace k26 {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

class UiServices {
public:
    virtual ~UiServices() = default;

    // A modal message box; returns the button the user pressed.
    virtual MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon) = 0;

    // Main-window refreshes that data operations ask for. The whole grid and
    // caption, the grid row of one channel id (rows are ids 1..203, not table
    // slots), the navigation tree.
    virtual void ShowListByData() {}
    virtual void ReShowGrid(int /*channelId*/) {}
    virtual void LoadShowTree() {}

    // While another program keeps a file locked that the user asked to be
    // written, called again and again (`waiting`) and once more when the
    // wait is over: the screen stays painted and says whose file it waits
    // for.
    virtual void WaitForFile(std::string_view /*file*/, bool /*waiting*/) {}
};

// The answer of a box nobody sees: Ok, or Yes where the box asks yes or no,
// Cancel for Retry/Cancel (so that no retry loop runs unseen).
MsgResult SilentAnswer(MsgButtons buttons);

// Services that ask and draw nothing: every box gets its SilentAnswer.
class SilentUiServices : public UiServices {
public:
    MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon) override;
};

// The installed services: those of the newest living ScopedUi, else the base
// ones, else a silent default (answers Ok/Yes, draws nothing).
UiServices& Ui();
// Replaces the services Ui() gives now (not owned): the newest guard's, else
// the base ones; nullptr stands for the silent default. Prefer ScopedUi,
// which cannot put back services that are gone.
void SetUi(UiServices* ui);
// The silent default back as base, and every scoped installation dropped
// (their guards then restore nothing): a fresh start for each test.
void ResetUiServices();

// Installs `ui` (not owned) for the guard's lifetime. Guards may end in any
// order: each removes only its own installation, so the services of a guard
// that ended earlier are never put back (two main windows, the older one
// closed first).
class ScopedUi {
public:
    explicit ScopedUi(UiServices* ui);
    ~ScopedUi();
    ScopedUi(const ScopedUi&) = delete;
    ScopedUi& operator=(const ScopedUi&) = delete;

    // True while this guard's services are the ones Ui() gives.
    bool IsCurrent() const;

private:
    UiServices* ui_;
};

}  // namespace k26
