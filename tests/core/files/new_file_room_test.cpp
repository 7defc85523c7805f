// The blocks a new file takes: its data blocks, and the blocks of block
// numbers a file system that maps it block by block adds at each step (a
// single, a double and a triple map), counted at 1 KiB and 4 KiB blocks.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/files/new_file_room.h"

namespace k26 {
namespace {

TEST(NewFileRoom, DataBlocksAndTheMapsThatListThem) {
    constexpr std::uintmax_t kKiB = 1024;
    // 1 KiB blocks: 256 numbers a map; 12 blocks in the inode, 256 under
    // the single map, 65536 under the double one.
    constexpr std::uintmax_t kDouble = 12 + 256;
    constexpr std::uintmax_t kTriple = 12 + 256 + 256 * 256;
    struct Case {
        std::uintmax_t bytes, block, blocks;
    };
    const Case cases[] = {
        {0, kKiB, 0},
        {1, kKiB, 1},
        {kKiB, kKiB, 1},
        {12 * kKiB, kKiB, 12},
        // The thirteenth block takes the single map.
        {12 * kKiB + 1, kKiB, 13 + 1},
        {100 * kKiB, kKiB, 100 + 1},
        {kDouble * kKiB, kKiB, kDouble + 1},
        // One more: the double map and its first map.
        {kDouble * kKiB + 1, kKiB, kDouble + 1 + 1 + 2},
        {(kDouble + 256) * kKiB, kKiB, kDouble + 256 + 1 + 1 + 1},
        {(kDouble + 257) * kKiB, kKiB, kDouble + 257 + 1 + 1 + 2},
        {kTriple * kKiB, kKiB, kTriple + 1 + 1 + 256},
        // One more: the triple map, a double map under it, a map under
        // that.
        {kTriple * kKiB + 1, kKiB, kTriple + 1 + 1 + 1 + 256 + 1 + 1 + 1},
        // 4 KiB blocks: 1024 numbers a map.
        {12 * 4 * kKiB, 4 * kKiB, 12},
        {100 * kKiB, 4 * kKiB, 25 + 1},
        {(12 + 1024) * 4 * kKiB, 4 * kKiB, 12 + 1024 + 1},
        {(12 + 1024) * 4 * kKiB + 1, 4 * kKiB, 12 + 1025 + 1 + 1 + 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NewFileBlocks(c.bytes, c.block), c.blocks) << c.bytes << " bytes in blocks of " << c.block;
    }
}

}  // namespace
}  // namespace k26
