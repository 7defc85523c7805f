// A reply counts only in the step that asked for it, and nothing reaches the
// protocol while one of the link's windows waits for the user.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/state/program_state.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/link_rig.h"

namespace k26::test {
namespace {

using sim::Fault;
using sim::FrameKind;

// True when the simulated radio logged any frame of kind Write, whether or not it answered it.
bool AnyWriteFrame(const LinkRig& rig) {
    return std::any_of(rig.radio.Log().begin(), rig.radio.Log().end(),
                       [](const sim::ReceivedFrame& f) { return f.kind == FrameKind::Write; });
}

// ---- every step against the replies of the other steps -------------------------

// The replies of the protocol, each behind the echo of the frame just sent
// (`s` bytes).
enum class ReplyKind { Ack, Repeat, ProgramAck, Ident, BlockAtCurAddress, PasswordBlock };

// Builds what the port would hand the engine: the last frame sent, cut or padded with 0x55 to `s`
// bytes so it stands for that frame's echo, followed by a well-formed reply of the given kind.
std::vector<std::uint8_t> Craft(ReplyKind kind, std::size_t s, const sim::SimRadio& radio) {
    std::vector<std::uint8_t> b = Link().SentFrame;
    b.resize(s, 0x55);
    // A block reply is 'W', the address high and low, the length 0x10, sixteen bytes of radio
    // memory, a checksum byte and 0x06.
    auto block = [&](int address) {
        const std::size_t at = b.size();
        b.insert(b.end(), {'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), 0x10});
        // Masking with 0x3FFF keeps the index inside the 16384-byte memory, even for an address
        // near its end.
        for (int i = 0; i < 16; ++i) b.push_back(radio.Memory()[static_cast<std::size_t>((address + i) & 0x3FFF)]);
        unsigned sum = 0;
        // The checksum starts one byte past 'W', so it is the low byte of address high + address
        // low + 0x10 + the data. The hand-built reply further down adds 0x00 + 0x40 + 0x10 the
        // same way.
        for (std::size_t i = at + 1; i < b.size(); ++i) sum += b[i];
        b.push_back(static_cast<std::uint8_t>(sum));
        b.push_back(0x06);
    };
    switch (kind) {
        case ReplyKind::Ack: b.push_back(0x06); break;
        case ReplyKind::Repeat: b.push_back(0x0A); break;
        case ReplyKind::ProgramAck: b.insert(b.end(), {'Q', 'X', 0x06}); break;
        case ReplyKind::Ident:
            b.insert(b.end(), {'I', 'N', 'V', '-', '3', '7', '0', '0', '7', 'V', '1', '0', '0', 0, 0, 0x06});
            break;
        // The block at CurAddress matches the address a read step is waiting on. The password
        // block is always at 0x0040.
        case ReplyKind::BlockAtCurAddress: block(Link().CurAddress); break;
        case ReplyKind::PasswordBlock: block(0x0040); break;
    }
    return b;
}

// Any mode other than read or write starts an information read.
bool Start(LinkRig& rig, std::int32_t mode) {
    return mode == kLinkRead ? rig.StartRead() : mode == kLinkWrite ? rig.StartWrite() : rig.StartInfoRead();
}

// One step of a transfer, reached by leaving one frame unanswered. `accepted` lists the replies
// that belong to the step; its first entry is used at the end to show that the step still moves.
struct StepCase {
    const char* what;
    std::int32_t mode;
    FrameKind silentKind;  // the radio leaves this frame unanswered, so the link waits in the step
    // The address of the frame to drop, or kAnyAddress for frames that carry no address.
    int silentAddress;
    std::int16_t state;
    std::vector<ReplyKind> accepted;
};

// Each step is reached with its reply missing; then every reply that belongs
// to another step arrives, whole and well formed: none moves the link, sends
// a frame, touches the image or opens a window.
TEST(ReplyInTheWrongStep, MovesNoStep) {
    const std::vector<StepCase> cases = {
        {"PROGRAM sent", kLinkRead, FrameKind::Program, sim::kAnyAddress, kStateProgramSent, {ReplyKind::ProgramAck}},
        {"identify sent", kLinkWrite, FrameKind::Identify, sim::kAnyAddress, kStateIdentSent, {ReplyKind::Ident}},
        {"password block asked", kLinkRead, FrameKind::Read, 0x0040, kStatePasswordBlock, {ReplyKind::PasswordBlock}},
        {"read block", kLinkRead, FrameKind::Read, 0x0800, kStateBlocks, {ReplyKind::BlockAtCurAddress}},
        {"information block", kLinkInfoRead, FrameKind::Read, 0x0030, kStateBlocks, {ReplyKind::BlockAtCurAddress}},
        {"write block", kLinkWrite, FrameKind::Write, 0x0500, kStateBlocks, {ReplyKind::Ack, ReplyKind::Repeat}},
        {"final END of a read", kLinkRead, FrameKind::End, sim::kAnyAddress, kStateFinalEnd, {ReplyKind::Ack}},
        {"final END of an information read", kLinkInfoRead, FrameKind::End, sim::kAnyAddress, kStateFinalEnd,
         {ReplyKind::Ack}},
    };
    const ReplyKind all[] = {ReplyKind::Ack,   ReplyKind::Repeat,            ReplyKind::ProgramAck,
                             ReplyKind::Ident, ReplyKind::BlockAtCurAddress, ReplyKind::PasswordBlock};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        // With kForever the frame is never answered, so the link stays in the step until its timer
        // fires.
        rig.radio.AddFault(c.silentKind, Fault::Drop, sim::kForever, c.silentAddress);
        ASSERT_TRUE(Start(rig, c.mode));
        // Steps the rig 1 ms at a time until the link is in the step and has a deadline armed. The
        // 60-second cap fails a case that never gets there instead of looping on.
        while (Link().LinkState != c.state || !rig.timer.deadline) {
            ASSERT_LT(rig.clock.now, 60'000);
            rig.RunFor(1);
        }
        // Snapshots taken once per case; each wrong reply is compared against them.
        const std::int32_t address = Link().CurAddress;
        const RadioImage image = WorkingImage();
        const std::size_t writes = rig.port.writes.size();
        for (const ReplyKind kind : all) {
            // Replies the step accepts are skipped, since they are meant to move it.
            if (std::find(c.accepted.begin(), c.accepted.end(), kind) != c.accepted.end()) continue;
            SCOPED_TRACE(static_cast<int>(kind));
            // The crafted bytes carry the step's own echo length (SentLen), so only the reply part
            // belongs to another step.
            rig.engine.MSComm1_OnComm(Craft(kind, static_cast<std::size_t>(Link().SentLen), rig.radio));
            EXPECT_EQ(Link().LinkState, c.state);
            EXPECT_EQ(Link().CurAddress, address);
            EXPECT_EQ(rig.port.writes.size(), writes);
            EXPECT_TRUE(WorkingImage().Bytes == image.Bytes);
            EXPECT_TRUE(rig.ui.posted.empty());
        }
        // The step's own reply still moves it.
        rig.engine.MSComm1_OnComm(Craft(c.accepted[0], static_cast<std::size_t>(Link().SentLen), rig.radio));
        // A change in any one of state, address, writes or posted windows counts as the step
        // moving.
        EXPECT_TRUE(Link().LinkState != c.state || Link().CurAddress != address || rig.port.writes.size() != writes ||
                    !rig.ui.posted.empty());
    }
}

// A lone 0x0A that reaches the link in answer to END (whose threshold is
// the echo and one byte) never makes it send a write frame.
TEST(ReplyInTheWrongStep, An0x0AToEndSendsNoWriteFrame) {
    struct Case {
        const char* what;
        std::int32_t mode;
        bool restart;
    };
    // An information read ends at its END. A read or a write is made to restart, so an END goes
    // out before the conversation begins again.
    for (const Case c : {Case{"final END of an information read", kLinkInfoRead, false},
                         Case{"END before a restart of a read", kLinkRead, true},
                         Case{"END before a restart of a write", kLinkWrite, true}}) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        if (c.restart) {
            // The block at 0x0200 goes unanswered three times, and both Retry answers are yes. The
            // two Retry/Cancel boxes expected below come from this.
            rig.radio.AddFault(c.mode == kLinkWrite ? FrameKind::Write : FrameKind::Read, Fault::Drop, 3, 0x0200);
            rig.ui.retryAnswers = {true, true};
        }
        // The first END gets a lone 0x0A in place of its acknowledgement.
        rig.radio.AddFault(FrameKind::End, Fault::RepeatRequest, 1);
        ASSERT_TRUE(Start(rig, c.mode));
        ASSERT_TRUE(rig.Run());
        const auto names = rig.FrameNames();
        const auto end = std::find(names.begin(), names.end(), "END");
        ASSERT_NE(end, names.end());
        // A write sends write frames in any case, so only the other two modes are checked for none
        // at all.
        if (c.mode != kLinkWrite) {
            EXPECT_FALSE(AnyWriteFrame(rig));
        }
        // Whatever follows the first END must not be a write frame.
        if (end + 1 != names.end()) {
            EXPECT_NE((end + 1)->front(), 'W');
        }
        EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), c.restart ? 2 : 0);
        if (c.mode == kLinkInfoRead) {
            EXPECT_EQ(rig.ui.Count(InteractionKind::EmbeddedInfo), 1);
        } else {
            EXPECT_EQ(rig.ui.Messages(),
                      std::vector<LinkMessage>{c.mode == kLinkRead ? LinkMessage::ReadDone : LinkMessage::WriteDone});
        }
    }
}

TEST(ReplyInTheWrongStep, NoiseBeforeTheFirstFrameIsDropped) {
    LinkRig rig;
    LinkEngine::TransferStart how;
    // Launch receives the callback that sends PROGRAM. The noise is fed in before it is called,
    // while the link is still idle.
    how.Launch = [&rig](std::function<void()> sendProgram) {
        const std::uint8_t noise[] = {0x06, 'Q', 'X', 0x06};
        rig.radio.InjectNoise(noise);
        rig.RunFor(5);  // delivered byte by byte at threshold 1, all dropped
        EXPECT_TRUE(rig.port.input.empty());
        EXPECT_EQ(Link().LinkState, kStateIdle);
        sendProgram();
    };
    ASSERT_TRUE(rig.engine.StartTransfer(kLinkRead, how));
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(rig.FrameNames().size(), 3u + 1023u + 1u);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
}

TEST(ReplyInTheWrongStep, GarbageInFrontOfTheFirstReplyCostsOneRepeat) {
    LinkRig rig;
    // The first reply comes with three garbage bytes in front of it.
    rig.radio.SetGarbageBeforeFirstReply({0x00, 0xFF, 0x13});
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    const auto names = rig.FrameNames();
    // The spoilt first reply makes PROGRAM go out twice. After that, the identify frame and the
    // password-block read follow as usual.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"PROGRAM", "PROGRAM", "02", "R 0040"}));
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
}

// ---- while a window of the link is open ------------------------------------------

TEST(WindowOpen, ALateReplyArrivingWhileTheBoxIsOpenIsDropped) {
    LinkRig rig;
    // Third request of 0x0300 answered 402 ms late: 102 ms after the box opened.
    rig.radio.AddFault(FrameKind::Read, Fault::Drop, 2, 0x0300);
    rig.radio.AddFault(FrameKind::Read, Fault::Late, 1, 0x0300);
    // The box waits 500 ms for the user's answer.
    rig.ui.answerDelayMs = 500;
    rig.ui.retryAnswers = {true};
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());

