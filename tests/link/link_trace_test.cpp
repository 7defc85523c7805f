// The link's trace never shows the radio's programming password: not in the
// replies of the password step, not in the ordinary block that holds it, and
// not where a late, split or damaged reply of that block lands behind the
// echo of some later frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/link_rig.h"

namespace k26::test {
namespace {

using sim::Fault;
using sim::FrameKind;

// The radio's password in the tests below and its bytes as the trace would
// show them.
constexpr const char* kSecret = "7K2q";
constexpr const char* kSecretHex = "37 4B 32 71";

// The password's run occurs nowhere but at 0x004C in the radio and in what a
// write sends, so finding it in a trace means that the password leaked.
void ExpectSecretOnlyInThePasswordField(const LinkRig& rig, std::string_view secret = kSecret) {
    const std::vector<std::uint8_t> run(secret.begin(), secret.end());
    const auto& m = rig.radio.Memory();
    ASSERT_EQ(std::search(m.begin(), m.end(), run.begin(), run.end()) - m.begin(), 0x4C);
    ASSERT_EQ(std::search(m.begin() + 0x4D, m.end(), run.begin(), run.end()), m.end());
    std::vector<std::uint8_t> written;
    for (int a = 0x0100; a < static_cast<int>(kRadioImageSize); ++a) written.push_back(FakeImageConversion::WritePattern(a));
    ASSERT_EQ(std::search(written.begin(), written.end(), run.begin(), run.end()), written.end());
}

std::string HexOf(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char buf[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, " %02X", b);
        text += buf;
    }
    return text;
}

std::string Masked(std::size_t bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes; ++i) text += " **";
    return text;
}

// ---- a reply of the password block landing behind a later frame ------------

struct StrayReplyCase {
    const char* what;
    std::int32_t mode;
    // What was typed before the transfer; the dialog (if the radio asks)
    // is answered with the right password.
    const char* entered;
    // The faults of the reply to the first password-block request.
    std::vector<Fault> faults;
    // Where its late part is to land: the n-th frame of this name (0-based).
    const char* behind;
    int occurrence;
    // The echo in front of it, and how many bytes follow that echo in the
    // same delivery.
    std::vector<std::uint8_t> echo;
    std::size_t bytesBehindEcho;
    // How the transfer ends. Behind the END of a restart: the radio took
    // the END, but its acknowledgement came behind the stray bytes and was
    // dropped; out of its session the radio answers no END again, and the
    // link-failure box is answered with Cancel.
    LinkMessage done;
    // The radio's password.
    const char* password = kSecret;
};

void PrintTo(const StrayReplyCase& c, std::ostream* os) { *os << c.what; }

class StrayPasswordReply : public ::testing::TestWithParam<StrayReplyCase> {
protected:
    // Sets up a rig for the case; `lateMs` is the delay of the faulty part.
    static void Prepare(LinkRig& rig, const StrayReplyCase& c, int lateMs) {
        rig.radio.SetPassword(c.password);
        Link().EnteredPassword = c.entered;
        rig.ui.passwordAnswers = {std::string(c.password)};
        rig.radio.SetLateDelayMs(lateMs);
        rig.radio.AddFaults(FrameKind::Read, c.faults, 1, 0x0040);
    }
    static bool Start(LinkRig& rig, const StrayReplyCase& c) {
        return c.mode == kLinkWrite ? rig.StartWrite() : rig.StartRead();
    }
};

