#pragma once
// Rows for numbers: a value in a byte or in bits of a byte, swapped byte
// pairs, runs of bytes, 16-bit words, constant bytes and entry bitmaps.
//
// How a value travels is its rule: Sent gives the byte value for a record
// value (the writer then refuses anything outside 0 to 255, or outside the
// row's bits), Read the record value for a byte. A rule that needs another
// member of the record takes the record first (Sent(r, v), Read(r, b)).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "link/field_table.h"
#include "link/memory_map.h"

namespace k26 {

// ---- rules -----------------------------------------------------------------

// The value as it stands, both ways.
struct Copied {
    constexpr long long Sent(long long v) const { return v; }
    constexpr long long Read(long long b) const { return b; }
};

// A channel reference (an id, 0 = none) travels as id - 1, so that none is
// 0xFF, and 0xFF + 1 reads back as none.
struct ChannelRef {
    long long Sent(long long v) const;
    long long Read(long long b) const;
};

// Sent as it stands; a byte above Last reads as 0.
struct ReadsZeroAbove {
    long long Last;
    constexpr long long Sent(long long v) const { return v; }
    constexpr long long Read(long long b) const { return b > Last ? 0 : b; }
};

// Above Last, either way, is 0.
struct ZeroAbove {
    long long Last;
    constexpr long long Sent(long long v) const { return v > Last ? 0 : v; }
    constexpr long long Read(long long b) const { return b > Last ? 0 : b; }
};

// Sent as it stands; a byte above Last reads as Last.
struct ReadsAtMost {
    long long Last;
    constexpr long long Sent(long long v) const { return v; }
    constexpr long long Read(long long b) const { return std::min(b, Last); }
};

// Sent as it stands; a byte 0xFF (never written) reads as 0.
struct FfReadsZero {
    constexpr long long Sent(long long v) const { return v; }
    constexpr long long Read(long long b) const { return b == 0xFF ? 0 : b; }
};

// A digit count of a code window: above Most fails the write, and a byte
// above Most reads as 0, so no code reaches past its window.
struct Count {
    long long Most;
    long long Sent(long long v) const;
    constexpr long long Read(long long b) const { return b > Most ? 0 : b; }
};

// First to Last travel as they stand; any other value is sent as
// SentOtherwise, any other byte reads as ReadOtherwise. A byte equal to
// SentOtherwise reads as itself, so what the write sent for "other" comes
// back unchanged.
struct DefaultOutside {
    long long First;
    long long Last;
    long long SentOtherwise;
    long long ReadOtherwise;
    constexpr bool Inside(long long v) const { return v >= First && v <= Last; }
    constexpr long long Sent(long long v) const { return Inside(v) ? v : SentOtherwise; }
    constexpr long long Read(long long b) const { return (Inside(b) || b == SentOtherwise) ? b : ReadOtherwise; }
};

// The rule `R`, and the reader also sets the image byte to the value it read
// (a byte out of range becomes the value the field got).
template <typename R>
struct InPlace {
    R Rule;
    constexpr long long Sent(long long v) const { return Rule.Sent(v); }
    constexpr long long Read(long long b) const { return Rule.Read(b); }
};

namespace fielddetail {
template <typename Rule, typename Record>
long long SentValue(const Rule& rule, const Record& r, long long v) {
    if constexpr (requires { rule.Sent(r, v); }) return rule.Sent(r, v);
    else return rule.Sent(v);
}
template <typename Rule, typename Record>
long long ReadValue(const Rule& rule, const Record& r, long long b) {
    if constexpr (requires { rule.Read(r, b); }) return rule.Read(r, b);
    else return rule.Read(b);
}
template <typename T>
void Store(T& field, long long v) {
    field = static_cast<T>(v);
}
template <typename Rule>
inline constexpr bool kFixesImage = false;
template <typename R>
inline constexpr bool kFixesImage<InPlace<R>> = true;
}  // namespace fielddetail

// ---- a value in a byte -----------------------------------------------------

template <typename Member, typename Rule>
struct ByteRow {
    std::uint32_t Offset;
    Member Field;
    Rule As;

    void Put(AreaWriter& out, Block at, auto& r) const {
        out.Put(at.Address + Offset, fielddetail::SentValue(As, r, Reach(r, Field)));
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        const std::uint32_t a = at.Address + Offset;
        auto& field = Reach(r, Field);
        fielddetail::Store(field, fielddetail::ReadValue(As, r, image[a]));
        if constexpr (fielddetail::kFixesImage<Rule>) image[a] = static_cast<std::uint8_t>(field);
    }
};
template <typename Member, typename Rule = Copied>
constexpr ByteRow<Member, Rule> Byte(std::uint32_t offset, Member m, Rule rule = {}) {
    return {offset, m, rule};
}

// A byte the writer always sets to 0x00 and the reader skips.
struct ZeroRow {
    std::uint32_t Offset;
    void Put(AreaWriter& out, Block at, const auto&) const { out.Put(at.Address + Offset, 0x00); }
    void Get(RadioImage&, Block, const auto&) const {}
};
constexpr ZeroRow Zero(std::uint32_t offset) { return {offset}; }

// ---- bit fields --------------------------------------------------------------

// Bits Shift .. Shift + Width - 1 of a byte.
template <typename Member, typename Rule>
struct BitPart {
    int Shift;
    int Width;
    Member Field;
    Rule As;
};
template <typename Member, typename Rule = Copied>
constexpr BitPart<Member, Rule> Part(int shift, int width, Member m, Rule rule = {}) {
    return {shift, width, m, rule};
}
// A 0/1 field in bit `shift`.
template <typename Member>
constexpr BitPart<Member, Copied> Bit(int shift, Member m) {
    return {shift, 1, m, {}};
}

// A byte made of bit fields; the bits no part names are written 0. A value
// that does not fit its bits fails instead of spilling into its neighbours.
template <typename... Parts>
struct BitsRow {
    std::uint32_t Offset;
    std::tuple<Parts...> Parts_;

