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
};

// The installed services; a silent default (answers Ok/Yes, draws nothing)
// until the program or a test installs its own.
UiServices& Ui();
// Installs `ui` (not owned); nullptr puts the silent default back.
void SetUi(UiServices* ui);

}  // namespace k26
