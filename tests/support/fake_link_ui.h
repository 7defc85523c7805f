#pragma once
// The link's windows for the tests: records every posted window and answers
// it later from a script, as a real window would after the engine's call has
// returned.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "link/link_engine.h"
#include "link/link_interaction.h"

namespace k26::test {

struct PostedWindow {
    InteractionKind kind;
    InteractionTicket ticket;
    std::optional<LinkMessage> message;
    std::string text;
    std::int64_t atMs;
};

class FakeLinkUi final : public LinkInteraction {
public:
    explicit FakeLinkUi(const FakeClock& clock) : clock_(clock) {}

    void PostMessage(InteractionTicket ticket, LinkMessage message, const std::string& text) override;
    void PostRetryCancel(InteractionTicket ticket, const std::string& text) override;
    void PostPasswordEntry(InteractionTicket ticket) override;
    void PostEmbeddedInfo(InteractionTicket ticket) override;
    void SetProgressValue(int percent) override { progress.push_back(percent); }
    void CloseProgress() override { ++progressCloses; }
    void SetCheckProgress(int percent) override { checkProgress.push_back(percent); }

    // When the oldest open window gets its answer; nothing when none is open.
    std::optional<std::int64_t> NextAnswerMs() const;
    // Answers the oldest open window through `engine`.
    void AnswerNext(LinkEngine& engine);
    bool AnyOpen() const { return !open_.empty(); }

    // Counts and lists.
    std::vector<LinkMessage> Messages() const;
    int Count(InteractionKind kind) const;

    // Scripts: Retry/Cancel answers (Cancel when empty); password dialog
    // answers, nullopt = Cancel (Cancel when empty); how long a window stays
    // open before its answer.
    std::deque<bool> retryAnswers;
    std::deque<std::optional<std::string>> passwordAnswers;
    std::int64_t answerDelayMs = 0;

    std::vector<PostedWindow> posted;
    std::vector<int> progress;
    std::vector<int> checkProgress;
    int progressCloses = 0;

private:
    void Open(PostedWindow window);

    const FakeClock& clock_;
    std::deque<PostedWindow> open_;
};

}  // namespace k26::test
