#pragma once
// Building blocks of the radio data records: fixed-width texts, arrays that
// are numbered from 1, and the two-byte values of the 2-tone records.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace k26 {

// A fixed-width text field of exactly N bytes. The bytes travel unchanged
// between files and the radio (a text in the system code page, a shorter text
// ended by a NUL and padded with blanks); they are decoded only to show them.
template <std::size_t N>
using FixedText = std::array<char, N>;

// An array whose elements are numbered 1 to N, as the code lists of the
// signalling records are: a channel's code number k refers to element k + 1.
// Element k lives in Items[k - 1]; Items keeps the packed order.
template <typename T, std::size_t N>
struct OneBasedArray {
    std::array<T, N> Items{};

    static constexpr int First = 1;
    static constexpr int Last = static_cast<int>(N);
    static constexpr std::size_t size() { return N; }

    T& operator[](int k) {
        assert(k >= First && k <= Last);
        return Items[static_cast<std::size_t>(k - 1)];
    }
    const T& operator[](int k) const {
        assert(k >= First && k <= Last);
        return Items[static_cast<std::size_t>(k - 1)];
    }
    // Items.at(k - 1): throws std::out_of_range outside 1 to N.
    T& at(int k) { return Items.at(static_cast<std::size_t>(k - 1)); }
    const T& at(int k) const { return Items.at(static_cast<std::size_t>(k - 1)); }

    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    bool operator==(const OneBasedArray&) const = default;
};

// Two bytes of a 2-tone record in the order the record keeps them. Which of
// the two is the high byte differs from field to field, so the record holds
// the bytes and the helpers below give the value.
using BytePair = std::array<std::uint8_t, 2>;

constexpr std::uint16_t HighFirstValue(const BytePair& b) {
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}
constexpr BytePair HighFirstBytes(std::uint16_t v) {
    return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v & 0xFF)};
}
constexpr std::uint16_t LowFirstValue(const BytePair& b) {
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}
constexpr BytePair LowFirstBytes(std::uint16_t v) {
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8)};
}

}  // namespace k26
