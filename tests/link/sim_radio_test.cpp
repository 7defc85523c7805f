// The simulated radio itself, checked against the protocol's own frame
// tests: the link tests are only as good as the radio they talk to.
#include <gtest/gtest.h>

#include "link/frames.h"
#include "support/fake_clock.h"
#include "sim/sim_radio.h"

namespace k26 {
namespace {

using Bytes = std::vector<std::uint8_t>;

class SimRadioTest : public ::testing::Test {
protected:
    Bytes Exchange(const Bytes& frame, std::int64_t waitMs = 10) {
        radio.FromProgram(frame);
        clock.now += waitMs;
        return radio.TakeDue();
    }
    test::FakeClock clock;
    sim::SimRadio radio{clock};
};

TEST_F(SimRadioTest, EchoesAndAnswersOnlyOnceProgrammingStarted) {
    EXPECT_EQ(Exchange(ReadRequestFrame(0x0100, 16)), ReadRequestFrame(0x0100, 16));
    const Bytes program = Exchange(ProgramFrame());
    EXPECT_TRUE(IsProgramAck(program, 7, ProgramAckPair{'Q', 'X'}));
    EXPECT_TRUE(radio.InProgramming());
    const Bytes ident = Exchange(IdentifyFrame());
    ASSERT_EQ(ident.size(), 17u);
    EXPECT_EQ(ident[1], 'I');
    EXPECT_EQ(ident.back(), 0x06);
    EXPECT_TRUE(IsAckReply(Exchange(EndFrame()), 3));
    EXPECT_FALSE(radio.InProgramming());
    ASSERT_EQ(radio.Log().size(), 4u);
    EXPECT_FALSE(radio.Log()[0].answered);
}

TEST_F(SimRadioTest, ReadsAndWritesBlocksWithTheirChecksums) {
    Exchange(ProgramFrame());
    for (int i = 0; i < 16; ++i) radio.Memory()[0x2000 + i] = static_cast<std::uint8_t>(0x80 + i);
    EXPECT_TRUE(IsBlockReply(Exchange(ReadRequestFrame(0x2000, 16)), 4, 0x2000, 16));

    RadioImage image;
    for (int i = 0; i < 16; ++i) image[0x0300 + i] = static_cast<std::uint8_t>(i);
    Frame frame = WriteBlockFrame(image, 0x0300, 16);
    EXPECT_TRUE(IsAckReply(Exchange(frame), 22));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(radio.Memory()[0x0300 + i], i);
    frame[20]++;  // a spoilt checksum asks for the frame again and stores nothing
    frame[4] = 0x77;
    EXPECT_TRUE(IsRepeatReply(Exchange(frame), 22));
    EXPECT_EQ(radio.Memory()[0x0300], 0);
}

TEST_F(SimRadioTest, FindsItsWayBackAfterGarbageAndAnswersLateWhenTold) {
    Exchange(ProgramFrame());
    Exchange(Bytes{'R', 0x01});  // half a frame, then silence
    clock.now += sim::kFrameGapMs + 1;
    radio.AddFault(sim::FrameKind::Read, sim::Fault::Late, 1);
    radio.FromProgram(ReadRequestFrame(0x0010, 16));
    clock.now += 10;
    EXPECT_EQ(radio.TakeDue(), ReadRequestFrame(0x0010, 16));  // the echo only
    EXPECT_EQ(radio.NextDueMs(), clock.now - 10 + 2 + 400);
    clock.now += 400;
    const Bytes late = radio.TakeDue();
    Bytes withEcho = ReadRequestFrame(0x0010, 16);
    withEcho.insert(withEcho.end(), late.begin(), late.end());
    EXPECT_TRUE(IsBlockReply(withEcho, 4, 0x0010, 16));
    EXPECT_EQ(radio.GarbageBytes(), 2u);
}

// A client that replays the radio's log (the transfer benchmark's bare
// exchange) waits for the echo and each answer's every byte, as the log has
// them: also the part of an answer that comes late, and none for a frame
// left unanswered.
TEST_F(SimRadioTest, LogsHowManyBytesEachAnswerHad) {
    RadioImage image;
    struct Case {
        const char* what;
        Frame frame;
        std::vector<sim::Fault> faults;
        std::size_t replyBytes;
    };
    const Case cases[] = {
        {"identify", IdentifyFrame(), {}, kIdentReplyLength},
        {"read", ReadRequestFrame(0x0100, 16), {}, 22},
        {"read, its tail late", ReadRequestFrame(0x0110, 16), {sim::Fault::LateTail}, 22},
        {"read, a byte too many", ReadRequestFrame(0x0120, 16), {sim::Fault::ExtraByte}, 23},
        {"read, dropped", ReadRequestFrame(0x0130, 16), {sim::Fault::Drop}, 0},
        {"write", WriteBlockFrame(image, 0x0200, 16), {}, 1},
        {"end", EndFrame(), {}, 1},
        {"read outside programming", ReadRequestFrame(0x0100, 16), {}, 0},
    };
    Exchange(ProgramFrame());
    ASSERT_EQ(radio.Log().back().replyBytes, 3u);
    for (const Case& c : cases) {
        if (!c.faults.empty()) radio.AddFaults(c.frame[0] == 'R' ? sim::FrameKind::Read : sim::FrameKind::Write, c.faults);
        Exchange(c.frame, 1000);
        ASSERT_FALSE(radio.Log().empty());
        EXPECT_EQ(radio.Log().back().bytes, c.frame) << c.what;
        EXPECT_EQ(radio.Log().back().replyBytes, c.replyBytes) << c.what;
        EXPECT_EQ(radio.Log().back().answered, c.replyBytes > 0) << c.what;
    }
}

// What the log holds to judge a frame that came again: when the frame
// arrived (a line that read it earlier says when), when its answer's last
// byte reached the program, how many bytes reached it from the arrival
// until then, and whether the answer asked for the frame again.
TEST_F(SimRadioTest, LogsArrivalAnswerEndAndRepeatRequests) {
    Exchange(ProgramFrame());
    clock.now = 1000;
    radio.FromProgram(ReadRequestFrame(0x0100, 16), 960);
    EXPECT_EQ(radio.Log().back().atMs, 960);
    EXPECT_EQ(radio.Log().back().answerEndMs, sim::kNotYet);
    EXPECT_EQ(radio.TakeDue().size(), 4u + 22u);  // due since its arrival
    EXPECT_EQ(radio.Log().back().answerEndMs, 1000);
    // Taken, the bytes are out at once: the last began to go out then too.
    EXPECT_EQ(radio.Log().back().answerLastByteMs, 1000);
    EXPECT_EQ(radio.Log().back().bytesToAnswerEnd, 4u + 22u);
    EXPECT_FALSE(radio.Log().back().askedAgain);

    RadioImage image;
    Frame spoilt = WriteBlockFrame(image, 0x0300, 16);
    spoilt[20]++;
    Exchange(spoilt);
    EXPECT_TRUE(radio.Log().back().askedAgain);
    Exchange(WriteBlockFrame(image, 0x0300, 16));
    EXPECT_FALSE(radio.Log().back().askedAgain);
    // The answer's end is that of its last part.
    radio.AddFault(sim::FrameKind::Read, sim::Fault::LateTail);
    Exchange(ReadRequestFrame(0x0110, 16));
    EXPECT_EQ(radio.Log().back().answerEndMs, sim::kNotYet);
    clock.now += 400;
    EXPECT_EQ(radio.TakeDue().size(), 6u);
    EXPECT_EQ(radio.Log().back().answerEndMs, clock.now);
    EXPECT_EQ(radio.Log().back().bytesToAnswerEnd, 4u + 22u);
}

// Two copies of a frame read at once (the radio's thread was held while
// the program sent the second): both echoes go out in front of the first
// answer, so neither answer reached the program alone behind its echo.
// A paced line says when each answer's last byte began to go out and when
// it was out.
TEST_F(SimRadioTest, CountsTheBytesBetweenAFramesArrivalAndItsAnswersEnd) {
    radio.SetLineReportsDelivery(true);
    ASSERT_EQ(Exchange(ProgramFrame()).size(), 7u + 3u);
    radio.Delivered(10, 5);
    const Frame request = ReadRequestFrame(0x0100, 16);
    Bytes twice = request;
    twice.insert(twice.end(), request.begin(), request.end());
    clock.now = 100;
    ASSERT_EQ(Exchange(twice).size(), 4u + 4u + 22u + 22u);
    const auto& log = radio.Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].atMs, log[2].atMs);
    radio.Delivered(29, 129);
    EXPECT_EQ(log[1].answerEndMs, sim::kNotYet);
    radio.Delivered(1, 130);
    EXPECT_EQ(log[1].answerEndMs, 130);
    EXPECT_EQ(log[1].answerLastByteMs, 130);
    EXPECT_EQ(log[1].bytesToAnswerEnd, 4u + 4u + 22u);
    EXPECT_EQ(log[2].answerEndMs, sim::kNotYet);
    EXPECT_EQ(log[2].answerLastByteMs, sim::kNotYet);
    // A line that says when it began to send the bytes: the answer's last
    // byte began to go out then, and was out when the line was done.
    radio.Delivered(21, 150, 151);
    EXPECT_EQ(log[2].answerLastByteMs, sim::kNotYet);
    radio.Delivered(1, 151, 152);
    EXPECT_EQ(log[2].answerEndMs, 152);
    EXPECT_EQ(log[2].answerLastByteMs, 151);
    EXPECT_EQ(log[2].bytesToAnswerEnd, 4u + 4u + 22u + 22u);
}

}  // namespace
}  // namespace k26
