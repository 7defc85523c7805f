// A write that reports success has stored every block in the radio: late
// acknowledgements, lost frames, repeat requests and stray bytes, alone and
// together, over a sweep of delays. And the steps around a session: Retry
// after an unanswered PROGRAM, the letters that answer PROGRAM.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/state/program_state.h"
#include "link/frames.h"
#include "link/program_ack.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/link_rig.h"
#include "support/test_temp_dir.h"

namespace k26::test {
namespace {

using sim::Fault;
using sim::FrameKind;

// The first address where the radio differs from what a write of the rig's
// data must leave there (0x0000..0x00FF untouched, the rest the image);
// nothing when it holds all of it.
std::optional<int> FirstWrongByte(const LinkRig& rig) {
    for (int a = 0; a < 0x4000; ++a) {
        const std::uint8_t want = a < 0x100 ? RadioPattern(a) : FakeImageConversion::WritePattern(a);
        if (rig.radio.Memory()[static_cast<std::size_t>(a)] != want) return a;
    }
    return std::nullopt;
}

std::string Hex(int a) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", a);
    return buf;
}

struct SecondFault {
    const char* what;
    Fault fault;
    int blocksAfter;  // blocks after the late one
};

// A late acknowledgement of one block, then another fault a little later.
TEST(WriteIntegrity, ALateAcknowledgementNeverHidesAFaultThatFollows) {
    const int late = 0x0500;
    const std::vector<SecondFault> seconds = {
        {"nothing else", Fault::Drop, -1},
        {"send again, next block", Fault::RepeatRequest, 1},
        {"lost, next block", Fault::Drop, 1},
        {"send again, two blocks on", Fault::RepeatRequest, 2},
        {"lost, two blocks on", Fault::Drop, 2},
        {"send again, 16 blocks on", Fault::RepeatRequest, 16},
        {"lost, 16 blocks on", Fault::Drop, 16},
        {"stray byte, next block", Fault::StrayBeforeEcho, 1},
        {"final byte wrong, next block", Fault::FinalByte, 1},
    };
    for (const int delay : {250, 280, 296, 297, 298, 299, 300, 301, 302, 303, 305, 320, 350, 420, 550, 599, 600, 601, 700}) {
        for (const SecondFault& second : seconds) {
            SCOPED_TRACE(std::string(second.what) + ", late by " + std::to_string(delay) + " ms");
            LinkRig rig;
            rig.radio.SetLateDelayMs(delay);
            rig.radio.AddFault(FrameKind::Write, Fault::Late, 1, late);
            if (second.blocksAfter >= 0)
                rig.radio.AddFault(FrameKind::Write, second.fault, 1, late + 16 * second.blocksAfter);
            ASSERT_TRUE(rig.StartWrite());
            ASSERT_TRUE(rig.Run());
            ASSERT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteDone});
            const auto wrong = FirstWrongByte(rig);
            EXPECT_FALSE(wrong.has_value()) << "radio wrong at " << Hex(*wrong);
            EXPECT_EQ(rig.FrameNames().back(), "END");
        }
    }
}

