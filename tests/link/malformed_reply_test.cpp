// Replies that are not exactly what the step asked for: each one is
// dropped, the frame is sent three times 300 ms apart, then the link-failure
// box asks; Retry restarts the conversation and carries on with the block
// that failed, and the transfer ends complete.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/link_rig.h"

namespace k26::test {
namespace {

using sim::Fault;
using sim::FrameKind;

struct MalformedCase {
    std::string name;
    FrameKind kind;
    int address;  // of the frame whose reply is spoilt; sim::kAnyAddress for the others
    Fault fault;
    bool write;                // a write transfer, else a read
    const char* resumeFrame;   // the frame after the restart's R 0040
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

std::vector<MalformedCase> Cases() {
    std::vector<MalformedCase> cases;
    auto add = [&](const char* kindName, FrameKind kind, int address, bool write, const char* resume,
                   std::initializer_list<std::pair<const char*, Fault>> faults) {
        for (const auto& [faultName, fault] : faults) {
            cases.push_back({std::string(kindName) + "_" + faultName, kind, address, fault, write, resume});
        }
    };
    const std::initializer_list<std::pair<const char*, Fault>> shortReply = {
        {"ByteTooMany", Fault::ExtraByte},
        {"ByteTooFew", Fault::MissingByte},
        {"WrongFirstByte", Fault::FirstByte},
        {"WrongFinalByte", Fault::FinalByte},
    };
    const std::initializer_list<std::pair<const char*, Fault>> blockReply = {
        {"ByteTooMany", Fault::ExtraByte},   {"ByteTooFew", Fault::MissingByte}, {"WrongFirstByte", Fault::FirstByte},
        {"WrongAddress", Fault::Address},    {"WrongLength", Fault::Length},     {"WrongChecksum", Fault::Checksum},
        {"WrongFinalByte", Fault::FinalByte},
    };
    add("ProgramAck", FrameKind::Program, sim::kAnyAddress, false, "R 0010", shortReply);
    add("Identification", FrameKind::Identify, sim::kAnyAddress, false, "R 0010", shortReply);
    add("PasswordBlock", FrameKind::Read, 0x0040, false, "R 0010", blockReply);
    add("ReadBlock", FrameKind::Read, 0x1230, false, "R 1230", blockReply);
    add("WriteAck", FrameKind::Write, 0x2000, true, "W 2000", shortReply);
    return cases;
}

class MalformedReply : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedReply, IsDroppedSentThreeTimesThenRetryResumesAtTheFailedStep) {
    const MalformedCase& c = GetParam();
    LinkRig rig;
    rig.radio.AddFault(c.kind, c.fault, 3, c.address);
    rig.ui.retryAnswers = {true};
    ASSERT_TRUE(c.write ? rig.StartWrite() : rig.StartRead());
    ASSERT_TRUE(rig.Run());

    // The three sends of the frame whose reply was spoilt.
    std::vector<std::size_t> sends;
    const auto& log = rig.radio.Log();
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].kind == c.kind && (c.address == sim::kAnyAddress || log[i].address == c.address)) sends.push_back(i);
    ASSERT_GE(sends.size(), 3u);
    const std::int64_t first = log[sends[0]].atMs;
    EXPECT_EQ(log[sends[1]].atMs, first + 300);
    EXPECT_EQ(log[sends[2]].atMs, first + 600);
    EXPECT_EQ(log[sends[1]].bytes, log[sends[0]].bytes);
    EXPECT_EQ(log[sends[2]].bytes, log[sends[0]].bytes);
    // Nothing else was sent in between.
    EXPECT_EQ(sends[1], sends[0] + 1);
    EXPECT_EQ(sends[2], sends[0] + 2);

    // Then the box, once, 300 ms after the third send.
    ASSERT_EQ(rig.ui.Count(InteractionKind::RetryCancel), 1);
    for (const PostedWindow& w : rig.ui.posted) {
        if (w.kind == InteractionKind::RetryCancel) {
            EXPECT_EQ(w.atMs, first + 900);
        }
    }

    // Retry: END, PROGRAM, identify, password block, and the failed step's
    // block; without END while PROGRAM was never acknowledged.
    std::vector<std::string> restart{"END", "PROGRAM", "02", "R 0040", c.resumeFrame};
    if (c.kind == FrameKind::Program) restart.erase(restart.begin());
    const auto after = rig.FrameNamesFrom(sends[2] + 1);
    ASSERT_GE(after.size(), restart.size());
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(restart.size())),
              restart);

    // The transfer ends complete.
    if (c.write) {
        EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteDone});
        for (int a = 0x100; a < 0x4000; ++a)
            ASSERT_EQ(rig.radio.Memory()[a], FakeImageConversion::WritePattern(a)) << a;
    } else {
        EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
        for (int a = 0x10; a < 0x4000; ++a) ASSERT_EQ(WorkingImage()[a], rig.radio.Memory()[a]) << a;
    }
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
}

INSTANTIATE_TEST_SUITE_P(EveryFrameKind, MalformedReply, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace k26::test
