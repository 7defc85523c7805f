#pragma once
// Field tables of the image areas. Each field of an area is declared once,
// as a row: where it lies, which record member it is and how it travels
// (field_bytes.h, field_texts.h). The area's writer and its reader walk the
// same table, so the two cannot disagree. Rows write through the
// AreaWriter, which refuses any byte outside the converter's areas.
//
// Rows run in table order both ways: a row may use a member that an earlier
// row has read (a code's digits use the count read before them), and a
// write that fails leaves what the rows before it wrote.
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "link/image_codec.h"
#include "link/radio_image.h"

namespace k26 {

// Where a record lies: the address its rows' offsets count from, and its
// number in its list (0 for a record of its own).
struct Block {
    std::uint32_t Address = 0;
    std::size_t Index = 0;
};

// ---- members --------------------------------------------------------------

namespace fielddetail {
template <typename R>
constexpr R& Follow(R& r) {
    return r;
}
template <typename R, typename Step, typename... More>
constexpr auto& Follow(R& r, Step step, More... more) {
    return Follow(r.*step, more...);
}
}  // namespace fielddetail

// A member of a nested record, reached through a path of member pointers.
template <typename... Steps>
struct MemberPath {
    std::tuple<Steps...> Path;

    template <typename Record>
    constexpr auto& Of(Record& r) const {
        return std::apply([&r](auto... steps) -> auto& { return fielddetail::Follow(r, steps...); }, Path);
    }
};

// The start of a path: Via(&SettingsRecord::Options)(&OptionRecord::BusyLock)
// names BusyLock of the options inside a settings record.
template <typename... Steps>
struct MemberPrefix {
    std::tuple<Steps...> Path;

    template <typename Last>
    constexpr MemberPath<Steps..., Last> operator()(Last last) const {
        return {std::tuple_cat(Path, std::tuple<Last>(last))};
    }
};
template <typename... Steps>
constexpr MemberPrefix<Steps...> Via(Steps... steps) {
    return {{steps...}};
}

// The record itself, for a row that converts a whole record.
inline constexpr MemberPath<> kWholeRecord{};

// The member `m` (a member pointer or a path) of `r`; const when `r` is.
template <typename Record, typename Member>
constexpr auto& Reach(Record& r, const Member& m) {
    if constexpr (std::is_member_object_pointer_v<Member>) return r.*m;
    else return m.Of(r);
}

// ---- tables ---------------------------------------------------------------

template <typename... Rows>
struct FieldTable {
    std::tuple<Rows...> Rows_;
};

template <typename... Rows>
constexpr FieldTable<Rows...> Fields(Rows... rows) {
    return {{rows...}};
}

// The rows of the tables one after another.
template <typename... Tables>
constexpr auto Join(const Tables&... tables) {
    return std::apply([](auto... rows) { return Fields(rows...); }, std::tuple_cat(tables.Rows_...));
}

// Writes every field of `r` (a record at `at`) in table order. A row may
// store a normalised value back into a non-const record (the DTMF own ID).
template <typename Record, typename... Rows>
void PutFields(AreaWriter& out, Block at, Record& r, const FieldTable<Rows...>& table) {
    std::apply([&](const auto&... row) { (row.Put(out, at, r), ...); }, table.Rows_);
}

// Reads every field of `r` in table order; accepts any image content. A row
// may set a byte of its own place to the value it read.
template <typename Record, typename... Rows>
void GetFields(RadioImage& image, Block at, Record& r, const FieldTable<Rows...>& table) {
    std::apply([&](const auto&... row) { (row.Get(image, at, r), ...); }, table.Rows_);
}

// ---- records inside records -----------------------------------------------

// A nested record at `Offset`, converted by its own table.
template <typename Member, typename Table>
struct NestedRow {
    std::uint32_t Offset;
    Member Field;
    Table Rows;

    void Put(AreaWriter& out, Block at, auto& r) const { PutFields(out, {at.Address + Offset}, Reach(r, Field), Rows); }
    void Get(RadioImage& image, Block at, auto& r) const {
        GetFields(image, {at.Address + Offset}, Reach(r, Field), Rows);
    }
};
template <typename Member, typename Table>
constexpr NestedRow<Member, Table> Nested(std::uint32_t offset, Member m, Table rows) {
    return {offset, m, rows};
}

// A list of records (an array member), entry k at Offset + k x Stride; each
// entry is block k of the list.
template <typename Member, typename Table>
struct ListRow {
    std::uint32_t Offset;
    std::uint32_t Stride;
    Member Field;
    Table Rows;

    void Put(AreaWriter& out, Block at, auto& r) const {
        std::size_t k = 0;
        for (auto& entry : Reach(r, Field)) PutFields(out, EntryBlock(at, k++), entry, Rows);
    }
    void Get(RadioImage& image, Block at, auto& r) const {
        std::size_t k = 0;
        for (auto& entry : Reach(r, Field)) GetFields(image, EntryBlock(at, k++), entry, Rows);
    }
    Block EntryBlock(Block at, std::size_t k) const {
        return {at.Address + Offset + static_cast<std::uint32_t>(k) * Stride, k};
    }
};
template <typename Member, typename Table>
constexpr ListRow<Member, Table> List(std::uint32_t offset, std::uint32_t stride, Member m, Table rows) {
    return {offset, stride, m, rows};
}

}  // namespace k26