    const auto& log = rig.radio.Log();
    std::size_t third = 0;
    int seen = 0;
    // Finds the log index of the third request for 0x0300: the one answered late.
    for (std::size_t i = 0; i < log.size() && seen < 3; ++i)
        if (log[i].kind == FrameKind::Read && log[i].address == 0x0300 && ++seen == 3) third = i;
    ASSERT_EQ(seen, 3);
    // Nothing was sent while the box was open, and the user's Retry restarts
    // the conversation although the block's data had come in meanwhile.
    EXPECT_EQ(FrameName(log[third + 1]), "END");
    // 300 ms until the box opens (402 ms late is 102 ms after it opened), plus 500 ms with the box
    // open, brings the next frame, END, 800 ms after the third request.
    EXPECT_EQ(log[third + 1].atMs, log[third].atMs + 300 + 500);
    // The input is cleared at least once, which drops the late block that came in while the box
    // was open.
    EXPECT_GE(rig.port.clearInputCalls, 1);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    // From 0x10 on, the image read matches the radio's memory after the restart.
    for (int a = 0x10; a < 0x4000; ++a) ASSERT_EQ(WorkingImage()[a], rig.radio.Memory()[a]) << a;
}

TEST(WindowOpen, TimeoutsAndDataAreIgnoredUntilTheWindowCloses) {
    LinkRig rig;
    rig.radio.SetPassword("AB");
    // The password box stays open for 10 s, so it is still open at 100 ms.
    rig.ui.answerDelayMs = 10'000;
    rig.ui.passwordAnswers = {std::string("AB")};
    ASSERT_TRUE(rig.StartRead());
    rig.RunFor(100);
    ASSERT_TRUE(rig.engine.InteractionOpen());
    ASSERT_EQ(rig.ui.Count(InteractionKind::Password), 1);

    const std::size_t writes = rig.port.writes.size();
    const std::int16_t retries = Link().PasswordRetries;
    // A timer tick while the window is open is ignored, like the data and the port error that
    // follow.
    rig.engine.WaitTimer_Timer();
    // A perfect password-block reply behind the echo of the request.
    std::vector<std::uint8_t> reply{'R', 0x00, 0x40, 0x10, 'W', 0x00, 0x40, 0x10};
    unsigned sum = 0x00 + 0x40 + 0x10;
    for (int a = 0x40; a < 0x50; ++a) {
        reply.push_back(rig.radio.Memory()[a]);
        sum += rig.radio.Memory()[a];
    }
    reply.push_back(static_cast<std::uint8_t>(sum));
    reply.push_back(0x06);
    rig.engine.MSComm1_OnComm(reply);
    rig.engine.MSComm1_OnPortError();
    EXPECT_EQ(rig.port.writes.size(), writes);
    EXPECT_EQ(Link().PasswordRetries, retries);
    EXPECT_EQ(Link().LinkState, kStatePasswordBlock);
    // Only the password box has been posted.
    EXPECT_EQ(rig.ui.posted.size(), 1u);

    const int clears = rig.port.clearInputCalls;
    ASSERT_TRUE(rig.Run());
    // When the window closes, the input is cleared exactly once more, so the reply fed while it
    // was open never counts.
    EXPECT_EQ(rig.port.clearInputCalls, clears + 1);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
}

