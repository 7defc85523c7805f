#pragma once
// The room a new file takes on a disk: its data blocks and the blocks that
// list them, counted as a file system that maps a file block by block does
// (twelve blocks named in the inode, then a block of block numbers, a block
// of such blocks, and one of those), which lists a file written in one go
// in more blocks than one of extents does.
#include <cstdint>

namespace k26 {

// The blocks of `block` bytes that a new file of `bytes` bytes takes.
std::uintmax_t NewFileBlocks(std::uintmax_t bytes, std::uintmax_t block);

}  // namespace k26
