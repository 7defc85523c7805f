// The protocol engine on the real serial port code and a pseudo-terminal,
// with the simulated radio on the far side: whole transfers, and a cable
// pulled in the middle of one.
#include <gtest/gtest.h>

#include <cstdio>

#include "link/link_state.h"
#include "link/radio_image.h"
#include "tests/support/qt/serial_link_rig.h"

namespace k26::test {
namespace {

// Generous: an unpaced transfer takes well under a second.
constexpr int kTransferLimitMs = 120'000;

std::vector<std::string> FrameNames(const sim::SimRadio& radio) {
    std::vector<std::string> names;
    for (const auto& frame : radio.Log()) names.push_back(sim::FrameName(frame));
    return names;
}

TEST(SerialLink, ReadsTheRadioThenWritesBackThroughThePseudoTerminal) {
    SerialLinkRig rig;
    ASSERT_TRUE(rig.Ok()) << rig.Error();
    const auto before = rig.radio.Memory();

    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.RunToEnd(kTransferLimitMs)) << "read did not end";
    EXPECT_EQ(rig.windows.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    EXPECT_FALSE(rig.port.IsOpen());
    rig.StopRadio();

    std::vector<std::string> expected{"PROGRAM", "02", "R 0040"};
    char name[16];
    for (int a = 0x0010; a <= 0x3FF0; a += 16) {
        std::snprintf(name, sizeof name, "R %04X", a);
        expected.push_back(name);
    }
    expected.push_back("END");
    EXPECT_EQ(FrameNames(rig.radio), expected);
    for (int a = 0; a < 0x10; ++a) EXPECT_EQ(WorkingImage()[a], FakeImageConversion::kPresetMark) << a;
    for (int a = 0x10; a < 0x4000; ++a) ASSERT_EQ(WorkingImage()[a], before[a]) << a;
    EXPECT_EQ(rig.conversion.getCommDataCalls, 1);
    ASSERT_FALSE(rig.windows.progress.empty());
    EXPECT_EQ(rig.windows.progress.back(), 100);

    rig.radio.ClearLog();
    rig.StartRadio();
    ASSERT_TRUE(rig.StartWrite());
    ASSERT_TRUE(rig.RunToEnd(kTransferLimitMs)) << "write did not end";
    EXPECT_EQ(rig.windows.Messages(), (std::vector<LinkMessage>{LinkMessage::ReadDone, LinkMessage::WriteDone}));
    rig.StopRadio();

    const auto names = FrameNames(rig.radio);
    ASSERT_EQ(names.size(), 3u + 1008u + 1u);
    EXPECT_EQ(names[3], "W 0100");
    EXPECT_EQ(names[names.size() - 2], "W 3FF0");
    for (int a = 0; a < 0x100; ++a) ASSERT_EQ(rig.radio.Memory()[a], before[a]) << a;
    for (int a = 0x100; a < 0x4000; ++a) ASSERT_EQ(rig.radio.Memory()[a], FakeImageConversion::WritePattern(a)) << a;
    EXPECT_EQ(rig.windows.Count(InteractionKind::RetryCancel), 0);
}

// The cable is pulled in the middle of a read: while the program waits for a
// reply (the port reports the lost device from the event loop) or right
// before its next send (the send fails and the port reports inside it). The
// engine learns of it once either way and ends the transfer: no retry box,
// nothing left waiting.
struct CablePullCase {
    const char* name;
    bool sendAtOnce;  // the reply timer runs out right after the pull
};

class CablePulled : public ::testing::TestWithParam<CablePullCase> {};

TEST_P(CablePulled, EndsTheReadWithOneReport) {
    SerialLinkRig rig;
    ASSERT_TRUE(rig.Ok()) << rig.Error();
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.RunUntil([] { return Link().LinkState == kStateBlocks && Link().CurAddress >= 0x0400; },
                             kTransferLimitMs));
    rig.PullCable();
    if (GetParam().sendAtOnce) rig.engine.WaitTimer_Timer();

    ASSERT_TRUE(rig.RunToEnd(kTransferLimitMs)) << "the transfer hangs";
    EXPECT_EQ(rig.windows.Messages(), (std::vector<LinkMessage>{LinkMessage::ConnectionLost, LinkMessage::ReadFailed}));
    EXPECT_EQ(rig.windows.Count(InteractionKind::RetryCancel), 0);
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_EQ(Link().LinkState, kStateIdle);
    EXPECT_EQ(rig.conversion.getCommDataCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(SerialLink, CablePulled,
                         ::testing::Values(CablePullCase{"WhileWaitingForReply", false},
                                           CablePullCase{"RightBeforeASend", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace k26::test
