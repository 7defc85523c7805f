// The simulated radio on its pseudo-terminal, paced: what it counts of the
// client's turns.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "link/frames.h"
#include "sim/pty_pair.h"
#include "sim/pty_radio.h"
#include "sim/sim_clock.h"
#include "sim/sim_radio.h"

namespace k26 {
namespace {

class PacedLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Ok()) << pty.Error();
        radio.SetReplyLatencyMs(0);
        fd = open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sim::MakeRaw(fd));
        line.Start();
    }
    void TearDown() override {
        line.Stop();
        if (fd >= 0) close(fd);
    }

    // Sends `frame` and takes its echo and answer, `expected` bytes in all.
    void Exchange(const Frame& frame, std::size_t expected) {
        ASSERT_EQ(write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        std::size_t got = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (got < expected && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            std::uint8_t buf[64];
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n > 0) got += static_cast<std::size_t>(n);
        }
        ASSERT_EQ(got, expected);
    }

    sim::PtyPair pty;
    sim::SteadyTimeSource clock;
    sim::SimRadio radio{clock};
    sim::PtyRadioThread line{radio, pty, /*paced=*/true};
    int fd = -1;
};

// A turn runs from the last byte of an answer to the client's next bytes.
// While the line is stopped (to look at the radio between two transfers)
// the client is not the one waiting: its first frame after the restart
// starts no turn (one would hold the time of the stop).
TEST_F(PacedLine, CountsNoTurnAcrossAStopOfTheLine) {
    Exchange(ProgramFrame(), kProgramCommand.size() + 3);
    Exchange(IdentifyFrame(), 1 + kIdentReplyLength);
    EXPECT_EQ(line.Counts().turns, 1u);

    line.Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    line.Start();
    Exchange(EndFrame(), kEndCommand.size() + 1);
    EXPECT_EQ(line.Counts().turns, 1u);
    EXPECT_EQ(line.Turns().size(), 1u);
}

}  // namespace
}  // namespace k26
