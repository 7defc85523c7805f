/*
 * Holds the out-of-line parts of the byte rules and rows: channel offsets, digit-count limits,
 * little-endian words and empty-flag bits of entry bitmaps.
 */
#include "link/field_bytes.h"

#include <string>

#include "core/helpers/number_helpers.h"

namespace k26 {

// An id travels one lower than stored, and a byte reads back one higher.
long long ChannelRef::Sent(long long v) const { return ClampByte(static_cast<int>(v) - 1); }
long long ChannelRef::Read(long long b) const { return ClampByte(static_cast<int>(b) + 1); }

long long Count::Sent(long long v) const {
    if (v > Most)
        throw ImageWriteError("a code of " + std::to_string(v) + " digits does not fit its " + std::to_string(Most) +
                              "-digit window");
    return v;
}

void PutWord(AreaWriter& out, std::uint32_t address, long long value) {
    if (value < 0) throw ImageWriteError("word " + std::to_string(value) + " is negative");
    // Low byte first: 0x1234 puts 0x34 at address and 0x12 after it.
    out.Put(address, value & 0xFF);
    out.Put(address + 1, value >> 8);
}

bool ReadWord(const RadioImage& image, std::uint32_t address, std::int16_t& value) {
    const std::uint8_t low = image[address];
    const std::uint8_t high = image[address + 1];
    // A high byte of 0x80 or more would make the value negative, so the field is left untouched
    // and false returned.
    if (high >= 0x80) return false;
    value = static_cast<std::int16_t>(high * 256 + low);
    return true;
}

void PutEmptyFlag(AreaWriter& out, std::uint16_t bitmap, std::size_t entry, long long flag) {
    if (flag != 0 && flag != 1)
        throw ImageWriteError("entry " + std::to_string(entry) + " has empty flag " + std::to_string(flag));
    // A flag of 1 leaves the bit at its preset set; only 0 clears it.
    if (flag == 0) out.ClearBitmapBit(bitmap, static_cast<int>(entry));
}

}  // namespace k26