TEST_P(StrayPasswordReply, IsMaskedWhereverItLands) {
    const StrayReplyCase& c = GetParam();
    // A first run with the faulty part held back for ever tells when the
    // first request went out and when the frame it is to land behind did;
    // the second run brings it 1 ms after that frame, between its echo and
    // the radio's answer (2 ms), or, held for the next frame, in front of
    // that frame's echo.
    std::int64_t requestAt = 0;
    std::int64_t landAt = 0;
    {
        LinkRig probe;
        Prepare(probe, c, 10'000'000);
        ASSERT_TRUE(Start(probe, c));
        ASSERT_TRUE(probe.Run(600'000));
        const auto names = probe.FrameNames();
        const auto times = probe.FrameTimes();
        int seen = 0;
        bool requestSeen = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == "R 0040" && !requestSeen) {
                requestAt = times[i];
                requestSeen = true;
            }
            if (names[i] == c.behind && seen++ == c.occurrence) {
                landAt = times[i] + (c.echo.empty() ? 0 : 1);
                break;
            }
        }
        ASSERT_TRUE(requestSeen);
        ASSERT_GT(landAt, requestAt) << "no " << c.behind << " #" << c.occurrence;
    }

    LinkRig rig;
    Prepare(rig, c, static_cast<int>(landAt - requestAt - 2));
    ExpectSecretOnlyInThePasswordField(rig, c.password);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Start(rig, c));
    ASSERT_TRUE(rig.Run(600'000));
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{c.done});
    ASSERT_FALSE(rig.trace.lines.empty());
    const std::string secretHex = HexOf(std::vector<std::uint8_t>(c.password, c.password + 4)).substr(1);
    for (const std::string& line : rig.trace.lines) EXPECT_EQ(line.find(secretHex), std::string::npos) << line;
    // The stray bytes came behind that echo (or in front of the frame's, with
    // none given) and show as masked: all of them, even where they begin as
    // the frame just sent does.
    const std::string expected = "RX" + HexOf(c.echo) + Masked(c.bytesBehindEcho);
    EXPECT_NE(std::find(rig.trace.lines.begin(), rig.trace.lines.end(), expected), rig.trace.lines.end())
        << "no line " << expected;
}

const std::vector<std::uint8_t> kEndEcho{'E', 'N', 'D'};
const std::vector<std::uint8_t> kPasswordRequestEcho{'R', 0x00, 0x40, 0x10};

