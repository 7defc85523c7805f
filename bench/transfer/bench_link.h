#pragma once
// The link's windows for the benchmark, answered from the event loop at
// once: a message with OK, the link-failure box with Cancel, the password
// with Cancel; the session runs the simulated radio paced at 9600 baud. No
// converters: a write sends the working image as it is.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <QObject>

#include "tools/serial_sim/serial_sim_session.h"

namespace k26::bench {

class BenchLink final : public LinkInteraction {
public:
    using Clock = std::chrono::steady_clock;

    // Runs one transfer of `mode` to its end (or `limitMs`); returns the
    // message that closed it, nothing when it did not end.
    std::optional<LinkMessage> Transfer(std::int32_t mode, int limitMs);
    // From the first PROGRAM to the closing message of the last transfer.
    Clock::duration Elapsed() const { return endedAt_ - session.startedAt; }

    void PostMessage(InteractionTicket ticket, LinkMessage message, const std::string& text) override;
    void PostRetryCancel(InteractionTicket ticket, const std::string& text) override;
    void PostPasswordEntry(InteractionTicket ticket) override;
    void PostEmbeddedInfo(InteractionTicket ticket) override;
    void SetProgressValue(int) override {}
    void CloseProgress() override {}
    void SetCheckProgress(int) override {}

private:
    QObject context_;
    std::optional<LinkMessage> closing_;
    Clock::time_point endedAt_{};

public:
    sim::SerialSimSession session{*this, /*paced=*/true};
};

}  // namespace k26::bench
