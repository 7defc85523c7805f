// Reply time-outs, the link-failure box, restarts, the END steps and the
// repeat requests of a write.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/link_rig.h"

namespace k26::test {
namespace {

using sim::Fault;
using sim::FrameKind;

// Counts the logged frames whose name matches exactly; for example, three unanswered PROGRAM sends
// give 3.
std::size_t CountFrames(const LinkRig& rig, const std::string& name) {
    const auto names = rig.FrameNames();
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

// Compares the working image with the radio's memory over the half-open range from..to and stops
// at the first difference; an empty range counts as complete.
bool ImageComplete(const LinkRig& rig, int from, int to) {
    for (int a = from; a < to; ++a)
        if (WorkingImage()[a] != rig.radio.Memory()[a]) return false;
    return true;
}

// The radio only echoes, so PROGRAM never gets a reply; with no Retry answers queued, the box ends
// the read as failed and closes the port.
TEST(Timeout, NoAnswerToProgramThreeSendsThenTheBoxAndCancelFails) {
    LinkRig rig;
    rig.radio.SetEchoOnly(true);
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(rig.FrameNames(), (std::vector<std::string>{"PROGRAM", "PROGRAM", "PROGRAM"}));
    // Each send waits 300 ms for a reply before the next one goes out.
    EXPECT_EQ(rig.FrameTimes(), (std::vector<std::int64_t>{0, 300, 600}));
    ASSERT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 1);
    // The box appears 300 ms after the third send, once that send's wait has also expired.
    EXPECT_EQ(rig.ui.posted[0].atMs, 900);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadFailed});
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
}

TEST(Timeout, AnInformationReadFailsWithoutTheBox) {
    struct Case {
        const char* what;
        FrameKind kind;
        int address;
        const char* frame;
    };
    // Each case drops one step of the information read for good, so that step times out three
    // times.
    for (const Case c : {Case{"PROGRAM", FrameKind::Program, sim::kAnyAddress, "PROGRAM"},
                         Case{"identify", FrameKind::Identify, sim::kAnyAddress, "02"},
                         Case{"password block", FrameKind::Read, 0x0040, "R 0040"},
                         Case{"a block", FrameKind::Read, 0x0080, "R 0080"}}) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        rig.radio.AddFault(c.kind, Fault::Drop, sim::kForever, c.address);
        ASSERT_TRUE(rig.StartInfoRead());
        ASSERT_TRUE(rig.Run());
        // Three sends of the failing frame and nothing after it; an information read gives up
        // without asking Retry or Cancel, and the embedded information is never fetched.
        EXPECT_EQ(CountFrames(rig, c.frame), 3u);
        EXPECT_EQ(rig.FrameNames().back(), c.frame);
        EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 0);
        EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::InfoReadFailed});
        EXPECT_EQ(rig.conversion.getEmbeddedInfoCalls, 0);
        EXPECT_EQ(Link().LinkMode, kLinkIdle);
    }
}

TEST(Timeout, RetryAfterAnUnansweredBlockRequestsThatBlockAgain) {
    LinkRig rig;
    // Three drops use up the block's three sends, so the box appears once; the single queued Retry
    // answer gets the fourth send, which is answered.
    rig.radio.AddFault(FrameKind::Read, Fault::Drop, 3, 0x2460);
    rig.ui.retryAnswers = {true};
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(CountFrames(rig, "R 2460"), 4u);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    EXPECT_TRUE(ImageComplete(rig, 0x10, 0x4000));
    // After the restart the bar shows 0 again, then the current percentage.
    const auto& p = rig.ui.progress;
    // The search starts past the first value, which is the 0 shown at identification, so it finds
    // the 0 that the restart shows.
    const auto zero = std::find(p.begin() + 1, p.end(), 0);
    ASSERT_NE(zero, p.end());
    // Makes sure a value follows the restart's 0 before it is read; 0x2460 lies past the middle of
    // 0x0010..0x3FF0, so that value exceeds 50.
    ASSERT_NE(zero + 1, p.end());
    EXPECT_GT(*(zero + 1), 50);
}

