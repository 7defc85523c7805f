#pragma once
// A scripted stand-in for the screen: records every message and refresh and
// answers message boxes from a queue (Ok/Yes when the queue is empty).
#include <deque>
#include <string>
#include <vector>

#include "core/state/ui_services.h"

namespace k26::test {

struct ShownMessage {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
};

class FakeUi : public UiServices {
public:
    // Installed as the screen services for its lifetime.
    FakeUi() = default;
    FakeUi(const FakeUi&) = delete;
    FakeUi& operator=(const FakeUi&) = delete;

    MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon) override;
    void ShowListByData() override { ++showListCalls; }
    void ReShowGrid(int slot) override { reShownSlots.push_back(slot); }
    void LoadShowTree() override { ++loadTreeCalls; }

    // Texts of the messages shown so far, in order.
    std::vector<std::string> texts() const;

    std::deque<MsgResult> answers;
    std::vector<ShownMessage> messages;
    int showListCalls = 0;
    int loadTreeCalls = 0;
    std::vector<int> reShownSlots;

private:
    ScopedUi installed_{this};
};

}  // namespace k26::test
