// Frames, checksums and the reply tests at the edges of their lengths; the
// echo length and receive threshold each sender sets.
#include <gtest/gtest.h>

#include "link/frames.h"
#include "link/link_state.h"
#include "support/link_rig.h"

namespace k26 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The read request carries the address high byte first, then the length: 0x3FF0 and 16 give 0x3F,
// 0xF0, 0x10.
TEST(Frames, FixedFramesAndRequests) {
    EXPECT_EQ(ProgramFrame(), (Bytes{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}));
    EXPECT_EQ(IdentifyFrame(), (Bytes{0x02}));
    EXPECT_EQ(EndFrame(), (Bytes{0x45, 0x4E, 0x44}));
    EXPECT_EQ(ReadRequestFrame(0x0040, 16), (Bytes{0x52, 0x00, 0x40, 0x10}));
    EXPECT_EQ(ReadRequestFrame(0x3FF0, 16), (Bytes{0x52, 0x3F, 0xF0, 0x10}));
}

TEST(Frames, WriteFrameCarriesTheImageBytesAndTheirChecksum) {
    RadioImage image;
    for (int i = 0; i < 16; ++i) image[0x1230 + i] = static_cast<std::uint8_t>(0xF0 + i);
    // A write frame for 16 bytes is 22 long: a command byte, two address bytes, the length, the
    // data, a checksum and a closing 0x06. The checksum is the low byte of the sum from the
    // address through the data, which BlockChecksumOk checks from index 1.
    const Frame f = WriteBlockFrame(image, 0x1230, 16);
    ASSERT_EQ(f.size(), 22u);
    EXPECT_EQ(f[0], 0x57);
    EXPECT_EQ(f[1], 0x12);
    EXPECT_EQ(f[2], 0x30);
    EXPECT_EQ(f[3], 0x10);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f[4 + i], 0xF0 + i);
    unsigned sum = 0x12 + 0x30 + 0x10;
    for (int i = 0; i < 16; ++i) sum += 0xF0u + static_cast<unsigned>(i);
    EXPECT_EQ(f[20], sum % 256);
    EXPECT_EQ(f[21], 0x06);
    EXPECT_TRUE(BlockChecksumOk(f, 1));
    // Never past the image's end.
    EXPECT_TRUE(WriteBlockFrame(image, 0x3FF8, 16).empty());
    // 0x3FF0 plus 16 ends exactly at 0x4000 and is allowed; 0x3FF8 plus 16 would cross it, which
    // gives the empty frame checked above.
    EXPECT_EQ(WriteBlockFrame(image, 0x3FF0, 16).size(), 22u);
}

TEST(Frames, ChecksumSumsFromTheGivenIndexToTheThirdLastByte) {
    Bytes b{9, 9, 0x10, 0x20, 0xF0, 0, 0x06};
    // The sum covers index 2 up to the third-last byte and is stored in the second-last: 0x10 +
    // 0x20 + 0xF0 is 0x120, stored as 0x20.
    PutBlockChecksum(b, 2);
    EXPECT_EQ(b[5], (0x10 + 0x20 + 0xF0) % 256);
    EXPECT_TRUE(BlockChecksumOk(b, 2));
    b[5]++;
    EXPECT_FALSE(BlockChecksumOk(b, 2));
    // A frame with nothing to sum never passes.
    EXPECT_FALSE(BlockChecksumOk(Bytes{0x06}, 1));
    EXPECT_FALSE(BlockChecksumOk(Bytes{}, 0));
}

TEST(Frames, ReplyTestsLookAtNothingBeyondTheArray) {
    const std::array<std::uint8_t, 2> letters{'Q', 'X'};
    // With every byte 0x06 only the length decides: an acknowledgement behind a four-byte echo
    // needs exactly five bytes, and the other tests turn down every length from 0 to 30.
    for (std::size_t n = 0; n <= 30; ++n) {
        const Bytes b(n, 0x06);
        EXPECT_EQ(IsAckReply(b, 4), n == 5) << n;
        EXPECT_FALSE(IsRepeatReply(b, 4)) << n;
        EXPECT_FALSE(IsProgramAck(b, 7, letters)) << n;
        EXPECT_FALSE(IsBlockReply(b, 4, 0x0606, 6)) << n;
    }
    EXPECT_TRUE(IsRepeatReply(Bytes{1, 2, 3, 0x0A}, 3));
    EXPECT_TRUE(IsProgramAck(Bytes{1, 'Q', 'X', 0x06}, 1, letters));
    EXPECT_FALSE(IsProgramAck(Bytes{1, 'Q', 'Y', 0x06}, 1, letters));
}

TEST(Frames, BlockReplyMustMatchTheRequestExactly) {
    RadioImage image;
    for (int i = 0; i < 16; ++i) image[0x0800 + i] = static_cast<std::uint8_t>(i * 17);
    // A read reply is the four-byte echo followed by a block laid out like a write frame, 26 bytes
    // in all; the address, length, echo length and total length must all match.
    Bytes reply{0x52, 0x08, 0x00, 0x10};  // the echo
    const Frame block = WriteBlockFrame(image, 0x0800, 16);  // same layout as a read reply
    reply.insert(reply.end(), block.begin(), block.end());
    EXPECT_TRUE(IsBlockReply(reply, 4, 0x0800, 16));
    EXPECT_FALSE(IsBlockReply(reply, 4, 0x0810, 16));
    EXPECT_FALSE(IsBlockReply(reply, 4, 0x0800, 15));
    EXPECT_FALSE(IsBlockReply(reply, 3, 0x0800, 16));
    Bytes longer = reply;
    longer.push_back(0x06);
    EXPECT_FALSE(IsBlockReply(longer, 4, 0x0800, 16));
    Bytes shorter = reply;
    shorter.pop_back();
    EXPECT_FALSE(IsBlockReply(shorter, 4, 0x0800, 16));
}