// A stray byte in front of an echo, a reply that is late enough to land in
// the exchange after the next, noise after a reply: in reads and writes.
TEST(WriteIntegrity, StrayBytesAndLateRepliesNeverEndATransferWithWrongData) {
    struct Case {
        const char* what;
        FrameKind kind;
        Fault fault;
        int address;
        int lateMs;
        Fault then;
        int thenAddress;
    };
    const std::vector<Case> cases = {
        {"stray before a write echo, then send again", FrameKind::Write, Fault::StrayBeforeEcho, 0x0500, 0,
         Fault::RepeatRequest, 0x0510},
        {"stray before a write echo, then lost", FrameKind::Write, Fault::StrayBeforeEcho, 0x0500, 0, Fault::Drop,
         0x0510},
        {"stray before the first write echo", FrameKind::Write, Fault::StrayBeforeEcho, 0x0100, 0,
         Fault::RepeatRequest, 0x0110},
        {"stray before the last write echo", FrameKind::Write, Fault::StrayBeforeEcho, 0x3FF0, 0, Fault::Drop,
         0x3FF0},
        {"late by two exchanges, then send again", FrameKind::Write, Fault::Late, 0x0800, 650, Fault::RepeatRequest,
         0x0830},
        {"late write ack, last block", FrameKind::Write, Fault::Late, 0x3FE0, 301, Fault::Drop, 0x3FF0},
        {"stray before a read echo", FrameKind::Read, Fault::StrayBeforeEcho, 0x0500, 0, Fault::Late, 0x0510},
        {"late read reply, then lost", FrameKind::Read, Fault::Late, 0x0500, 301, Fault::Drop, 0x0510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        if (c.lateMs > 0) rig.radio.SetLateDelayMs(c.lateMs);
        rig.radio.AddFault(c.kind, c.fault, 1, c.address);
        rig.radio.AddFault(c.kind, c.then, 1, c.thenAddress);
        const bool write = c.kind == FrameKind::Write;
        ASSERT_TRUE(write ? rig.StartWrite() : rig.StartRead());
        ASSERT_TRUE(rig.Run());
        ASSERT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{write ? LinkMessage::WriteDone : LinkMessage::ReadDone});
        if (write) {
            const auto wrong = FirstWrongByte(rig);
            EXPECT_FALSE(wrong.has_value()) << "radio wrong at " << Hex(*wrong);
        } else {
            for (int a = 0x10; a < 0x4000; ++a) ASSERT_EQ(WorkingImage()[a], rig.radio.Memory()[a]) << Hex(a);
        }
    }
}

// Frames lost and late in many places of one write; whatever happens, a
// write that ends with success has stored all of it.
TEST(WriteIntegrity, ManyFaultsInOneWrite) {
    for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LinkRig rig;
        rig.ui.retryAnswers = {true, true, true, true};
        rig.radio.SetLateDelayMs(280 + 13 * seed);
        const Fault kinds[] = {Fault::Late, Fault::Drop, Fault::RepeatRequest, Fault::StrayBeforeEcho};
        for (int k = 0; k < 12; ++k) {
            const int block = (seed * 97 + k * 61) % 1008;
            rig.radio.AddFault(FrameKind::Write, kinds[(seed + k) % 4], 1, 0x0100 + 16 * block);
        }
        ASSERT_TRUE(rig.StartWrite());
        ASSERT_TRUE(rig.Run());
        const auto messages = rig.ui.Messages();
        ASSERT_FALSE(messages.empty());
        if (messages.back() == LinkMessage::WriteDone) {
            const auto wrong = FirstWrongByte(rig);
            EXPECT_FALSE(wrong.has_value()) << "radio wrong at " << Hex(*wrong);
        }
        EXPECT_EQ(messages.back(), LinkMessage::WriteDone);
    }
}

