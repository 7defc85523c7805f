/*
 * Stands in for the link's windows. Each Post call records a window stamped with the fake clock's
 * time, both in the full history (posted) and in a first-in-first-out queue of open windows. The
 * rig later asks NextAnswerMs and calls AnswerNext, which pops the oldest open window and reports
 * its answer to the engine, outside the engine's own call.
 */
#include "fake_link_ui.h"

namespace k26::test {

void FakeLinkUi::Open(PostedWindow window) {
    posted.push_back(window);
    open_.push_back(std::move(window));
}

void FakeLinkUi::PostMessage(InteractionTicket ticket, LinkMessage message, const std::string& text) {
    Open({InteractionKind::Message, ticket, message, text, clock_.now});
}

void FakeLinkUi::PostRetryCancel(InteractionTicket ticket, const std::string& text) {
    Open({InteractionKind::RetryCancel, ticket, std::nullopt, text, clock_.now});
}

void FakeLinkUi::PostPasswordEntry(InteractionTicket ticket) {
    Open({InteractionKind::Password, ticket, std::nullopt, {}, clock_.now});
}

void FakeLinkUi::PostEmbeddedInfo(InteractionTicket ticket) {
    Open({InteractionKind::EmbeddedInfo, ticket, std::nullopt, {}, clock_.now});
}

std::optional<std::int64_t> FakeLinkUi::NextAnswerMs() const {
    if (open_.empty()) return std::nullopt;
    // A window posted at 1000 ms with answerDelayMs 250 is due at 1250 ms. Only the oldest window
    // counts, so answers keep posting order.
    return open_.front().atMs + answerDelayMs;
}

void FakeLinkUi::AnswerNext(LinkEngine& engine) {
    if (open_.empty()) return;
    // The window is copied out and popped before the engine is called, so a window the engine
    // posts in response queues behind the remaining ones.
    const PostedWindow window = open_.front();
    open_.pop_front();
    switch (window.kind) {
        case InteractionKind::Message: engine.MessageClosed(window.ticket); break;
        case InteractionKind::RetryCancel: {
            // An empty script answers Cancel (false).
            bool retry = false;
            if (!retryAnswers.empty()) {
                retry = retryAnswers.front();
                retryAnswers.pop_front();
            }
            engine.RetryCancelAnswered(window.ticket, retry);
            break;
        }
        case InteractionKind::Password: {
            std::optional<std::string> answer;
            if (!passwordAnswers.empty()) {
                answer = passwordAnswers.front();
                passwordAnswers.pop_front();
            }
            // Cancel reaches the engine as false with an empty text. A scripted string means OK
            // with that text.
            engine.PasswordAnswered(window.ticket, answer.has_value(), answer.value_or(std::string()));
            break;
        }
        case InteractionKind::EmbeddedInfo: engine.EmbeddedInfoClosed(window.ticket); break;
        case InteractionKind::None: break;
    }
}

// Only Message windows are posted with a LinkMessage, so retry, password and info windows are
// skipped.
std::vector<LinkMessage> FakeLinkUi::Messages() const {
    std::vector<LinkMessage> out;
    for (const PostedWindow& w : posted)
        if (w.message) out.push_back(*w.message);
    return out;
}

int FakeLinkUi::Count(InteractionKind kind) const {
    int n = 0;
    for (const PostedWindow& w : posted) n += w.kind == kind ? 1 : 0;
    return n;
}

}  // namespace k26::test