std::vector<std::uint8_t> WriteFrameEcho(int address) {
    std::vector<std::uint8_t> frame{'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF), 16};
    for (int a = address; a < address + 16; ++a) frame.push_back(FakeImageConversion::WritePattern(a));
    unsigned sum = 0;
    for (std::size_t i = 1; i < frame.size(); ++i) sum += frame[i];
    frame.push_back(static_cast<std::uint8_t>(sum));
    frame.push_back(0x06);
    return frame;
}

INSTANTIATE_TEST_SUITE_P(
    LinkTrace, StrayPasswordReply,
    ::testing::Values(
        // Split by the time-out: its tail (the password, checksum, 0x06)
        // comes behind the echo of the resent request, then the new reply.
        StrayReplyCase{"TailBehindTheResentRequest", kLinkRead, kSecret, {Fault::LateTail}, "R 0040", 1,
                       kPasswordRequestEcho, 6 + 22, LinkMessage::ReadDone},
        // The tail comes behind the END that restarts after the dialog.
        StrayReplyCase{"TailBehindTheEndOfARestart", kLinkRead, "", {Fault::LateTail}, "END", 0, kEndEcho, 6,
                       LinkMessage::ReadFailed},
        // In a write, behind the second block.
        StrayReplyCase{"TailBehindAWriteBlock", kLinkWrite, kSecret, {Fault::LateTail}, "W 0110", 0,
                       WriteFrameEcho(0x0110), 6, LinkMessage::WriteDone},
        // The whole reply, late and with its first byte changed on the line,
        // behind the END that restarts after the dialog.
        StrayReplyCase{"DamagedLateReplyBehindTheEndOfARestart", kLinkRead, "", {Fault::Late, Fault::FirstByte}, "END",
                       0, kEndEcho, 22, LinkMessage::ReadFailed},
        // The tail (the password, checksum, 0x06) comes in front of the echo
        // of the next frame, and the password begins with that frame's lead
        // byte: the lead is not part of the echo.
        StrayReplyCase{"TailInFrontOfTheResentRequest", kLinkRead, "RK2q", {Fault::TailBeforeEcho}, "R 0040", 1,
                       {}, 6 + 4 + 22, LinkMessage::ReadDone, "RK2q"},
        StrayReplyCase{"TailInFrontOfTheEndOfARestart", kLinkRead, "", {Fault::TailBeforeEcho}, "END", 0, {}, 6 + 3,
                       LinkMessage::ReadFailed, "EK2q"},
        StrayReplyCase{"TailInFrontOfTheProgramOfARestart", kLinkRead, "", {Fault::TailBeforeEcho}, "PROGRAM", 1,
                       {}, 6 + 7, LinkMessage::ReadDone, "PK2q"},
        StrayReplyCase{"TailInFrontOfAWriteBlock", kLinkWrite, "WK2q", {Fault::TailBeforeEcho}, "W 0110", 0, {},
                       6 + 22, LinkMessage::WriteDone, "WK2q"}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- the password step itself -----------------------------------------------

TEST(LinkTrace, ThePasswordStepAndTheOrdinaryBlockAreMasked) {
    LinkRig rig;
    rig.radio.SetPassword(kSecret);
    ExpectSecretOnlyInThePasswordField(rig);
    if (HasFatalFailure()) return;

    rig.ui.passwordAnswers = {std::string(kSecret)};
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    ASSERT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    ASSERT_FALSE(rig.trace.lines.empty());
    std::vector<std::string> masked;
    for (const std::string& line : rig.trace.lines) {
        EXPECT_EQ(line.find(kSecretHex), std::string::npos) << line;
        if (line.find("**") != std::string::npos) masked.push_back(line.substr(0, 14));
    }
    // From the first request of the block to the first reply of another
    // block taken: the refused reply, the restart's END, PROGRAM and
    // identification, the matching reply and the reply of 0x0010; then the
    // ordinary block 0x0040 and the reply of 0x0050 after it. Each line
    // keeps its echo.
    EXPECT_EQ(masked, (std::vector<std::string>{"RX 52 00 40 10", "RX 45 4E 44 **", "RX 50 52 4F 47", "RX 02 ** ** **",
                                                "RX 52 00 40 10", "RX 52 00 10 10", "RX 52 00 40 10", "RX 52 00 50 10"}));
}

TEST(LinkTrace, ALateSecondReplyOfThePasswordBlockIsMaskedToo) {
    // Late by more than one time-out, the first reply to the password-block
    // request lands in a later exchange: the first blocks, or behind the
    // closing END of an information read.
    int lateLines = 0;
    for (const bool infoRead : {false, true}) {
        for (int delay = 301; delay <= 700; delay += 11) {
            SCOPED_TRACE((infoRead ? "information read, late by " : "read, late by ") + std::to_string(delay));
            LinkRig rig;
            rig.radio.SetPassword("WXYZ");
            Link().EnteredPassword = "WXYZ";
            rig.radio.SetLateDelayMs(delay);
            rig.radio.AddFault(FrameKind::Read, Fault::Late, 1, 0x0040);
            ASSERT_TRUE(infoRead ? rig.StartInfoRead() : rig.StartRead());
            ASSERT_TRUE(rig.Run());
            for (const std::string& line : rig.trace.lines) {
                EXPECT_EQ(line.find("57 58 59 5A"), std::string::npos) << line;
                // A reply header of 0x0040 behind the echo of another frame.
                if (line.rfind("RX 52 00 40", 0) != 0 && line.find("57 00 40 10") != std::string::npos) ++lateLines;
            }
        }
    }
    EXPECT_GT(lateLines, 0) << "no late reply ever reached the trace";
}

TEST(LinkTrace, ABlockReplyOfAnotherAddressEndsTheMasking) {
    // A radio without a password: once the block after the password step
    // is in, replies show in full again.
    LinkRig rig;
    ASSERT_TRUE(rig.StartInfoRead());
    ASSERT_TRUE(rig.Run());
    const auto& lines = rig.trace.lines;
    const auto reply20 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("RX 52 00 20 10 57 00 20 10", 0) == 0; });
    ASSERT_NE(reply20, lines.end());
    EXPECT_EQ(reply20->find("**"), std::string::npos) << *reply20;
}

}  // namespace
}  // namespace k26::test
