#include "core/files/new_file_room.h"

#include <algorithm>

namespace k26 {
namespace {

std::uintmax_t Whole(std::uintmax_t count, std::uintmax_t per) { return (count + per - 1) / per; }

}  // namespace

std::uintmax_t NewFileBlocks(std::uintmax_t bytes, std::uintmax_t block) {
    if (block == 0) return 0;
    const std::uintmax_t data = Whole(bytes, block);
    // Block numbers of four bytes; the first twelve blocks are named in the
    // inode itself.
    const std::uintmax_t numbers = std::max<std::uintmax_t>(block / 4, 1);
    constexpr std::uintmax_t kInInode = 12;
    std::uintmax_t left = data > kInInode ? data - kInInode : 0;
    std::uintmax_t maps = 0;
    // The blocks one map of each depth reaches: one level deeper, a block
    // of block numbers more above the data.
    std::uintmax_t reach = numbers;
    for (int depth = 1; depth <= 3 && left > 0; ++depth) {
        const std::uintmax_t here = std::min(left, reach);
        std::uintmax_t below = 1;
        for (int level = 1; level <= depth; ++level) {
            below *= numbers;
            maps += Whole(here, below);
        }
        left -= here;
        reach *= numbers;
    }
    return data + maps;
}

}  // namespace k26
