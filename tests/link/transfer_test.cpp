// Whole transfers against the simulated radio: what each kind moves, its
// progress, its end, and a port that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/state/program_state.h"
#include "core/texts/lang_text.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/link_rig.h"

namespace k26::test {
namespace {

using sim::FrameKind;

std::vector<std::string> ExpectedReadFrames(int first, int last) {
    std::vector<std::string> names{"PROGRAM", "02", "R 0040"};
    char buf[16];
    for (int a = first; a <= last; a += 16) {
        std::snprintf(buf, sizeof buf, "R %04X", a);
        names.push_back(buf);
    }
    names.push_back("END");
    return names;
}

bool NeverBelow0010(const sim::SimRadio& radio) {
    return std::none_of(radio.Log().begin(), radio.Log().end(), [](const sim::ReceivedFrame& f) {
        return (f.kind == FrameKind::Read || f.kind == FrameKind::Write) && f.address < 0x0010;
    });
}

TEST(Transfer, FullReadFetchesEveryBlockFrom0010AndReportsSuccess) {
    LinkRig rig;
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());

    EXPECT_EQ(rig.FrameNames(), ExpectedReadFrames(0x0010, 0x3FF0));
    EXPECT_EQ(rig.FrameNames().size(), 3u + 1023u + 1u);
    EXPECT_TRUE(NeverBelow0010(rig.radio));
    // The image holds the radio's memory from 0x0010; below it the preset.
    for (int a = 0; a < 0x10; ++a) EXPECT_EQ(WorkingImage()[a], FakeImageConversion::kPresetMark) << a;
    for (int a = 0x10; a < 0x4000; ++a) ASSERT_EQ(WorkingImage()[a], rig.radio.Memory()[a]) << a;

    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    EXPECT_EQ(rig.conversion.getCommDataCalls, 1);
    EXPECT_EQ(rig.conversion.applyIdentCalls, 1);
    EXPECT_EQ(rig.hooks.adoptCalls, 1);
    EXPECT_EQ(rig.screen.showListCalls, 1);
    EXPECT_EQ(rig.ui.progressCloses, 1);
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_EQ(Link().LinkState, kStateIdle);
    EXPECT_EQ(Link().LinkMode, kLinkIdle);

    // Progress: 0 at the identification step, then rising to 100, never down.
    ASSERT_FALSE(rig.ui.progress.empty());
    EXPECT_EQ(rig.ui.progress.front(), 0);
    EXPECT_EQ(rig.ui.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(rig.ui.progress.begin(), rig.ui.progress.end()));
}

TEST(Transfer, FullWriteSendsEveryBlockFrom0100AndLeavesTheRadioBelowUntouched) {
    LinkRig rig;
    const auto before = rig.radio.Memory();
    ASSERT_TRUE(rig.StartWrite());
    ASSERT_TRUE(rig.Run());

    const auto names = rig.FrameNames();
    ASSERT_EQ(names.size(), 3u + 1008u + 1u);
    EXPECT_EQ(names[0], "PROGRAM");
    EXPECT_EQ(names[1], "02");
    EXPECT_EQ(names[2], "R 0040");
    EXPECT_EQ(names[3], "W 0100");
    EXPECT_EQ(names[names.size() - 2], "W 3FF0");
    EXPECT_EQ(names.back(), "END");
    for (std::size_t i = 3; i + 1 < names.size(); ++i) ASSERT_EQ(names[i][0], 'W') << i;

    for (int a = 0; a < 0x100; ++a) ASSERT_EQ(rig.radio.Memory()[a], before[a]) << a;
    for (int a = 0x100; a < 0x4000; ++a) ASSERT_EQ(rig.radio.Memory()[a], FakeImageConversion::WritePattern(a)) << a;
    EXPECT_TRUE(NeverBelow0010(rig.radio));

    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteDone});
    EXPECT_EQ(rig.ui.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(rig.ui.progress.begin(), rig.ui.progress.end()));
    EXPECT_EQ(rig.conversion.getCommDataCalls, 0);
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
}

