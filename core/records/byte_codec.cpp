/*
 * Writes and reads integers and doubles little-endian, one byte at a time. I16 and F64 reads go
 * through U8, so a short buffer fails them the way it fails U8.
 */
#include "core/records/byte_codec.h"

#include <bit>

namespace k26 {

void ByteWriter::I16(std::int16_t v) {
    // Casting through uint16 keeps the two's-complement bits, so -2 is written as FE FF.
    const auto u = static_cast<std::uint16_t>(v);
    bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(u >> 8));
}

void ByteWriter::F64(double v) {
    auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
        u >>= 8;
    }
}

std::uint8_t ByteReader::U8() {
    if (pos_ >= data_.size()) {
        ok_ = false;
        return 0;
    }
    return data_[pos_++];
}

std::int16_t ByteReader::I16() {
    const std::uint16_t lo = U8();
    const std::uint16_t hi = U8();
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

double ByteReader::F64() {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(U8()) << (8 * i);
    return std::bit_cast<double>(u);
}

}  // namespace k26
