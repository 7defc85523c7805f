/*
 * Decides which UiServices Ui() returns. There is a base pointer, which starts as the silent
 * default, and a stack of scoped installations, each tagged with the address of its guard. Ui()
 * takes the top of the stack, or the base when the stack is empty. SetUi rewrites whichever of the
 * two Ui() currently returns.
 */
#include "core/state/ui_services.h"

#include <algorithm>
#include <vector>

namespace k26 {
namespace {

SilentUiServices g_silent;
UiServices* g_base = &g_silent;

struct Installed {
    const ScopedUi* guard;
    UiServices* ui;
};
// Oldest first; Ui() is the last entry.
std::vector<Installed>& Stack() {
    // Built on first use and shared by every guard.
    static std::vector<Installed> stack;
    return stack;
}

}  // namespace

MsgResult SilentAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::YesNo:
        // Both yes/no kinds answer Yes, so an unseen confirmation goes ahead.
        case MsgButtons::YesNoCancel: return MsgResult::Yes;
        case MsgButtons::RetryCancel: return MsgResult::Cancel;
        default: return MsgResult::Ok;
    }
}

MsgResult SilentUiServices::ShowMessage(std::string_view, MsgButtons buttons, MsgIcon) {
    return SilentAnswer(buttons);
}

UiServices& Ui() {
    const auto& stack = Stack();
    return stack.empty() ? *g_base : *stack.back().ui;
}

void SetUi(UiServices* ui) {
    UiServices* chosen = ui ? ui : &g_silent;
    auto& stack = Stack();
    if (stack.empty()) g_base = chosen;
    else stack.back().ui = chosen;
}

void ResetUiServices() {
    g_base = &g_silent;
    Stack().clear();
}

// A null argument installs the silent default, so Ui() never returns a reference through a null
// pointer.
ScopedUi::ScopedUi(UiServices* ui) : ui_(ui ? ui : &g_silent) { Stack().push_back({this, ui_}); }

ScopedUi::~ScopedUi() {
    auto& stack = Stack();
    // Removes entries by guard address instead of popping the top, so a guard that ends out of
    // order drops only its own entry. After ResetUiServices it finds nothing and leaves the stack
    // alone.
    stack.erase(std::remove_if(stack.begin(), stack.end(), [this](const Installed& e) { return e.guard == this; }),
                stack.end());
}

bool ScopedUi::IsCurrent() const {
    const auto& stack = Stack();
    return !stack.empty() && stack.back().guard == this;
}

}  // namespace k26
