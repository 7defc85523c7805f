/*
 * Answers every window the link engine opens, always on a later pass of the event loop rather than
 * inside the engine's own call. PostMessage keeps the closing message and the time it came, and
 * its deferred lambda then tells the engine the message was closed and rechecks the session. The
 * other Post methods answer Cancel.
 */
#include "bench/transfer/bench_link.h"

#include <QTimer>

namespace k26::bench {

std::optional<LinkMessage> BenchLink::Transfer(std::int32_t mode, int limitMs) {
    // Resetting here means a transfer that ends without a message returns nothing, never the
    // previous transfer's message.
    closing_.reset();
    if (!session.Start(mode) || !session.RunToEnd(limitMs)) return std::nullopt;
    return closing_;
}

void BenchLink::PostMessage(InteractionTicket ticket, LinkMessage message, const std::string&) {
    endedAt_ = Clock::now();
    closing_ = message;
    QTimer::singleShot(0, &context_, [this, ticket] {
        session.engine.MessageClosed(ticket);
        session.Recheck();
    });
}

void BenchLink::PostRetryCancel(InteractionTicket ticket, const std::string&) {
    QTimer::singleShot(0, &context_, [this, ticket] { session.engine.RetryCancelAnswered(ticket, false); });
}

void BenchLink::PostPasswordEntry(InteractionTicket ticket) {
    QTimer::singleShot(0, &context_, [this, ticket] { session.engine.PasswordAnswered(ticket, false, {}); });
}

void BenchLink::PostEmbeddedInfo(InteractionTicket ticket) {
    QTimer::singleShot(0, &context_, [this, ticket] { session.engine.EmbeddedInfoClosed(ticket); });
}

}  // namespace k26::bench