TEST(WindowOpen, ASecondIdentificationWhileTheModelMessageIsOpenIsDropped) {
    LinkRig rig;
    // A model name other than the one the identify reply in this test carries, so the link posts
    // ModelWrong.
    rig.radio.SetModelName("NV-3800");
    rig.ui.answerDelayMs = 1000;
    ASSERT_TRUE(rig.StartRead());
    rig.RunFor(100);
    ASSERT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ModelWrong});
    // A well-formed identify reply behind the 0x02 echo. While the message is open it must leave
    // the stored model name alone.
    std::vector<std::uint8_t> reply{0x02, 'I', 'N', 'V', '-', '3', '7', '0', '0', '7', 'V', '1', '0', '0', 0, 0, 0x06};
    rig.engine.MSComm1_OnComm(reply);
    EXPECT_EQ(Program().RadioModelName, "NV-3800");
    EXPECT_EQ(rig.ui.posted.size(), 1u);
    ASSERT_TRUE(rig.Run());
    // Once the message closes, the read fails.
    EXPECT_EQ(rig.ui.Messages(), (std::vector<LinkMessage>{LinkMessage::ModelWrong, LinkMessage::ReadFailed}));
}

TEST(WindowOpen, AnAnswerWithAStaleTicketIsIgnored) {
    LinkRig rig;
    // The radio only echoes, so the first reply never comes. By 950 ms the Retry/Cancel box is up.
    rig.radio.SetEchoOnly(true);
    rig.ui.answerDelayMs = 1000;
    ASSERT_TRUE(rig.StartRead());
    rig.RunFor(950);
    ASSERT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 1);
    const InteractionTicket ticket = rig.ui.posted[0].ticket;
    // An answer with the wrong ticket, and a closed-message call for this ticket, both leave the
    // box open.
    rig.engine.RetryCancelAnswered(ticket + 1, true);
    rig.engine.MessageClosed(ticket);
    EXPECT_TRUE(rig.engine.InteractionOpen());
    // Cancel with the right ticket ends the read with ReadFailed.
    rig.engine.RetryCancelAnswered(ticket, false);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadFailed});
    rig.engine.RetryCancelAnswered(ticket, true);  // a second answer changes nothing
    // Two posts in all: the box and the ReadFailed message.
    EXPECT_EQ(rig.ui.posted.size(), 2u);
}

}  // namespace
}  // namespace k26::test