TEST(Frames, EachSenderSetsTheEchoLengthAndTheThresholdOfItsReply) {
    test::LinkRig rig;
    rig.radio.SetEchoOnly(true);
    struct Seen {
        std::string frame;
        std::int32_t sentLen;
        int threshold;
    };
    std::vector<Seen> seen;
    // Each record takes the last frame the radio logged, the length the engine stored as sent, and
    // the port's receive threshold at that moment.
    auto record = [&] {
        seen.push_back({test::FrameName(rig.radio.Log().back()), Link().SentLen, rig.port.threshold});
    };
    ASSERT_TRUE(rig.StartWrite());
    record();
    // Walk the steps by hand: the radio only echoes.
    rig.engine.MSComm1_OnComm(Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M', 'Q', 'X', 0x06});
    record();
    rig.engine.MSComm1_OnComm(
        Bytes{0x02, 'I', 'N', 'V', '-', '3', '7', '0', '0', '7', 'V', '1', '0', '0', 0, 0, 0x06});
    record();
    Bytes block{0x52, 0x00, 0x40, 0x10, 0x57, 0x00, 0x40, 0x10};
    block.insert(block.end(), 16, 0xFF);
    block.push_back(static_cast<std::uint8_t>(0x40 + 0x10 + 16 * 0xFF));
    block.push_back(0x06);
    rig.engine.MSComm1_OnComm(block);
    record();
    Link().CurAddress = 0x3FF0;  // the last block: the next acknowledgement sends END
    Bytes ack = Link().SentFrame;  // the echo, then the acknowledgement
    ack.push_back(0x06);
    rig.engine.MSComm1_OnComm(ack);
    record();
    EXPECT_EQ(seen[0].frame, "PROGRAM");
    EXPECT_EQ(seen[1].frame, "02");
    EXPECT_EQ(seen[2].frame, "R 0040");
    EXPECT_EQ(seen[3].frame, "W 0100");
    EXPECT_EQ(seen[4].frame, "END");
    const std::int32_t sentLens[] = {7, 1, 4, 22, 3};
    // Each threshold is the frame's echo plus its reply: 7 + 3 after the program frame, 1 + 16
    // after identification, 4 + 22 after a read request, and 22 + 1 and 3 + 1 where only an
    // acknowledgement follows.
    const int thresholds[] = {10, 17, 26, 23, 4};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].sentLen, sentLens[i]) << seen[i].frame;
        EXPECT_EQ(seen[i].threshold, thresholds[i]) << seen[i].frame;
    }
}

}  // namespace
}  // namespace k26

namespace k26 {
namespace {

TEST(Frames, EchoMustLeadTheReplyExactly) {
    const Bytes frame{'R', 0x01, 0x00, 0x10};
    struct Case {
        Bytes received;
        bool matches;
    };
    for (const Case& c : {Case{{'R', 0x01, 0x00, 0x10}, true}, Case{{'R', 0x01, 0x00, 0x10, 'W', 0x01}, true},
                          Case{{'R', 0x01, 0x00}, false}, Case{{}, false}, Case{{0x06, 'R', 0x01, 0x00, 0x10}, false},
                          Case{{'R', 0x01, 0x10, 0x10, 0x06}, false}, Case{{'r', 0x01, 0x00, 0x10, 0x06}, false}}) {
        // The received bytes must begin with the whole frame, and anything after it is allowed; a
        // short, shifted, changed or lower-case start fails, and an empty frame matches anything.
        EXPECT_EQ(EchoMatches(c.received, frame), c.matches) << c.received.size();
    }
    EXPECT_TRUE(EchoMatches(Bytes{0x06}, Bytes{}));
}

TEST(Frames, ProgramAckTakesAnyTwoCapitalsOrExactlyTheNamedPair) {
    const std::optional<ProgramAckPair> any;
    const std::optional<ProgramAckPair> named = ProgramAckPair{'K', 'A'};
    struct Case {
        std::uint8_t a, b, last;
        bool anyTakes, namedTakes;
    };
    // Without a named pair any two letters A to Z pass when 0x06 follows; '@' and '[' sit just
    // outside that range, and lower case or a byte above 0x7F fails. A named pair must come in its
    // own order.
    for (const Case c : {Case{'K', 'A', 0x06, true, true}, Case{'A', 'K', 0x06, true, false},
                         Case{'Q', 'X', 0x06, true, false}, Case{'A', 'Z', 0x06, true, false},
                         Case{'K', 'A', 0x15, false, false}, Case{'k', 'A', 0x06, false, false},
                         Case{'@', 'A', 0x06, false, false}, Case{'A', '[', 0x06, false, false},
                         Case{0xCB, 'A', 0x06, false, false}}) {
        const Bytes b{'P', 'R', 'O', 'G', 'R', 'A', 'M', c.a, c.b, c.last};
        EXPECT_EQ(IsProgramAck(b, 7, any), c.anyTakes) << c.a << c.b;
        EXPECT_EQ(IsProgramAck(b, 7, named), c.namedTakes) << c.a << c.b;
    }
}

}  // namespace
}  // namespace k26
