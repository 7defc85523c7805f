/*
 * Checks how rows combine into tables: paths into members, nested records, an entry list with its
 * empty-flag bitmap, a table that fails partway, and the whole record as its own member. Each
 * table is written through the rig and read back.
 */
#include "link/field_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "field_test_rig.h"
#include "link/field_bytes.h"

namespace k26 {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::FieldRig;
using test::kRigAt;
using test::kRigBytes;

struct Entry {
    std::int16_t Empty{1};
    std::uint8_t Value{};
    bool operator==(const Entry&) const = default;
};
struct Inner {
    std::uint8_t X{};
    std::uint8_t Z{};
    bool operator==(const Inner&) const = default;
};
struct Outer {
    std::uint8_t Y{};
    Inner In{};
    std::array<Entry, 10> Entries{};
    bool operator==(const Outer&) const = default;
};

// Entry k at +4 + 2k: its value at +1, its empty flag in bit k of the
// channel-present bitmap (0x0100), which the table first resets.
constexpr auto kEntry = Fields(EmptyFlagBit(mem::kChannelPresentBitmap, &Entry::Empty), Byte(1, &Entry::Value));
// Y goes to byte 0, In.X by path to byte 1 and In.Z through the nested table to 2 + 0. The bitmap
// is reset before the list, in which entry k has its value at 4 + 2k + 1.
constexpr auto kOuter = Join(Fields(Byte(0, &Outer::Y), Byte(1, Via(&Outer::In)(&Inner::X))),
                             Fields(Nested(2, &Outer::In, Fields(Byte(0, &Inner::Z)))),
                             Fields(EmptyBitmap(AreaId::ChannelPresentBitmap), List(4, 2, &Outer::Entries, kEntry)));

TEST(FieldTable, PathsNestedRecordsAndListsShareOneTableBothWays) {
    FieldRig rig;
    rig.image.Bytes[0x0100] = 0x00;  // reset by the table before the entries
    Outer o;
    o.Y = 0x11;
    o.In = {0x22, 0x33};
    for (std::size_t k = 0; k < o.Entries.size(); ++k)
        o.Entries[k] = {std::int16_t(k == 1 || k == 9 ? 0 : 1), std::uint8_t(k + 1)};
    ASSERT_TRUE(rig.Write(o, kOuter));

    EXPECT_EQ(rig.At(0, 4), (Bytes{0x11, 0x22, 0x33, 0x00}));
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(rig.At(4 + 2 * k + 1, 1), Bytes{std::uint8_t(k + 1)}) << k;
    // Entries 1 and 9 clear bit 1 of 0x0100 and of 0x0101. 0x0102 holds none of the ten entries
    // yet is all ones, so the reset reaches past the list.
    EXPECT_EQ(rig.image.Bytes[0x0100], 0xFD);  // entry 1 holds a code
    EXPECT_EQ(rig.image.Bytes[0x0101], 0xFD);  // entry 9
    EXPECT_EQ(rig.image.Bytes[0x0102], 0xFF);

    EXPECT_TRUE(rig.Read<Outer>(kOuter) == o);
}

TEST(FieldTable, AnEmptyFlagMarksNoBitButItsOwn) {
    for (std::int16_t flag : {std::int16_t{2}, std::int16_t{-1}}) {
        FieldRig rig;
        Outer o;
        o.Entries[3].Empty = flag;
        // A flag of 2 or -1 fails the write and leaves the first bitmap byte all ones.
        EXPECT_FALSE(rig.Write(o, kOuter)) << flag;
        EXPECT_EQ(rig.image.Bytes[0x0100], 0xFF) << flag;
    }
}

TEST(FieldTable, ARowOutsideTheWritersAreasFailsAndTheRowsBeforeItStay) {
    struct Two {
        std::uint8_t A{};
        std::uint8_t B{};
    };
    FieldRig rig;
    Two t{5, 6};
    // +31, past the owned bytes, is the unused last byte of the slot: no
    // converter's.
    EXPECT_FALSE(rig.Write(t, Fields(Byte(0, &Two::A), Byte(kRigBytes, &Two::B), Byte(1, &Two::B))));
    // Rows run in order and stop at the first failure: A's 5 stays written, and the Byte(1) row
    // after the bad one never sets B.
    EXPECT_EQ(rig.At(0, 2), (Bytes{5, 0}));
    EXPECT_EQ(rig.image.Bytes[kRigAt + kRigBytes], 0);
}

TEST(FieldTable, TheWholeRecordIsItsOwnMember) {
    std::array<std::uint8_t, 3> keys{7, 8, 9};
    FieldRig rig;
    ASSERT_TRUE(rig.Write(keys, Fields(CopiedBytes(0, kWholeRecord))));
    EXPECT_EQ(rig.At(0, 3), (Bytes{7, 8, 9}));
    using Keys = std::array<std::uint8_t, 3>;
    EXPECT_EQ(rig.Read<Keys>(Fields(CopiedBytes(0, kWholeRecord))), keys);
}

}  // namespace
}  // namespace k26