TEST(Transfer, InformationReadTakesFifteenBlocksAndShowsTheInformation) {
    LinkRig rig;
    ASSERT_TRUE(rig.StartInfoRead());
    // Stop while the information dialog is open: the link is still in mode 3.
    rig.ui.answerDelayMs = 1000;
    rig.RunFor(500);
    ASSERT_EQ(rig.ui.Count(InteractionKind::EmbeddedInfo), 1);
    EXPECT_EQ(Link().LinkMode, kLinkInfoRead);
    EXPECT_EQ(rig.conversion.getEmbeddedInfoCalls, 1);
    ASSERT_TRUE(rig.Run());

    EXPECT_EQ(rig.FrameNames(), ExpectedReadFrames(0x0010, 0x00F0));
    EXPECT_TRUE(rig.ui.progress.empty());
    EXPECT_TRUE(rig.ui.Messages().empty());
    for (int a = 0x10; a < 0x100; ++a) ASSERT_EQ(WorkingImage()[a], rig.radio.Memory()[a]) << a;
    EXPECT_EQ(WorkingImage()[0x100], FakeImageConversion::kPresetMark);
    EXPECT_EQ(rig.conversion.getCommDataCalls, 0);
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
}

TEST(Transfer, OpenLinkSetsUpThePortForEachKind) {
    struct Case {
        std::int32_t mode;
        int start, end, cur;
        std::size_t blocks;
    };
    for (const Case c : {Case{kLinkRead, 0x10, 0x3FF0, 0x00, 1023}, Case{kLinkWrite, 0x100, 0x3FF0, 0xF0, 1008},
                         Case{kLinkInfoRead, 0x10, 0xFF, 0x00, 15}}) {
        LinkRig rig;
        // The state as the port opened, before anything was sent.
        LinkEngine::TransferStart how;
        bool launched = false;
        how.Launch = [&launched](std::function<void()>) { launched = true; };
        ASSERT_TRUE(rig.engine.StartTransfer(c.mode, how));
        ASSERT_TRUE(launched);
        EXPECT_TRUE(rig.port.writes.empty());
        EXPECT_EQ(Link().LinkMode, c.mode);
        EXPECT_EQ(Link().StartAddress, c.start);
        EXPECT_EQ(Link().EndAddress, c.end);
        EXPECT_EQ(Link().CurAddress, c.cur);
        EXPECT_EQ(Link().BlockRetries.size(), c.blocks);
        EXPECT_EQ(Link().LinkState, kStateIdle);
        EXPECT_EQ(rig.port.openedDevices, std::vector<std::string>{kSimDevice});
        EXPECT_EQ(rig.port.lastSettings.BaudRate, 9600);
        EXPECT_EQ(rig.port.lastSettings.DataBits, 8);
        EXPECT_EQ(rig.port.lastSettings.Parity, 'N');
        EXPECT_EQ(rig.port.lastSettings.StopBits, 1);
        EXPECT_EQ(rig.port.threshold, 1);
    }
}

TEST(Transfer, OpenLinkRefusesAnUnknownModeSilently) {
    LinkRig rig;
    EXPECT_FALSE(rig.engine.StartTransfer(7));
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
    EXPECT_TRUE(rig.port.openedDevices.empty());
    EXPECT_TRUE(rig.ui.posted.empty());
}

TEST(Transfer, APortThatDoesNotOpenGivesText2002AndNoTransfer) {
    for (const std::string& device : {std::string(), std::string("/dev/ttyMISSING")}) {
        LinkRig rig;
        rig.port.existingDevices = {kSimDevice};
        Program().ComPortNumber = device;
        EXPECT_FALSE(rig.StartRead());
        ASSERT_TRUE(rig.Run());
        EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::PortFailed});
        EXPECT_TRUE(rig.radio.Log().empty());
        EXPECT_EQ(Link().LinkMode, kLinkIdle);
        EXPECT_FALSE(rig.port.IsOpen());
    }
}

