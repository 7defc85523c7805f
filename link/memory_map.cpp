/*
 * Finds the area of an address through a table holding one AreaId byte per image address, filled
 * once from every block of kMemoryMap.
 */
#include "link/memory_map.h"

namespace k26 {

namespace {

// Area index of every address, built once from the table.
const std::array<std::uint8_t, kImageSize>& OwnerIndex() {
    // Built on first use. An address that no row covers keeps 0, the Reserved row, and where rows
    // overlap, the later row wins.
    static const auto index = [] {
        std::array<std::uint8_t, kImageSize> idx{};
        for (const MemoryArea& area : kMemoryMap) {
            for (std::size_t b = 0; b < area.Count; ++b) {
                for (std::size_t i = 0; i < area.Length; ++i) {
                    const std::size_t address = area.BlockStart(b) + i;
                    if (address < kImageSize) idx[address] = static_cast<std::uint8_t>(area.Id);
                }
            }
        }
        return idx;
    }();
    return index;
}

}  // namespace

const MemoryArea& AreaAt(std::uint16_t address) {
    // Wraps by image size, so any 16-bit address finds a row.
    return kMemoryMap[OwnerIndex()[address % kImageSize]];
}

std::span<const MemoryArea> MemoryMap() { return kMemoryMap; }

}  // namespace k26
