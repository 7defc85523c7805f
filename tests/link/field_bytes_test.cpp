/*
 * Checks the single-byte field rules at their edges, then bit parts that share one byte, rules
 * that use other members of the record, and runs of pairs, bytes and words. Each case writes a Rec
 * into the rig and looks at the bytes, or pokes bytes and reads a Rec back. A failed write shows
 * as an empty optional.
 */
#include "link/field_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "field_test_rig.h"

namespace k26 {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::FieldRig;

struct Rec {
    std::int16_t V{};
    std::int16_t W{};
    std::uint8_t U{};
};

// An empty optional marks a failed write, so a case's expected result compares with EXPECT_EQ like
// any byte.
constexpr std::optional<int> kFails;

// The byte a rule sends for `value`, nothing when the write fails.
template <typename Rule>
std::optional<int> Sent(Rule rule, std::int16_t value) {
    FieldRig rig;
    Rec r{value};
    if (!rig.Write(r, Fields(Byte(0, &Rec::V, rule)))) return kFails;
    return rig.At(0, 1)[0];
}

// The value a rule reads from `byte`.
template <typename Rule>
std::optional<int> Read(Rule rule, std::uint8_t byte) {
    FieldRig rig;
    rig.Poke(0, {byte});
    // V starts at -7, which no byte in these cases reads as, so a rule that left V unset would
    // show.
    return rig.Read<Rec>(Fields(Byte(0, &Rec::V, rule)), Rec{-7}).V;
}

TEST(FieldRules, EachRuleSendsAndReadsItsEdges) {
    struct Case {
        const char* what;
        std::optional<int> got;
        std::optional<int> want;
    };
    // DefaultOutside{10, 15, 14, 14} sends and reads 9, which is outside 10..15, as 14. With {10,
    // 15, 0xFF, 10}, the 0xFF sent for 255 or -1 reads back as itself while 0x09 reads as 10, so a
    // write and a read may use different defaults.
    const Case cases[] = {
        {"copied 255", Sent(Copied{}, 255), 255},
        {"copied 256 fails", Sent(Copied{}, 256), kFails},
        {"copied -1 fails", Sent(Copied{}, -1), kFails},
        {"copied byte", Read(Copied{}, 0xFE), 0xFE},
        {"channel none is sent as 0xFF", Sent(ChannelRef{}, 0), 0xFF},
        {"channel 5 is sent as 4", Sent(ChannelRef{}, 5), 4},
        {"channel 0xFF reads as none", Read(ChannelRef{}, 0xFF), 0},
        {"channel 4 reads as 5", Read(ChannelRef{}, 4), 5},
        {"reads-zero-above sends 2 as it stands", Sent(ReadsZeroAbove{1}, 2), 2},
        {"reads-zero-above reads 2 as 0", Read(ReadsZeroAbove{1}, 2), 0},
        {"reads-zero-above reads 1", Read(ReadsZeroAbove{1}, 1), 1},
        {"zero-above sends 3 as 0", Sent(ZeroAbove{2}, 3), 0},
        {"zero-above sends 2", Sent(ZeroAbove{2}, 2), 2},
        {"zero-above still refuses -1", Sent(ZeroAbove{2}, -1), kFails},
        {"zero-above reads 3 as 0", Read(ZeroAbove{2}, 3), 0},
        {"at-most reads 3 as 2", Read(ReadsAtMost{2}, 3), 2},
        {"at-most sends 3", Sent(ReadsAtMost{2}, 3), 3},
        {"ff-reads-zero reads 0xFF as 0", Read(FfReadsZero{}, 0xFF), 0},
        {"ff-reads-zero reads 0xFE", Read(FfReadsZero{}, 0xFE), 0xFE},
        {"count 12 of 12", Sent(Count{12}, 12), 12},
        {"count 13 of 12 fails", Sent(Count{12}, 13), kFails},
        {"count byte 13 reads as 0", Read(Count{12}, 13), 0},
        {"count byte 0xFF reads as 0", Read(Count{12}, 0xFF), 0},
        {"default-outside sends 9 as its default", Sent(DefaultOutside{10, 15, 14, 14}, 9), 14},
        {"default-outside sends 15", Sent(DefaultOutside{10, 15, 14, 14}, 15), 15},
        {"default-outside reads 9 as its default", Read(DefaultOutside{10, 15, 14, 14}, 9), 14},
        {"off (255) is sent as 0xFF", Sent(DefaultOutside{10, 15, 0xFF, 10}, 255), 0xFF},
        {"-1 is sent as 0xFF", Sent(DefaultOutside{10, 15, 0xFF, 10}, -1), 0xFF},
        {"0xFF, what the write sends, reads as itself", Read(DefaultOutside{10, 15, 0xFF, 10}, 0xFF), 0xFF},
        {"any other byte reads as the read default", Read(DefaultOutside{10, 15, 0xFF, 10}, 0x09), 10},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(FieldRules, OnlyAnInPlaceRuleSetsTheImageByteToWhatItRead) {
    for (std::uint8_t byte : {std::uint8_t{3}, std::uint8_t{2}}) {
        FieldRig plain;
        FieldRig fixing;
        plain.Poke(0, {byte});
        fixing.Poke(0, {byte});
        // ZeroAbove{2} reads 3 as 0 and 2 as 2 in both rigs; only the InPlace rig then holds 0
        // where the 3 was.
        EXPECT_EQ(plain.Read<Rec>(Fields(Byte(0, &Rec::V, ZeroAbove{2}))).V, byte == 3 ? 0 : 2);
        EXPECT_EQ(fixing.Read<Rec>(Fields(Byte(0, &Rec::V, InPlace<ZeroAbove>{{2}}))).V, byte == 3 ? 0 : 2);
        EXPECT_EQ(plain.At(0, 1), Bytes{byte});
        EXPECT_EQ(fixing.At(0, 1), Bytes{static_cast<std::uint8_t>(byte == 3 ? 0 : 2)});
    }
}

TEST(FieldBits, PartsShareAByteAndMustFitTheirBits) {
    // As the cases show, Part(2, 2, ...) covers bits 2 and 3 and Part(4, 4, ...) covers bits 4 to
    // 7: W=3 gives 0x0C and U=0xF gives 0xF0.
    constexpr auto table = Fields(Bits(0, Bit(0, &Rec::V), Part(2, 2, &Rec::W), Part(4, 4, &Rec::U)));
    struct Case {
        std::int16_t v, w;
        std::uint8_t u;
        std::optional<int> byte;
    };
    const Case cases[] = {
        {1, 3, 0xF, 0xFD},  // bit 1 is no part's and stays 0
        {0, 0, 0, 0x00},
        {2, 0, 0, kFails},  // would spill into bit 1
        {0, 4, 0, kFails},
        {0, -1, 0, kFails},
        {0, 0, 16, kFails},
    };
    for (const Case& c : cases) {
        FieldRig rig;
        // 0xAA has bit 1 set, yet the written byte 0xFD has it clear, so a write builds the whole
        // byte rather than merging into what was there.
        rig.Poke(0, {0xAA});
        Rec r{c.v, c.w, c.u};
        const bool ok = rig.Write(r, table);
        EXPECT_EQ(ok ? std::optional<int>(rig.At(0, 1)[0]) : kFails, c.byte) << c.v << " " << c.w << " " << int(c.u);
        if (!ok) {
            EXPECT_EQ(rig.At(0, 1), Bytes{0xAA}) << "a failing byte is not written";
        }
    }
    FieldRig rig;
    // Bit 0 is 0, so V is 0; bits 2-3 are 01, so W is 1; bits 4-7 are 1011, so U is 0xB.
    rig.Poke(0, {0xB6});  // 1011 0110
    const Rec back = rig.Read<Rec>(table);
    EXPECT_EQ(back.V, 0);
    EXPECT_EQ(back.W, 1);
    EXPECT_EQ(back.U, 0xB);
}

// A rule that takes its value from another member when sending, and reads
// with the help of a member an earlier row read.
struct SentFromW {
    // Sends W / 256 in V's place and ignores V's own value.
    long long Sent(const Rec& r, long long) const { return r.W / 256; }
    long long Read(long long b) const { return b; }
};
struct ReadWithV {
    long long Sent(long long v) const { return v % 256; }
    // Builds W from V, so V's row must be read before this one.
    long long Read(const Rec& r, long long b) const { return r.V * 256 + b; }
};

TEST(FieldBits, ARuleMayUseOtherMembersOfTheRecord) {
    constexpr auto table = Fields(Bits(0, Part(5, 1, &Rec::V, SentFromW{})), Byte(1, &Rec::W, ReadWithV{}));
    FieldRig rig;
    Rec r{0, 492, 0};  // DCS 754
    ASSERT_TRUE(rig.Write(r, table));
    // 492 / 256 = 1 goes to bit 5 as 0x20, and 492 % 256 = 236 = 0xEC goes to byte 1. A read gives
    // V=1, then W=1*256+236=492.
    EXPECT_EQ(rig.At(0, 2), (Bytes{0x20, 0xEC}));
    const Rec back = rig.Read<Rec>(table);
    EXPECT_EQ(back.V, 1);
    EXPECT_EQ(back.W, 492);
    r.W = 512;  // bit 8 would need two bits
    EXPECT_FALSE(rig.Write(r, table));
}

struct Arrays {
    std::array<std::uint8_t, 4> Pairs{};
    std::array<std::uint8_t, 3> Run{};
    std::array<std::int16_t, 3> Words{};
    bool operator==(const Arrays&) const = default;
};

TEST(FieldRuns, SwappedPairsCopiedBytesAndWords) {
    // Pairs sit at 0..3, Run at 4..6 and Words as three two-byte words at 7..12. Byte 13 is forced
    // to zero over the 0x55 poked there.
    constexpr auto table =
        Fields(Swapped(0, &Arrays::Pairs), CopiedBytes(4, &Arrays::Run), Words(7, &Arrays::Words), Zero(13));
    FieldRig rig;
    rig.Poke(13, {0x55});
    Arrays a;
    a.Pairs = {0x12, 0x34, 0x56, 0x78};
    a.Run = {1, 2, 255};
    a.Words = {14000, 0, 32767};
    ASSERT_TRUE(rig.Write(a, table));
    // Each pair goes swapped, and each word goes low byte first: 14000 = 0x36B0 gives 0xB0 0x36.
    EXPECT_EQ(rig.At(0, 14),
              (Bytes{0x34, 0x12, 0x78, 0x56, 1, 2, 255, 0xB0, 0x36, 0x00, 0x00, 0xFF, 0x7F, 0x00}));
    EXPECT_TRUE(rig.Read<Arrays>(table) == a);

    // A word of 0x8000 or more leaves its field as it was.
    rig.Poke(9, {0x01, 0x80});
    Arrays start;
    start.Words = {-1, -2, -3};
    // Bytes 9-10 now hold 0x8001 for Words[1], so it keeps the -2 from start.
    const Arrays back = rig.Read<Arrays>(table, start);
    EXPECT_EQ(back.Words, (std::array<std::int16_t, 3>{14000, -2, 32767}));

    a.Words[1] = -1;
    EXPECT_FALSE(rig.Write(a, table));
}

}  // namespace
}  // namespace k26
