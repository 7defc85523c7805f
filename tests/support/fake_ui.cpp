/*
 * Scripted screen: every message is recorded and answered from the answers queue, or with a
 * default once the queue is empty.
 */
#include "fake_ui.h"

namespace k26::test {

MsgResult FakeUi::ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon) {
    messages.push_back({std::string(text), buttons, icon});
    if (!answers.empty()) {
        MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    // With no scripted answer, Yes/No boxes get Yes and every other box gets Ok.
    return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgResult::Yes : MsgResult::Ok;
}

std::vector<std::string> FakeUi::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

}  // namespace k26::test
