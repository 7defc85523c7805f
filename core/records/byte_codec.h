#pragma once
// Little-endian byte writer and reader for the packed records: every field
// is written and read one by one, so the packed form never depends on how
// the compiler lays out a struct.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace k26 {

class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void I16(std::int16_t v);
    // The double's exact 64 bits, low byte first.
    void F64(double v);
    void Raw(std::span<const std::uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    template <std::size_t N>
    void Raw(const std::array<char, N>& text) {
        for (char c : text) bytes_.push_back(static_cast<std::uint8_t>(c));
    }
    template <std::size_t N>
    void Raw(const std::array<std::uint8_t, N>& b) { Raw(std::span<const std::uint8_t>(b)); }

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads from a buffer it does not own. A read past the end yields zeros and
// marks the reader failed; it never touches a byte outside the buffer.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t U8();
    std::int16_t I16();
    double F64();
    template <std::size_t N>
    void Raw(std::array<char, N>& text) {
        for (char& c : text) c = static_cast<char>(U8());
    }
    template <std::size_t N>
    void Raw(std::array<std::uint8_t, N>& b) {
        for (std::uint8_t& v : b) v = U8();
    }

    // False once any read went past the end of the buffer.
    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace k26