    void Put(AreaWriter& out, Block at, auto& r) const {
        const std::uint8_t byte = std::apply(
            [&](const auto&... p) {
                return PackBits({BitField{fielddetail::SentValue(p.As, r, Reach(r, p.Field)), p.Shift, p.Width}...});
            },
            Parts_);
        out.Put(at.Address + Offset, byte);
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        const std::uint8_t byte = image[at.Address + Offset];
        std::apply(
            [&](const auto&... p) {
                (fielddetail::Store(Reach(r, p.Field),
                                    fielddetail::ReadValue(p.As, r, BitsOf(byte, p.Shift, p.Width))),
                 ...);
            },
            Parts_);
    }
};
template <typename... Parts>
constexpr BitsRow<Parts...> Bits(std::uint32_t offset, Parts... parts) {
    return {offset, {parts...}};
}

// ---- runs of bytes and words -----------------------------------------------

// A byte array as it stands, or with the two bytes of each pair swapped
// (the image holds the record's second byte first).
template <typename Member, bool SwapPairs>
struct ByteArrayRow {
    std::uint32_t Offset;
    Member Field;

    // The record byte that image byte j holds.
    static constexpr std::size_t RecordIndex(std::size_t j) { return SwapPairs ? j ^ 1u : j; }
    void Put(AreaWriter& out, Block at, auto& r) const {
        const auto& bytes = Reach(r, Field);
        static_assert(!SwapPairs || std::tuple_size_v<std::remove_cvref_t<decltype(bytes)>> % 2 == 0);
        for (std::size_t j = 0; j < bytes.size(); ++j) out.Put(at.Address + Offset + j, bytes[RecordIndex(j)]);
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        auto& bytes = Reach(r, Field);
        static_assert(!SwapPairs || std::tuple_size_v<std::remove_cvref_t<decltype(bytes)>> % 2 == 0);
        for (std::size_t j = 0; j < bytes.size(); ++j) bytes[RecordIndex(j)] = image[at.Address + Offset + j];
    }
};
template <typename Member>
constexpr ByteArrayRow<Member, false> CopiedBytes(std::uint32_t offset, Member m) {
    return {offset, m};
}
template <typename Member>
constexpr ByteArrayRow<Member, true> Swapped(std::uint32_t offset, Member m) {
    return {offset, m};
}

// An array of 16-bit values, each low byte first. A negative value fails
// the write; a word of 0x8000 or more, which a signed 16-bit field cannot
// hold, leaves its field as it was.
void PutWord(AreaWriter& out, std::uint32_t address, long long value);
bool ReadWord(const RadioImage& image, std::uint32_t address, std::int16_t& value);

template <typename Member>
struct WordsRow {
    std::uint32_t Offset;
    Member Field;

    void Put(AreaWriter& out, Block at, auto& r) const {
        const auto& words = Reach(r, Field);
        for (std::size_t i = 0; i < words.size(); ++i) PutWord(out, at.Address + Offset + 2 * i, words[i]);
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        auto& words = Reach(r, Field);
        for (std::size_t i = 0; i < words.size(); ++i) ReadWord(image, at.Address + Offset + 2 * i, words[i]);
    }
};
template <typename Member>
constexpr WordsRow<Member> Words(std::uint32_t offset, Member m) {
    return {offset, m};
}

// ---- entry bitmaps -------------------------------------------------------

// A list entry's empty flag as bit `Index` of the bitmap at `Bitmap`: a
// clear bit marks an entry that holds a code, a set bit (the preset) an
// empty one. The flag must be 0 or 1, so that it can mark no bit but its
// own.
void PutEmptyFlag(AreaWriter& out, std::uint16_t bitmap, std::size_t entry, long long flag);

template <typename Member>
struct EmptyFlagRow {
    std::uint16_t Bitmap;
    Member Field;

    void Put(AreaWriter& out, Block at, auto& r) const { PutEmptyFlag(out, Bitmap, at.Index, Reach(r, Field)); }
    void Get(RadioImage& image, Block at, auto& r) const {
        fielddetail::Store(Reach(r, Field), BitmapBitSet(image, Bitmap, static_cast<int>(at.Index)) ? 1 : 0);
    }
};
template <typename Member>
constexpr EmptyFlagRow<Member> EmptyFlagBit(std::uint16_t bitmap, Member m) {
    return {bitmap, m};
}

// Sets a whole bitmap to 0xFF (every entry empty) before the entries after
// it clear their bits, so the result never depends on what it held before.
struct EmptyBitmapRow {
    AreaId Bitmap;
    void Put(AreaWriter& out, Block, const auto&) const { out.ResetBitmap(Bitmap); }
    void Get(RadioImage&, Block, const auto&) const {}
};
constexpr EmptyBitmapRow EmptyBitmap(AreaId bitmap) { return {bitmap}; }

}  // namespace k26