TEST(Transfer, CancelledStartLeavesThePortClosedAndTheLinkIdle) {
    LinkRig rig;
    LinkEngine::TransferStart how;
    bool portOpenWhenAsked = false;
    how.Confirm = [&] {
        portOpenWhenAsked = rig.port.IsOpen();
        return false;
    };
    EXPECT_FALSE(rig.engine.StartTransfer(kLinkWrite, how));
    EXPECT_TRUE(portOpenWhenAsked);
    EXPECT_EQ(rig.conversion.initImageCalls, 0);
    EXPECT_EQ(rig.conversion.setCommDataCalls, 0);
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
    EXPECT_TRUE(rig.Run());
    EXPECT_TRUE(rig.radio.Log().empty());
}

TEST(Transfer, AFailedConversionSendsNothing) {
    LinkRig rig;
    rig.conversion.failSetCommData = true;
    EXPECT_FALSE(rig.StartWrite());
    EXPECT_TRUE(rig.Run());
    EXPECT_TRUE(rig.radio.Log().empty());
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
}

TEST(Transfer, SendProgramCommandWithoutAPreparedTransferClosesTheProgressWindow) {
    LinkRig rig;
    rig.engine.SendProgramCommand();
    EXPECT_EQ(rig.ui.progressCloses, 1);
    EXPECT_TRUE(rig.port.writes.empty());
}

// A port that stops working ends the transfer with one message and the
// transfer's failure text; nothing hangs, no retry box. A port that never
// worked (its first send fails) gives text 2002; one that stops after it had
// sent says that the connection to the radio was lost, and a write that had
// begun sending blocks and had not finished them adds that the radio may
// hold part of the new data.
struct PortFault {
    const char* what;
    std::int32_t mode;
    int clears = -1;      // clears that succeed before one fails (-1: none fails)
    int writes = -1;      // the same for sends
    int errorAfterMs = -1;  // the port reports an error this long after the start
    LinkMessage first;
};

void PrintTo(const PortFault& c, std::ostream* os) { *os << c.what; }

constexpr const char* kLostEnglish = "The connection to the radio was lost.";
constexpr const char* kLostChinese = "与对讲机的连接已断开。";
constexpr const char* kPartEnglish = "The radio may hold only part of the new data: write the data to the radio again.";
constexpr const char* kPartChinese = "对讲机中可能只有部分新数据，请重新向对讲机写入数据。";

class PortFailing : public ::testing::TestWithParam<PortFault> {};

TEST_P(PortFailing, EndsTheTransferWithOneMessageInTheUiLanguage) {
    const PortFault& c = GetParam();
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language == 1 ? "English" : "Chinese");
        LinkRig rig;
        Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
        Program().UiLanguage = language;
        Program().LanguageFilePath = language == 1 ? "language/english.ini" : "language/chinese.ini";
        rig.port.clearsBeforeFailure = c.clears;
        rig.port.writesBeforeFailure = c.writes;
        if (c.mode == kLinkRead) rig.StartRead();
        if (c.mode == kLinkWrite) rig.StartWrite();
        if (c.mode == kLinkInfoRead) rig.StartInfoRead();
        if (c.errorAfterMs >= 0) {
            rig.RunFor(c.errorAfterMs);
            ASSERT_NE(Link().LinkMode, kLinkIdle);
            rig.engine.MSComm1_OnPortError();
            rig.engine.MSComm1_OnPortError();  // the layer may report it more than once
        }
        ASSERT_TRUE(rig.Run());

        const LinkMessage failed = c.mode == kLinkRead    ? LinkMessage::ReadFailed
                                   : c.mode == kLinkWrite ? LinkMessage::WriteFailed
                                                          : LinkMessage::InfoReadFailed;
        EXPECT_EQ(rig.ui.Messages(), (std::vector<LinkMessage>{c.first, failed}));
        ASSERT_EQ(rig.ui.posted.size(), 2u);
        const std::string lost = language == 1 ? kLostEnglish : kLostChinese;
        const std::string part = language == 1 ? kPartEnglish : kPartChinese;
        std::string expected;
        switch (c.first) {
            case LinkMessage::PortFailed: expected = GetLangText(kTextPortFailed); break;
            case LinkMessage::ConnectionLost: expected = lost; break;
            case LinkMessage::ConnectionLostMidWrite: expected = lost + "\n" + part; break;
            default: break;
        }
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(rig.ui.posted[0].text, expected);
        EXPECT_EQ(rig.conversion.getCommDataCalls, 0);
        EXPECT_FALSE(rig.port.IsOpen());
        EXPECT_EQ(Link().LinkMode, kLinkIdle);
        EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 0);
    }
}

