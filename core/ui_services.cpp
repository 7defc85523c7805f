/*
 * Holds the installed UiServices, falling back to a silent one that answers Yes to yes/no
 * questions and Ok to any other box.
 */
#include "core/ui_services.h"

namespace k26 {
namespace {

class SilentUi final : public UiServices {
public:
    MsgResult ShowMessage(std::string_view, MsgButtons buttons, MsgIcon) override {
        switch (buttons) {
            case MsgButtons::YesNo:
            case MsgButtons::YesNoCancel: return MsgResult::Yes;
            default: return MsgResult::Ok;
        }
    }
};

SilentUi g_silent;
UiServices* g_ui = &g_silent;

}  // namespace

UiServices& Ui() { return *g_ui; }
void SetUi(UiServices* ui) { g_ui = ui ? ui : &g_silent; }

}  // namespace k26