// Retry after an unanswered END before a restart starts again with PROGRAM,
// which both kinds of radio answer: one that missed the END and is still in
// its session, and one that acted on it (its answer lost) and has left its
// session, out of which it answers no END.
TEST(Timeout, RetryAfterAnUnansweredEndBeforeARestartSendsProgram) {
    struct Radio {
        const char* what;
        Fault endFault;
    };
    // Drop models the radio that missed the END; MissingByte models the one whose answer to the
    // END was garbled.
    for (const Radio radio : {Radio{"still in its session", Fault::Drop}, Radio{"out of its session", Fault::MissingByte}}) {
        for (const bool write : {false, true}) {
            SCOPED_TRACE(std::string(radio.what) + (write ? ", write" : ", read"));
            LinkRig rig;
            const FrameKind blocks = write ? FrameKind::Write : FrameKind::Read;
            // Block 0x0400 goes unanswered three times and brings up the first box; Retry then
            // restarts with an END, which the next fault spoils once.
            rig.radio.AddFault(blocks, Fault::Drop, 3, 0x0400);
            rig.radio.AddFault(FrameKind::End, radio.endFault, 1);
            // Two Retry answers are queued: one for the block and one for the unanswered END.
            rig.ui.retryAnswers = {true, true};
            ASSERT_TRUE(write ? rig.StartWrite() : rig.StartRead());
            ASSERT_TRUE(rig.Run());
            const auto names = rig.FrameNames();
            const auto at = std::find(names.begin(), names.end(), "END");
            // Keeps the five-frame slice that follows within the log.
            ASSERT_GE(names.end() - at, 5);
            EXPECT_EQ(std::vector<std::string>(at, at + 5),
                      (std::vector<std::string>{"END", "PROGRAM", "02", "R 0040", write ? "W 0400" : "R 0400"}));
            EXPECT_EQ(CountFrames(rig, "END"), 2u);  // the restart's and the closing one
            EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 2);
            EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{write ? LinkMessage::WriteDone : LinkMessage::ReadDone});
            EXPECT_FALSE(rig.radio.InProgramming());
            if (write) {
                // A write starts at 0x0100, so only memory from there on must hold the written
                // pattern.
                for (int a = 0x0100; a < 0x4000; ++a)
                    ASSERT_EQ(rig.radio.Memory()[a], FakeImageConversion::WritePattern(a)) << a;
            } else {
                EXPECT_TRUE(ImageComplete(rig, 0x10, 0x4000));
            }
        }
    }
}

// PROGRAM after such a Retry that goes unanswered asks again, and Retry
// sends PROGRAM again: the session is not known to be open.
TEST(Timeout, AnUnansweredProgramAfterAnUnansweredEndIsSentAgainOnRetry) {
    LinkRig rig;
    rig.radio.AddFault(FrameKind::Read, Fault::Drop, 3, 0x0400);
    rig.radio.AddFault(FrameKind::End, Fault::MissingByte, 1);
    rig.ui.retryAnswers = {true, true, true};
    ASSERT_TRUE(rig.StartRead());
    // The rig is stepped 1 ms at a time, up to 60 s, until the restart's END has gone out, so the
    // PROGRAM fault added next affects only the PROGRAMs sent after it.
    for (int ms = 0; ms < 60'000 && CountFrames(rig, "END") == 0; ++ms) rig.RunFor(1);
    ASSERT_EQ(CountFrames(rig, "END"), 1u);
    // Three dropped PROGRAMs lead to a third box: the first was for the block and the second for
    // the END. The fourth PROGRAM is answered.
    rig.radio.AddFault(FrameKind::Program, Fault::Drop, 3);
    ASSERT_TRUE(rig.Run());
    const auto names = rig.FrameNames();
    const auto at = std::find(names.begin(), names.end(), "END");
    ASSERT_GE(names.end() - at, 6);
    EXPECT_EQ(std::vector<std::string>(at, at + 6),
              (std::vector<std::string>{"END", "PROGRAM", "PROGRAM", "PROGRAM", "PROGRAM", "02"}));
    EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 3);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    EXPECT_TRUE(ImageComplete(rig, 0x10, 0x4000));
}