// Sends of a write: PROGRAM, identify, the password block, then the blocks
// from 0x0100 (the 1008th is 0x3FF0), then END.
constexpr int kSendsBeforeBlocks = 3;
constexpr int kWriteBlocks = 1008;

INSTANTIATE_TEST_SUITE_P(
    Transfer, PortFailing,
    ::testing::Values(
        PortFault{"ReadClearAtProgram", kLinkRead, 0, -1, -1, LinkMessage::PortFailed},
        PortFault{"ReadSendOfProgram", kLinkRead, -1, 0, -1, LinkMessage::PortFailed},
        PortFault{"WriteSendOfProgram", kLinkWrite, -1, 0, -1, LinkMessage::PortFailed},
        PortFault{"ReadClearAtABlock", kLinkRead, 40, -1, -1, LinkMessage::ConnectionLost},
        PortFault{"ReadSendOfABlock", kLinkRead, -1, 40, -1, LinkMessage::ConnectionLost},
        PortFault{"ReadDeviceGoneWhileWaiting", kLinkRead, -1, -1, 200, LinkMessage::ConnectionLost},
        PortFault{"InfoReadSendOfABlock", kLinkInfoRead, -1, 8, -1, LinkMessage::ConnectionLost},
        PortFault{"WriteSendOfIdentify", kLinkWrite, -1, 1, -1, LinkMessage::ConnectionLost},
        PortFault{"WriteSendOfTheFirstBlock", kLinkWrite, -1, kSendsBeforeBlocks, -1, LinkMessage::ConnectionLost},
        PortFault{"WriteClearAtABlock", kLinkWrite, 40, -1, -1, LinkMessage::ConnectionLostMidWrite},
        PortFault{"WriteSendOfABlock", kLinkWrite, -1, 40, -1, LinkMessage::ConnectionLostMidWrite},
        PortFault{"WriteDeviceGoneWhileWaiting", kLinkWrite, -1, -1, 200, LinkMessage::ConnectionLostMidWrite},
        PortFault{"WriteSendOfTheLastBlock", kLinkWrite, -1, kSendsBeforeBlocks + kWriteBlocks - 1, -1,
                  LinkMessage::ConnectionLostMidWrite}),
    [](const auto& info) { return std::string(info.param.what); });

constexpr int kReadBlocks = 1023;
constexpr int kInfoBlocks = 15;

