// The simulated radio on its pseudo-terminal, paced: what it counts of the
// client's turns.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
        Take(expected);
    }
    void Take(std::size_t expected) {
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

// The line stamps a frame with the time it read it and tells the radio when
// the last byte of each answer went out. Two copies of a frame that the line
// finds together (its thread was stopped while the client sent them) have
// one arrival, and both answers go out behind both echoes, at the line's
// pace.
TEST_F(PacedLine, StampsFramesWhenReadAndAnswersWhenOut) {
    Exchange(ProgramFrame(), kProgramCommand.size() + 3);
    line.Stop();
    Frame twice = ReadRequestFrame(0x0100, 16);
    const Frame request = twice;
    twice.insert(twice.end(), request.begin(), request.end());
    ASSERT_EQ(write(fd, twice.data(), twice.size()), static_cast<ssize_t>(twice.size()));
    line.Start();
    Take(4 + 4 + 22 + 22);
    line.Stop();
    const auto& log = radio.Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].atMs, log[2].atMs);
    EXPECT_EQ(log[1].bytesToAnswerEnd, 4u + 4u + 22u);
    EXPECT_EQ(log[2].bytesToAnswerEnd, 4u + 4u + 22u + 22u);
    // Milliseconds cut off on both stamps: one less at most.
    const auto lineMs = [](std::uint64_t bytes) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(sim::LineTime(bytes)).count();
    };
    EXPECT_GE(log[1].answerEndMs - log[1].atMs, lineMs(30) - 1);
    EXPECT_GE(log[2].answerEndMs - log[2].atMs, lineMs(52) - 1);
}

// The stamp of an answer's last byte going out is one the client cannot
// beat: it never has the whole answer sooner, while it may have read it
// before the line's write returned (answerEndMs). Nor does the byte go out
// before its time on the line.
TEST_F(PacedLine, StampsTheAnswersLastByteNoLaterThanTheClientHasIt) {
    Exchange(ProgramFrame(), kProgramCommand.size() + 3);
    std::vector<std::int64_t> receivedMs;  // when the client had each answer whole
    for (int i = 0; i < 20; ++i) {
        Exchange(ReadRequestFrame(0x0100 + 16 * i, 16), 4 + 22);
        receivedMs.push_back(sim::SteadyMs(std::chrono::steady_clock::now()));
    }
    line.Stop();
    const auto& log = radio.Log();
    ASSERT_EQ(log.size(), 21u);
    const auto lineMs = std::chrono::duration_cast<std::chrono::milliseconds>(sim::LineTime(4 + 22)).count();
    for (std::size_t i = 1; i < log.size(); ++i) {
        ASSERT_NE(log[i].answerLastByteMs, sim::kNotYet) << i;
        EXPECT_LE(log[i].answerLastByteMs, receivedMs[i - 1]) << i;
        EXPECT_LE(log[i].answerLastByteMs, log[i].answerEndMs) << i;
        EXPECT_GE(log[i].answerLastByteMs - log[i].atMs, lineMs - 1) << i;
    }
}

}  // namespace
}  // namespace k26