TEST(Timeout, CancelAfterAnUnansweredEndBeforeARestartFails) {
    LinkRig rig;
    rig.radio.AddFault(FrameKind::Read, Fault::Drop, 3, 0x0400);
    rig.radio.AddFault(FrameKind::End, Fault::Drop, sim::kForever);
    // Retry on the block's box, then Cancel on the box for the END that is never answered.
    rig.ui.retryAnswers = {true, false};
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(rig.FrameNames().back(), "END");
    EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 2);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadFailed});
    // The failed read never takes the image from the conversion.
    EXPECT_EQ(rig.conversion.getCommDataCalls, 0);
}

// An END dropped for good is never resent; the transfer still reports success.
TEST(Timeout, AnEndNeverAcknowledgedStillEndsInSuccess) {
    for (const bool write : {false, true}) {
        LinkRig rig;
        rig.radio.AddFault(FrameKind::End, Fault::Drop, sim::kForever);
        ASSERT_TRUE(write ? rig.StartWrite() : rig.StartRead());
        ASSERT_TRUE(rig.Run());
        EXPECT_EQ(CountFrames(rig, "END"), 1u);
        EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{write ? LinkMessage::WriteDone : LinkMessage::ReadDone});
        // The success comes 300 ms after the END.
        EXPECT_EQ(rig.ui.posted.back().atMs, rig.radio.Log().back().atMs + 300);
    }
}

// ---- repeat requests ------------------------------------------------------------

TEST(RepeatRequest, ResendsTheSameFrameAtOnceWithoutCountingAsATimeout) {
    LinkRig rig;
    // Two drops cost two time-outs, which stays under the three-send limit. The third send draws
    // four repeat requests, so the block goes out seven times in all.
    rig.radio.AddFault(FrameKind::Write, Fault::Drop, 2, 0x0500);
    rig.radio.AddFault(FrameKind::Write, Fault::RepeatRequest, 4, 0x0500);
    ASSERT_TRUE(rig.StartWrite());
    ASSERT_TRUE(rig.Run());
    std::vector<const sim::ReceivedFrame*> sends;
    for (const auto& f : rig.radio.Log())
        if (f.kind == FrameKind::Write && f.address == 0x0500) sends.push_back(&f);
    // With repeat requests counted as time-outs, a box would appear; none does.
    ASSERT_EQ(sends.size(), 7u);
    // Every resend carries the same bytes as the first send.
    for (const auto* f : sends) EXPECT_EQ(f->bytes, sends[0]->bytes);
    EXPECT_EQ(sends[3]->atMs - sends[2]->atMs, 2);  // at once, not after a time-out
    EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 0);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteDone});
    for (int a = 0x500; a < 0x510; ++a) EXPECT_EQ(rig.radio.Memory()[a], FakeImageConversion::WritePattern(a));
}

TEST(RepeatRequest, AreBoundedToTenPerBlock) {
    struct Case {
        int repeats;
        std::size_t sends;
        int boxes;
    };
    // Ten repeats give one send plus ten resends and no box. An eleventh repeat fails the block,
    // and Retry adds a twelfth send.
    for (const Case c : {Case{10, 11, 0}, Case{11, 12, 1}}) {
        SCOPED_TRACE(c.repeats);
        LinkRig rig;
        rig.radio.AddFault(FrameKind::Write, Fault::RepeatRequest, c.repeats, 0x0A00);
        rig.ui.retryAnswers = {true};
        ASSERT_TRUE(rig.StartWrite());
        ASSERT_TRUE(rig.Run());
        // With eleven repeats the eleventh fails the block; Retry sends it once more.
        EXPECT_EQ(CountFrames(rig, "W 0A00"), c.sends);
        EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), c.boxes);
        EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteDone});
    }
}

TEST(RepeatRequest, ARadioThatAsksForEverFailsTheWrite) {
    LinkRig rig;
    // The radio asks for a resend forever, so after eleven sends the block fails. With no Retry
    // answer queued, the write ends as a part-way failure, because the blocks before 0x0A00 were
    // already sent.
    rig.radio.AddFault(FrameKind::Write, Fault::RepeatRequest, sim::kForever, 0x0A00);
    ASSERT_TRUE(rig.StartWrite());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(CountFrames(rig, "W 0A00"), 11u);
    EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 1);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteFailedPartWay});
}

}  // namespace
}  // namespace k26::test