// Every block was moved (and read back, where the write was in doubt): the
// answer to the closing END is not needed, as an END never answered already
// ends in success. So a line that fails while END waits for its answer, or
// that cannot send END at all, ends the transfer as a success too: a read
// keeps and applies its image, a write reports that it is done.
TEST(Transfer, ALineThatFailsDuringTheClosingEndEndsInSuccess) {
    struct Case {
        const char* what;
        std::int32_t mode;
        int blocks;
        bool doubt;  // a write block goes unanswered once: the write is read back
    };
    const Case cases[] = {
        {"read", kLinkRead, kReadBlocks, false},
        {"write", kLinkWrite, kWriteBlocks, false},
        {"write read back", kLinkWrite, kWriteBlocks, true},
        {"information read", kLinkInfoRead, kInfoBlocks, false},
    };
    for (const Case& c : cases) {
        for (const bool endSent : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (endSent ? ", port error while END waits" : ", END not sent"));
            LinkRig rig;
            if (c.doubt) rig.radio.AddFault(FrameKind::Write, sim::Fault::Drop, 1, 0x3000);
            if (endSent)
                rig.radio.AddFault(FrameKind::End, sim::Fault::Drop, sim::kForever);
            else if (!c.doubt)
                rig.port.writesBeforeFailure = kSendsBeforeBlocks + c.blocks;
            const bool started = c.mode == kLinkRead    ? rig.StartRead()
                                 : c.mode == kLinkWrite ? rig.StartWrite()
                                                        : rig.StartInfoRead();
            ASSERT_TRUE(started);
            if (c.doubt && !endSent) {
                // The read-back's last block is acknowledged, then END fails.
                for (int ms = 0; ms < 60'000 && Link().LinkState != kStateCheckRead; ++ms) rig.RunFor(1);
                ASSERT_EQ(Link().LinkState, kStateCheckRead);
                // (the request of the current block went out already)
                rig.port.writesBeforeFailure = static_cast<int>(Link().CheckBlocks.size() - Link().CheckPos - 1);
            }
            if (endSent) {
                for (int ms = 0; ms < 60'000 && Link().LinkState != kStateFinalEnd; ++ms) rig.RunFor(1);
                ASSERT_EQ(Link().LinkState, kStateFinalEnd);
                ASSERT_EQ(rig.FrameNames().back(), "END");
                rig.engine.MSComm1_OnPortError();
                rig.engine.MSComm1_OnPortError();  // the layer may report it more than once
            }
            ASSERT_TRUE(rig.Run());

            EXPECT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 0);
            EXPECT_FALSE(rig.port.IsOpen());
            EXPECT_EQ(Link().LinkMode, kLinkIdle);
            const auto names = rig.FrameNames();
            EXPECT_EQ(std::count(names.begin(), names.end(), "END"), endSent ? 1 : 0);
            switch (c.mode) {
                case kLinkRead:
                    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
                    EXPECT_EQ(rig.conversion.getCommDataCalls, 1);
                    EXPECT_EQ(rig.conversion.applyIdentCalls, 1);
                    EXPECT_EQ(rig.hooks.adoptCalls, 1);
                    for (int a = 0x10; a < 0x4000; ++a) ASSERT_EQ(WorkingImage()[a], rig.radio.Memory()[a]) << a;
                    break;
                case kLinkWrite:
                    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteDone});
                    EXPECT_EQ(!rig.ui.checkProgress.empty(), c.doubt);
                    for (int a = 0x100; a < 0x4000; ++a)
                        ASSERT_EQ(rig.radio.Memory()[a], FakeImageConversion::WritePattern(a)) << a;
                    break;
                case kLinkInfoRead:
                    EXPECT_TRUE(rig.ui.Messages().empty());
                    EXPECT_EQ(rig.ui.Count(InteractionKind::EmbeddedInfo), 1);
                    EXPECT_EQ(rig.conversion.getEmbeddedInfoCalls, 1);
                    break;
            }
        }
    }
}