// Only a reply behind the exact echo of the frame just sent moves the link
// on: a reply that would pass behind any other bytes of the same length
// does not.
TEST(EchoCheck, AReplyBehindAnotherEchoIsDropped) {
    struct Case {
        const char* what;
        std::int16_t state;
        std::vector<std::uint8_t> received;
    };
    const std::vector<Case> cases = {
        {"PROGRAM, one echo byte wrong", kStateProgramSent, {'P', 'R', 'O', 'G', 'R', 'A', 'X', 'Q', 'X', 0x06}},
        {"PROGRAM, a stray byte in front", kStateProgramSent, {0x06, 'P', 'R', 'O', 'G', 'R', 'A', 'Q', 'X', 0x06}},
        {"END, echo of another frame", kStateFinalEnd, {'E', 'N', 'X', 0x06}},
        {"END, a stray byte in front", kStateFinalEnd, {0x06, 'E', 'N', 0x06}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        rig.radio.SetEchoOnly(true);
        ASSERT_TRUE(rig.StartRead());
        if (c.state == kStateFinalEnd) {
            // The last block has been taken: the closing END is out.
            Link().LinkState = kStateBlocks;
            Link().CurAddress = Link().EndAddress;
            const Frame request = ReadRequestFrame(Link().CurAddress, 16);
            std::vector<std::uint8_t> reply(request.begin(), request.end());
            const Frame block = WriteBlockFrame(WorkingImage(), Link().CurAddress, 16);
            reply.insert(reply.end(), block.begin(), block.end());
            Link().SentLen = 4;
            Link().SentFrame = request;
            rig.engine.MSComm1_OnComm(reply);
            ASSERT_EQ(Link().LinkState, kStateFinalEnd);
        }
        rig.engine.MSComm1_OnComm(c.received);
        EXPECT_EQ(Link().LinkState, c.state);
        EXPECT_TRUE(rig.ui.Messages().empty());
    }
}

// ---- Retry after PROGRAM went unanswered ------------------------------------

TEST(RetryWithoutSession, StartsAgainWithProgramAndCompletes) {
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "read");
        LinkRig rig;
        // Off while the first three PROGRAMs go out, switched on for the fourth.
        rig.radio.AddFault(FrameKind::Program, Fault::Drop, 3);
        rig.ui.retryAnswers = {true};
        ASSERT_TRUE(write ? rig.StartWrite() : rig.StartRead());
        ASSERT_TRUE(rig.Run());
        EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 1);
        EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{write ? LinkMessage::WriteDone : LinkMessage::ReadDone});
        const auto names = rig.FrameNames();
        ASSERT_GE(names.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
                  (std::vector<std::string>{"PROGRAM", "PROGRAM", "PROGRAM", "PROGRAM", "02", "R 0040"}));
        EXPECT_EQ(std::count(names.begin(), names.end(), "END"), 1);
        if (write) {
            EXPECT_FALSE(FirstWrongByte(rig).has_value());
        }
    }
}

TEST(RetryWithoutSession, AfterAnOpenedSessionRetryRestartsWithEnd) {
    LinkRig rig;
    rig.radio.AddFault(FrameKind::Identify, Fault::Drop, 3);
    rig.ui.retryAnswers = {true};
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    const auto names = rig.FrameNames();
    ASSERT_GE(names.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8),
              (std::vector<std::string>{"PROGRAM", "02", "02", "02", "END", "PROGRAM", "02", "R 0040"}));
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
}

// A restart after the password entry gives every step its three sends again.
TEST(RetryWithoutSession, ThePasswordRestartRefillsEveryCounter) {
    struct Case {
        const char* what;
        FrameKind kind;
        int address;
    };
    for (const Case c : {Case{"PROGRAM", FrameKind::Program, sim::kAnyAddress},
                         Case{"identify", FrameKind::Identify, sim::kAnyAddress},
                         Case{"password block", FrameKind::Read, 0x0040}}) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        rig.radio.SetPassword("KEY");
        rig.ui.passwordAnswers = {std::string("KEY")};
        // The dialog stays open while the faults of the second pass are set.
        rig.ui.answerDelayMs = 5000;
        // Two sends lost before the dialog and two after the restart: each
        // pass needs all three sends of the step.
        rig.radio.AddFault(c.kind, Fault::Drop, 2, c.address);
        ASSERT_TRUE(rig.StartRead());
        rig.RunFor(2000);
        ASSERT_EQ(rig.ui.Count(InteractionKind::Password), 1);
        ASSERT_TRUE(rig.engine.InteractionOpen());
        rig.radio.AddFault(c.kind, Fault::Drop, 2, c.address);
        // The first block after the restart needs its three sends too.
        rig.radio.AddFault(FrameKind::Read, Fault::Drop, 2, 0x0010);
        ASSERT_TRUE(rig.Run());
        EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 0);
        EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    }
}

// ---- the letters that answer PROGRAM ------------------------------------------

