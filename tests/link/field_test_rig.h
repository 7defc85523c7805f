#pragma once
// A small rig for the field-table tests: a zeroed image and a writer bound
// to the slot of memory channel 1, 31 owned bytes from 0x2000.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "link/field_table.h"
#include "link/memory_map.h"

namespace k26::test {

inline constexpr std::uint32_t kRigAt = 0x2000;
inline constexpr std::size_t kRigBytes = 31;

struct FieldRig {
    RadioImage image{};

    // Writes `r` through `table` at kRigAt; false when the write fails.
    template <typename Record, typename Table>
    bool Write(Record& r, const Table& table) {
        AreaWriter out(image, AreaOwner::Frequency);
        try {
            PutFields(out, {kRigAt}, r, table);
            return true;
        } catch (const ImageWriteError&) {
            return false;
        }
    }
    template <typename Record, typename Table>
    Record Read(const Table& table, Record r = {}) {
        GetFields(image, {kRigAt}, r, table);
        return r;
    }
    std::vector<std::uint8_t> At(std::size_t offset, std::size_t count) const {
        return {image.Bytes.begin() + static_cast<std::ptrdiff_t>(kRigAt + offset),
                image.Bytes.begin() + static_cast<std::ptrdiff_t>(kRigAt + offset + count)};
    }
    void Poke(std::size_t offset, const std::vector<std::uint8_t>& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) image.Bytes[kRigAt + offset + i] = bytes[i];
    }
};

}  // namespace k26::test