// A write that fails once its first block went out says, with its failure
// text, that the radio may hold only part of the new data, whatever stopped
// it; said once (a lost connection says it with its own message). A write
// that fails before its first block and a read say nothing of the kind.
TEST(Transfer, AWriteThatFailsAfterItsFirstBlockSaysTheRadioMayHoldPartOfTheData) {
    struct Case {
        const char* what;
        bool write;
        std::function<void(LinkRig&)> set;
        std::vector<LinkMessage> messages;
    };
    const Case cases[] = {
        {"Cancel after the first block went unanswered", true,
         [](LinkRig& rig) { rig.radio.AddFault(FrameKind::Write, sim::Fault::Drop, 3, 0x0100); },
         {LinkMessage::WriteFailedPartWay}},
        {"Cancel after a block went unanswered", true,
         [](LinkRig& rig) { rig.radio.AddFault(FrameKind::Write, sim::Fault::Drop, 3, 0x0800); },
         {LinkMessage::WriteFailedPartWay}},
        {"Cancel after the END of a restart went unanswered", true,
         [](LinkRig& rig) {
             rig.radio.AddFault(FrameKind::Write, sim::Fault::Drop, 3, 0x0800);
             rig.radio.AddFault(FrameKind::End, sim::Fault::Drop, sim::kForever);
             rig.ui.retryAnswers = {true};
         },
         {LinkMessage::WriteFailedPartWay}},
        {"a block the radio never stores, read back", true,
         [](LinkRig& rig) {
             rig.radio.AddFault(FrameKind::Write, sim::Fault::Drop, 1, 0x3000);
             // Acknowledged without being stored, written again or not.
             rig.radio.AddFault(FrameKind::Write, sim::Fault::BareAck, sim::kForever, 0x3000);
         },
         {LinkMessage::WriteFailedPartWay}},
        {"the connection lost after a block", true, [](LinkRig& rig) { rig.port.writesBeforeFailure = 40; },
         {LinkMessage::ConnectionLostMidWrite, LinkMessage::WriteFailed}},
        {"Cancel before the first block", true, [](LinkRig& rig) { rig.radio.SetEchoOnly(true); },
         {LinkMessage::WriteFailed}},
        {"the connection lost before the first block", true,
         [](LinkRig& rig) { rig.port.writesBeforeFailure = kSendsBeforeBlocks; },
         {LinkMessage::ConnectionLost, LinkMessage::WriteFailed}},
        {"a read cancelled after a block went unanswered", false,
         [](LinkRig& rig) { rig.radio.AddFault(FrameKind::Read, sim::Fault::Drop, 3, 0x0800); },
         {LinkMessage::ReadFailed}},
    };
    for (const Case& c : cases) {
        for (const int language : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + (language == 1 ? ", English" : ", Chinese"));
            LinkRig rig;
            Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
            Program().UiLanguage = language;
            Program().LanguageFilePath = language == 1 ? "language/english.ini" : "language/chinese.ini";
            c.set(rig);
            ASSERT_TRUE(c.write ? rig.StartWrite() : rig.StartRead());
            ASSERT_TRUE(rig.Run());
            ASSERT_EQ(rig.ui.Messages(), c.messages);
            const std::string part = language == 1 ? kPartEnglish : kPartChinese;
            const std::string& last = rig.ui.posted.back().text;
            if (c.messages.back() == LinkMessage::WriteFailedPartWay) {
                EXPECT_EQ(last, GetLangText(kTextWriteFailed) + "\n" + part);
            } else {
                EXPECT_EQ(last.find(part), std::string::npos);
                EXPECT_EQ(last, GetLangText(c.write ? kTextWriteFailed : kTextReadFailed));
            }
            EXPECT_EQ(rig.conversion.getCommDataCalls, 0);
            EXPECT_EQ(Link().LinkMode, kLinkIdle);
        }
    }
}

