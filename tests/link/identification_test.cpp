// The identification reply, the identity check, and what a refused identity
// does to a transfer.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/state/program_state.h"
#include "link/identification.h"
#include "link/link_state.h"
#include "support/link_rig.h"

namespace k26::test {
namespace {

// The identification reply behind the one echo byte of the request.
std::vector<std::uint8_t> IdentReply(std::vector<std::uint8_t> name, std::uint8_t code,
                                     std::vector<std::uint8_t> version, std::uint8_t flagsA = 0,
                                     std::uint8_t flagsB = 0) {
    // Pads the name to seven bytes and the version to four with 0xFF, giving a 17-byte reply:
    // echo, I, name, model code, version, two flag bytes, 0x06.
    name.resize(7, 0xFF);
    version.resize(4, 0xFF);
    std::vector<std::uint8_t> b{0x02, 'I'};
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(code);
    b.insert(b.end(), version.begin(), version.end());
    b.push_back(flagsA);
    b.push_back(flagsB);
    b.push_back(0x06);
    return b;
}

std::vector<std::uint8_t> Text(const char* s) { return std::vector<std::uint8_t>(s, s + std::char_traits<char>::length(s)); }

class Identification : public ::testing::Test {
protected:
    // Program and link state are global, so each test starts and ends with both reset.
    void SetUp() override {
        ResetProgramState();
        ResetLinkState();
    }
    void TearDown() override {
        ResetProgramState();
        ResetLinkState();
    }
    FakeDataHooks hooks;
};

TEST_F(Identification, NamesVersionsAndTheirPadding) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> name;
        std::vector<std::uint8_t> version;
        const char* expectedName;
        const char* expectedVersion;
        IdentVerdict verdict;
    };
    // The name ends at its first 0xFF or 0x00 and later bytes are ignored, while pad bytes
    // anywhere in the version are dropped, so V, 1, 0x00, 0 reads as V10. Only an exact name and
    // version judge Good, case included, and with both wrong the model is reported.
    const std::vector<Case> cases = {
        {"exact", Text("NV-3700"), Text("V100"), "NV-3700", "V100", IdentVerdict::Good},
        {"short name, FF pad", Text("NV-37"), Text("V100"), "NV-37", "V100", IdentVerdict::ModelWrong},
        {"short name, 00 pad, bytes after the pad ignored", {'N', 'V', '-', '3', 0x00, '7', '0'}, Text("V100"),
         "NV-3", "V100", IdentVerdict::ModelWrong},
        {"name padded before its end", {'N', 'V', '-', '3', '7', '0', 0xFF}, Text("V100"), "NV-370", "V100",
         IdentVerdict::ModelWrong},
        {"other model", Text("NV-3800"), Text("V100"), "NV-3800", "V100", IdentVerdict::ModelWrong},
        {"pad inside the version is dropped", Text("NV-3700"), {'V', '1', 0x00, '0'}, "NV-3700", "V10",
         IdentVerdict::VersionWrong},
        {"FF pad at the version's start", Text("NV-3700"), {0xFF, 'V', '1', '0'}, "NV-3700", "V10",
         IdentVerdict::VersionWrong},
        {"other version", Text("NV-3700"), Text("V101"), "NV-3700", "V101", IdentVerdict::VersionWrong},
        {"version in lower case", Text("NV-3700"), Text("v100"), "NV-3700", "v100", IdentVerdict::VersionWrong},
        {"wrong model and version: the model is reported", Text("NV-3"), Text("V2"), "NV-3", "V2",
         IdentVerdict::ModelWrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = IdentReply(c.name, '7', c.version);
        // The 1 is the length of the echo ahead of the reply.
        ASSERT_TRUE(ParseIdentReply(reply, 1, hooks));
        EXPECT_EQ(Program().RadioModelName, c.expectedName);
        EXPECT_EQ(Program().RadioVersion, c.expectedVersion);
        EXPECT_EQ(JudgeRadioIdent(kLinkRead), c.verdict);
    }
}

TEST_F(Identification, ModelCodeIsNormalisedToTheDigitsZeroToSeven) {
    struct Case {
        std::uint8_t in, out;
    };
    // Codes 0x30 to 0x37 are kept, any from 0x38 up becomes 0x30, and those below 0x30 pass
    // unchanged, as 0x00 and 0x07 show.
    for (const Case c : {Case{0x30, 0x30}, Case{0x33, 0x33}, Case{0x37, 0x37}, Case{0x38, 0x30}, Case{0x3A, 0x30},
                         Case{0x3F, 0x30}, Case{0x47, 0x30}, Case{0xFF, 0x30}, Case{0x00, 0x00}, Case{0x07, 0x07}}) {
        EXPECT_EQ(NormaliseModelCode(c.in), c.out) << int(c.in);
        ASSERT_TRUE(ParseIdentReply(IdentReply(Text("NV-3700"), c.in, Text("V100")), 1, hooks));
        EXPECT_EQ(Link().IdentModelCode, c.out) << int(c.in);
    }
    EXPECT_EQ(Link().IdentBandText, hooks.bandText);
}

TEST_F(Identification, FlagsKilledStunnedAndTheStickyIdentificationFlag) {
    // Bit 4 of the first flag byte sets the hooks' identification flag; bits 0 and 1 of the second
    // mark the radio killed and stunned, stored as -1 when set and 0 when clear.
    ASSERT_TRUE(ParseIdentReply(IdentReply(Text("NV-3700"), '7', Text("V100"), 0x10, 0x01), 1, hooks));
    EXPECT_EQ(hooks.identFlag, 1);
    EXPECT_EQ(Program().RadioKilled, -1);
    EXPECT_EQ(Program().RadioStunned, 0);
    // 0xEF clears bit 4, yet the flag stays 1, while 0xFE swaps killed and stunned.
    ASSERT_TRUE(ParseIdentReply(IdentReply(Text("NV-3700"), '7', Text("V100"), 0xEF, 0xFE), 1, hooks));
    EXPECT_EQ(hooks.identFlag, 1);  // bit 4 clear later leaves it set
    EXPECT_EQ(Program().RadioKilled, 0);
    EXPECT_EQ(Program().RadioStunned, -1);
    ASSERT_TRUE(ParseIdentReply(IdentReply(Text("NV-3700"), '7', Text("V100"), 0x00, 0x03), 1, hooks));
    EXPECT_EQ(Program().RadioKilled, -1);
    EXPECT_EQ(Program().RadioStunned, -1);
}

TEST_F(Identification, KilledOrStunnedRefusesOnlyAWriteAndKilledIsTestedFirst) {
    struct Case {
        std::int16_t killed, stunned;
        std::int32_t mode;
        IdentVerdict verdict;
    };
    // Killed and stunned refuse only kLinkWrite, and with both set a write reports RadioKilled; a
    // read and an information read still judge Good.
    for (const Case c : {Case{-1, 0, kLinkWrite, IdentVerdict::RadioKilled},
                         Case{0, -1, kLinkWrite, IdentVerdict::RadioStunned},
                         Case{-1, -1, kLinkWrite, IdentVerdict::RadioKilled},
                         Case{-1, -1, kLinkRead, IdentVerdict::Good}, Case{-1, -1, kLinkInfoRead, IdentVerdict::Good},
                         Case{0, 0, kLinkWrite, IdentVerdict::Good}}) {
        Program().RadioKilled = c.killed;
        Program().RadioStunned = c.stunned;
        EXPECT_EQ(JudgeRadioIdent(c.mode), c.verdict) << c.killed << c.stunned << c.mode;
    }
}

TEST_F(Identification, AReplyThatIsNotAnIdentificationChangesNothing) {
    Program().RadioModelName = "kept";
    auto longer = IdentReply(Text("NV-3700"), '7', Text("V100"));
    longer.push_back(0x06);
    auto wrongLead = IdentReply(Text("NV-3700"), '7', Text("V100"));
    wrongLead[1] = 'J';
    auto wrongEnd = IdentReply(Text("NV-3700"), '7', Text("V100"));
    wrongEnd.back() = 0x15;
    auto shorter = IdentReply(Text("NV-3700"), '7', Text("V100"));
    shorter.pop_back();
    // Each reply differs from a good one in one thing: a byte more or less, a lead byte other than
    // I, or a last byte other than 0x06; a bare echo and an empty reply fail too, and none of them
    // changes the stored name.
    for (const auto& b : {longer, wrongLead, wrongEnd, shorter, std::vector<std::uint8_t>{0x02}, std::vector<std::uint8_t>{}})
        EXPECT_FALSE(ParseIdentReply(b, 1, hooks));
    EXPECT_EQ(Program().RadioModelName, "kept");
}

// ---- against the simulated radio ---------------------------------------------

struct RefusalCase {
    const char* what;
    bool write;
    bool killed, stunned;
    const char* model;
    const char* version;
    std::vector<LinkMessage> messages;
};

TEST(IdentityRefusal, EndsTheTransferAfterItsMessage) {
    // In the last case the radio is killed but reports a wrong model on a write, and ModelWrong is
    // the message, so the model is judged before the killed flag.
    const std::vector<RefusalCase> cases = {
        {"killed write", true, true, false, "NV-3700", "V100", {LinkMessage::RadioKilled, LinkMessage::WriteFailed}},
        {"stunned write", true, false, true, "NV-3700", "V100", {LinkMessage::RadioStunned, LinkMessage::WriteFailed}},
        {"killed and stunned write", true, true, true, "NV-3700", "V100",
         {LinkMessage::RadioKilled, LinkMessage::WriteFailed}},
        {"wrong model read", false, false, false, "NV-3800", "V100", {LinkMessage::ModelWrong, LinkMessage::ReadFailed}},
        {"wrong version read", false, false, false, "NV-3700", "V101",
         {LinkMessage::VersionWrong, LinkMessage::ReadFailed}},
        {"wrong model write", true, true, false, "NV-37", "V100", {LinkMessage::ModelWrong, LinkMessage::WriteFailed}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        // The memory copy shows that a refused transfer writes nothing to the radio.
        const auto before = rig.radio.Memory();
        rig.radio.SetKilled(c.killed);
        rig.radio.SetStunned(c.stunned);
        rig.radio.SetModelName(c.model);
        rig.radio.SetVersion(c.version);
        ASSERT_TRUE(c.write ? rig.StartWrite() : rig.StartRead());
        ASSERT_TRUE(rig.Run());
        EXPECT_EQ(rig.ui.Messages(), c.messages);
        // Only the program frame and the identification request are sent before the transfer
        // stops.
        EXPECT_EQ(rig.FrameNames(), (std::vector<std::string>{"PROGRAM", "02"}));
        EXPECT_EQ(rig.radio.Memory(), before);
        EXPECT_EQ(rig.conversion.getCommDataCalls, 0);
        // The refused identification stays stored.
        EXPECT_EQ(Program().RadioModelName, c.model);
        EXPECT_EQ(Program().RadioVersion, c.version);
        // After the refusal the port is closed and the link is idle.
        EXPECT_FALSE(rig.port.IsOpen());
        EXPECT_EQ(Link().LinkMode, kLinkIdle);
    }
}

TEST(IdentityRefusal, AKilledOrStunnedRadioCanStillBeReadAndInformationRead) {
    for (const bool info : {false, true}) {
        LinkRig rig;
        rig.radio.SetKilled(true);
        rig.radio.SetStunned(true);
        // With both flags set a read still ends with ReadDone, and an information read shows one
        // embedded-info interaction and no message; the killed flag is stored from the reply
        // either way.
        ASSERT_TRUE(info ? rig.StartInfoRead() : rig.StartRead());
        ASSERT_TRUE(rig.Run());
        if (info) {
            EXPECT_TRUE(rig.ui.Messages().empty());
            EXPECT_EQ(rig.ui.Count(InteractionKind::EmbeddedInfo), 1);
        } else {
            EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
        }
        EXPECT_EQ(Program().RadioKilled, -1);
    }
}

}  // namespace
}  // namespace k26::test
