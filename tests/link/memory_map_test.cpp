/*
 * Checks the image memory map in three ways: every address up to kImageSize belongs to exactly one
 * area, area names are unique with Use and Owner agreeing, and AreaAt returns the expected area
 * for chosen addresses. Coverage is counted per address over the blocks of each area. A count of
 * zero shows a gap, and two or more shows an overlap.
 */
#include "link/memory_map.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace k26 {
namespace {

// Every address of the image belongs to exactly one area.
TEST(MemoryMap, CoversEveryAddressExactlyOnce) {
    // hits has one counter per image address, incremented once for each area block byte that
    // covers it.
    std::vector<int> hits(kImageSize, 0);
    for (const MemoryArea& area : MemoryMap()) {
        ASSERT_GE(area.Count, 1) << area.Name;
        ASSERT_GE(area.Length, 1) << area.Name;
        ASSERT_LE(area.End(), kImageSize) << area.Name;
        if (area.Count > 1) {
            // For an area with several blocks, a stride shorter than the block length would make
            // its own blocks overlap.
            ASSERT_GE(area.Stride, area.Length) << area.Name;
        }
        for (std::size_t b = 0; b < area.Count; ++b)
            for (std::size_t i = 0; i < area.Length; ++i) ++hits[area.BlockStart(b) + i];
    }
    // Exactly 1 is required: 0 means no area covers the address, and 2 or more means areas
    // overlap.
    for (std::size_t a = 0; a < kImageSize; ++a) EXPECT_EQ(hits[a], 1) << "address " << a;
}

TEST(MemoryMap, NamesAreUniqueAndOwnershipMatchesUse) {
    std::set<std::string> names;
    for (const MemoryArea& area : MemoryMap()) {
        // insert's second member is false when the name is already in the set, which marks a
        // duplicate.
        EXPECT_TRUE(names.insert(std::string(area.Name)).second) << area.Name;
        if (area.Use == AreaUse::Data) {
            EXPECT_NE(area.Owner, AreaOwner::None) << area.Name;
        }
        if (area.Use == AreaUse::Unused || area.Use == AreaUse::NeverTouched) {
            EXPECT_EQ(area.Owner, AreaOwner::None) << area.Name;
        }
        // Nothing below the first sent block is data a writer may fill.
        if (area.Start < mem::kWriteFirst) {
            // Areas starting below mem::kWriteFirst must not be Data areas.
            EXPECT_NE(area.Use, AreaUse::Data) << area.Name;
        }
    }
}

TEST(MemoryMap, LooksUpTheAreaOfAnAddress) {
    struct Case { std::uint16_t address; AreaId id; };
    const Case cases[] = {
        {0x0000, AreaId::Reserved},        {0x000F, AreaId::Reserved},
        {0x004C, AreaId::ProgrammingPassword}, {0x0119, AreaId::ChannelPresentBitmap},
        {0x011A, AreaId::ChannelPresentGap}, {0x0200, AreaId::BandLimits},
        {0x0224, AreaId::OptionGap1},       {0x0229, AreaId::OptionBytes2},
        {0x0260, AreaId::SlotPB},           {0x0280, AreaId::SlotPA},
        {0x02C0, AreaId::SlotVFO},          {0x0360, AreaId::FiveTonePttIdBotGap},
        {0x036F, AreaId::FiveTonePttIdBot}, {0x040C, AreaId::DtmfCodeLength},
        {0x04FF, AreaId::DtmfCodeGap},      {0x09E7, AreaId::ChannelPttIdCodes},
        {0x09E8, AreaId::Gap09E8},          {0x0D00, AreaId::FiveToneEntryGap1},
        {0x197F, AreaId::FiveToneEntryGap2}, {0x1BFF, AreaId::CommBookCallIds},
        {0x1C07, AreaId::CommBookNameTail}, {0x2000, AreaId::MemorySlots},
        {0x38FF, AreaId::MemorySlotTail},   {0x3900, AreaId::Gap3900},
        {0x3FFF, AreaId::Gap3900},
    };
    // Several cases sit on the edges of areas, such as 0x0000 and 0x000F, or 0x3900 and 0x3FFF, so
    // an off-by-one in AreaAt shows up.
    for (const Case& c : cases) EXPECT_EQ(AreaAt(c.address).Id, c.id) << "address " << c.address;
}

}  // namespace
}  // namespace k26