// The read-back that closes a doubtful write shows its own progress, each
// pass (read back, write again what differed, read that back) from 0 to 100.
TEST(Transfer, AWriteReadBackShowsEachPassOnTheProgressWindow) {
    LinkRig rig;
    rig.radio.AddFault(FrameKind::Write, sim::Fault::Drop, 1, 0x3000);
    ASSERT_TRUE(rig.StartWrite());
    for (int ms = 0; ms < 60'000 && Link().LinkState != kStateCheckRead; ++ms) rig.RunFor(1);
    ASSERT_EQ(Link().LinkState, kStateCheckRead);
    // A block the read-back has not reached yet reads back wrong.
    rig.radio.Memory()[0x3F05] ^= 0xFF;
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteDone});
    EXPECT_EQ(rig.radio.Memory()[0x3F05], FakeImageConversion::WritePattern(0x3F05));
    ASSERT_FALSE(rig.ui.progress.empty());
    EXPECT_EQ(rig.ui.progress.back(), 100);

    std::vector<std::vector<int>> passes;
    for (const int p : rig.ui.checkProgress) {
        if (passes.empty() || p < passes.back().back()) passes.emplace_back();
        passes.back().push_back(p);
    }
    // 0x2FF0..0x3FF0 read back, 0x3F00 written again and read back.
    ASSERT_EQ(passes.size(), 3u);
    for (const auto& pass : passes) {
        EXPECT_EQ(pass.front(), 0);
        EXPECT_EQ(pass.back(), 100);
        EXPECT_TRUE(std::adjacent_find(pass.begin(), pass.end(), std::greater_equal<int>()) == pass.end());
    }
    EXPECT_EQ(passes[0].size(), 101u);
    EXPECT_EQ(passes[1], (std::vector<int>{0, 100}));
    EXPECT_EQ(passes[2], (std::vector<int>{0, 100}));
}

TEST(Transfer, AWriteWithoutDoubtShowsNoCheck) {
    LinkRig rig;
    ASSERT_TRUE(rig.StartWrite());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteDone});
    EXPECT_TRUE(rig.ui.checkProgress.empty());
}

TEST(Transfer, AnInformationReadIsAbandonedByAReadStartedMeanwhile) {
    LinkRig rig;
    ASSERT_TRUE(rig.StartInfoRead());
    rig.RunFor(12);
    ASSERT_EQ(Link().LinkState, kStateBlocks);
    const std::size_t before = rig.radio.Log().size();
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    // The information read's last reply may still be on its way and garble
    // the answer to the first PROGRAM, which is then sent again.
    auto names = rig.FrameNamesFrom(before);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "PROGRAM");
    while (names.size() > 1 && names[1] == "PROGRAM") names.erase(names.begin());
    EXPECT_EQ(names, ExpectedReadFrames(0x0010, 0x3FF0));
    for (int a = 0x10; a < 0x4000; ++a) ASSERT_EQ(WorkingImage()[a], rig.radio.Memory()[a]) << a;
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    EXPECT_EQ(rig.ui.Count(InteractionKind::EmbeddedInfo), 0);
}

TEST(Transfer, ProgressRoundsHalvesToEvenAndNeverRepeatsAValue) {
    LinkRig rig;
    Link().LinkMode = kLinkRead;
    Link().StartAddress = 0x10;
    Link().EndAddress = 0x3FF0;
    struct Case {
        int address;
        int expected;
    };
    // span 16368: 0x10 + 8184 is exactly 50 %, 0x10 + 16352 is 99.9 %.
    for (const Case c : {Case{0x10, 0}, Case{0x10 + 82, 1}, Case{0x10 + 8184, 50}, Case{0x3FF0, 100}}) {
        Link().LastPercent = -1;
        Link().CurAddress = c.address;
        rig.ui.progress.clear();
        rig.engine.UpdateProgress();
        ASSERT_EQ(rig.ui.progress.size(), 1u) << c.address;
        EXPECT_EQ(rig.ui.progress[0], c.expected) << c.address;
    }
    // span 32: 8 of 32 is 25 %; 0.5 % steps show halves to even.
    Link().StartAddress = 0;
    Link().EndAddress = 1600 - 16;  // span 1600
    for (const Case c : {Case{8, 0}, Case{24, 2}, Case{40, 2}, Case{56, 4}}) {
        Link().LastPercent = -1;
        Link().CurAddress = c.address;
        rig.ui.progress.clear();
        rig.engine.UpdateProgress();
        ASSERT_EQ(rig.ui.progress.size(), 1u) << c.address;
        EXPECT_EQ(rig.ui.progress[0], c.expected) << c.address;
    }
    Link().LastPercent = 4;
    rig.ui.progress.clear();
    rig.engine.UpdateProgress();
    EXPECT_TRUE(rig.ui.progress.empty());
}

}  // namespace
}  // namespace k26::test