TEST(ProgramAnswer, AnyTwoCapitalLettersAreTakenWhenNoneAreConfigured) {
    struct Case {
        std::uint8_t first, second;
        bool taken;
    };
    for (const Case c : {Case{'Q', 'X', true}, Case{'A', 'B', true}, Case{'Z', 'Z', true}, Case{'A', 'Z', true},
                         Case{'q', 'X', false}, Case{'Q', 'x', false}, Case{'@', 'A', false}, Case{'A', '[', false},
                         Case{'1', '2', false}, Case{0xC1, 'A', false}, Case{0x06, 0x06, false}}) {
        const std::string pair{static_cast<char>(c.first), static_cast<char>(c.second)};
        SCOPED_TRACE(pair);
        LinkRig rig;
        rig.radio.SetProgramAckLetters(c.first, c.second);
        ASSERT_TRUE(rig.StartInfoRead());
        ASSERT_TRUE(rig.Run());
        if (c.taken) {
            EXPECT_EQ(rig.ui.Count(InteractionKind::EmbeddedInfo), 1);
        } else {
            EXPECT_EQ(rig.FrameNames(), (std::vector<std::string>{"PROGRAM", "PROGRAM", "PROGRAM"}));
            EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::InfoReadFailed});
        }
    }
}

class ConfiguredProgramAnswer : public ::testing::Test {
protected:
    void SetUp() override { folder_ = MakeTestTempDir("k26_program_answer_"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void WriteSetting(const std::string& line) {
        std::ofstream(folder_ / "mysetup.ini") << "[language]\ncomPort=" << kSimDevice << "\n" << line << "\n";
        Program().ConfigFolder = folder_.string() + "/";
    }
    std::filesystem::path folder_;
};

TEST_F(ConfiguredProgramAnswer, ANamedPairIsRequired) {
    struct Case {
        const char* setting;
        std::uint8_t first, second;
        bool taken;
    };
    for (const Case c : {Case{"programAck=KA", 'K', 'A', true}, Case{"programAck=KA", 'Q', 'X', false},
                         Case{"programAck=KA", 'A', 'K', false}, Case{"programAck= KA ", 'K', 'A', true},
                         Case{"programAck=", 'Q', 'X', true}, Case{"", 'M', 'N', true}}) {
        SCOPED_TRACE(std::string(c.setting) + " / " + static_cast<char>(c.first) + static_cast<char>(c.second));
        LinkRig rig;
        WriteSetting(c.setting);
        rig.radio.SetProgramAckLetters(c.first, c.second);
        ASSERT_TRUE(rig.StartInfoRead());
        ASSERT_TRUE(rig.Run());
        EXPECT_EQ(rig.ui.Count(InteractionKind::EmbeddedInfo), c.taken ? 1 : 0);
    }
}

TEST(ProgramAnswer, SettingValues) {
    struct Case {
        const char* text;
        std::optional<std::string> pair;  // nullopt: any pair
    };
    for (const Case& c : {Case{"", std::nullopt}, Case{"QX", "QX"}, Case{" QX ", "QX"}, Case{"ab", std::nullopt},
                          Case{"Q", std::nullopt}, Case{"QXZ", std::nullopt}, Case{"Q1", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        const auto letters = ParseProgramAckSetting(c.text);
        ASSERT_EQ(letters.has_value(), c.pair.has_value());
        if (letters) {
            EXPECT_EQ(std::string(letters->begin(), letters->end()), *c.pair);
        }
    }
}

// ---- the port's buffers ------------------------------------------------------------

TEST(PortBuffers, BothAreClearedBeforeEverySend) {
    LinkRig rig;
    rig.radio.AddFault(FrameKind::Read, Fault::Late, 1, 0x0200);
    rig.radio.AddFault(FrameKind::Read, Fault::ExtraByte, 1, 0x0300);
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    ASSERT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    ASSERT_FALSE(rig.port.ops.empty());
    for (std::size_t i = 0; i < rig.port.ops.size(); ++i)
        if (rig.port.ops[i] == 'W') {
            ASSERT_TRUE(i > 0 && rig.port.ops[i - 1] == 'C') << "send " << i << " not after a clear";
        }
}

}  // namespace
}  // namespace k26::test
