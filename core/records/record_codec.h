#pragma once
// The packed form of the radio data records, as data files, channel files and
// communication-book files hold them: the fields in their order, nested
// records and arrays in place, no gaps, integers and doubles little-endian,
// texts as their bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/records/byte_codec.h"
#include "core/records/channel_record.h"
#include "core/records/comm_book.h"
#include "core/records/radio_data.h"
#include "core/records/settings_records.h"

namespace k26 {

// Packed size in bytes of each record type.
template <typename T>
struct PackedSize;  // only the record types below have one
template <typename T>
inline constexpr std::size_t kPackedSize = PackedSize<T>::value;

#define K26_PACKED_SIZE(Type, Bytes) \
    template <>                      \
    struct PackedSize<Type> {        \
        static constexpr std::size_t value = Bytes; \
    }
K26_PACKED_SIZE(RadioData, 8667);
K26_PACKED_SIZE(BandLimits, 32);
K26_PACKED_SIZE(SettingsRecord, 6838);
K26_PACKED_SIZE(KeyFunctions, 15);
K26_PACKED_SIZE(DtmfCode, 26);
K26_PACKED_SIZE(DtmfShortCode, 16);
K26_PACKED_SIZE(DtmfSettings, 527);
K26_PACKED_SIZE(TwoToneEntry, 17);
K26_PACKED_SIZE(TwoToneSettings, 568);
K26_PACKED_SIZE(FiveToneCode, 22);
K26_PACKED_SIZE(FiveToneEntry, 53);
K26_PACKED_SIZE(UserToneTable, 32);
K26_PACKED_SIZE(FiveToneSettings, 5641);
K26_PACKED_SIZE(OptionRecord, 61);
K26_PACKED_SIZE(ScanSettings, 14);
K26_PACKED_SIZE(AlertSettings, 12);
K26_PACKED_SIZE(ChannelRecord, 108);
K26_PACKED_SIZE(CommBookEntry, 14);
K26_PACKED_SIZE(CommBook, 1792);
#undef K26_PACKED_SIZE

// The record sizes of the random-access files.
constexpr std::size_t kRadioDataPackedSize = kPackedSize<RadioData>;
constexpr std::size_t kChannelRecordPackedSize = kPackedSize<ChannelRecord>;
constexpr std::size_t kCommBookPackedSize = kPackedSize<CommBook>;

// Pack appends the record's kPackedSize bytes to the writer.
void Pack(ByteWriter& w, const RadioData& r);
void Pack(ByteWriter& w, const BandLimits& r);
void Pack(ByteWriter& w, const SettingsRecord& r);
void Pack(ByteWriter& w, const KeyFunctions& r);
void Pack(ByteWriter& w, const DtmfCode& r);
void Pack(ByteWriter& w, const DtmfShortCode& r);
void Pack(ByteWriter& w, const DtmfSettings& r);
void Pack(ByteWriter& w, const TwoToneEntry& r);
void Pack(ByteWriter& w, const TwoToneSettings& r);
void Pack(ByteWriter& w, const FiveToneCode& r);
void Pack(ByteWriter& w, const FiveToneEntry& r);
void Pack(ByteWriter& w, const UserToneTable& r);
void Pack(ByteWriter& w, const FiveToneSettings& r);
void Pack(ByteWriter& w, const OptionRecord& r);
void Pack(ByteWriter& w, const ScanSettings& r);
void Pack(ByteWriter& w, const AlertSettings& r);
void Pack(ByteWriter& w, const ChannelRecord& r);
void Pack(ByteWriter& w, const CommBookEntry& r);
void Pack(ByteWriter& w, const CommBook& r);

// Unpack reads one record from the reader's position. When fewer than
// kPackedSize bytes remain it returns false, reads nothing and leaves the
// record as it was.
bool Unpack(ByteReader& rd, RadioData& r);
bool Unpack(ByteReader& rd, BandLimits& r);
bool Unpack(ByteReader& rd, SettingsRecord& r);
bool Unpack(ByteReader& rd, KeyFunctions& r);
bool Unpack(ByteReader& rd, DtmfCode& r);
bool Unpack(ByteReader& rd, DtmfShortCode& r);
bool Unpack(ByteReader& rd, DtmfSettings& r);
bool Unpack(ByteReader& rd, TwoToneEntry& r);
bool Unpack(ByteReader& rd, TwoToneSettings& r);
bool Unpack(ByteReader& rd, FiveToneCode& r);
bool Unpack(ByteReader& rd, FiveToneEntry& r);
bool Unpack(ByteReader& rd, UserToneTable& r);
bool Unpack(ByteReader& rd, FiveToneSettings& r);
bool Unpack(ByteReader& rd, OptionRecord& r);
bool Unpack(ByteReader& rd, ScanSettings& r);
bool Unpack(ByteReader& rd, AlertSettings& r);
bool Unpack(ByteReader& rd, ChannelRecord& r);
bool Unpack(ByteReader& rd, CommBookEntry& r);
bool Unpack(ByteReader& rd, CommBook& r);

// The leaf fields of a record's packed form, in packed order: where each
// lies and what it holds (a text is a fixed-width character field).
// Arrays and nested records are walked into. For the tests that must cover
// every field without naming each by hand.
enum class PackedFieldKind { Int16, Byte, Double, Text, Bytes };
struct PackedField {
    std::size_t Offset;
    std::size_t Size;
    PackedFieldKind Kind;
};
template <typename T>
std::vector<PackedField> PackedFields();  // RadioData and ChannelRecord
template <>
std::vector<PackedField> PackedFields<RadioData>();
template <>
std::vector<PackedField> PackedFields<ChannelRecord>();

// The packed bytes of one record.
template <typename T>
std::vector<std::uint8_t> PackRecord(const T& record) {
    ByteWriter w;
    Pack(w, record);
    return w.Take();
}

// The record held by the first kPackedSize<T> bytes; bytes after them are
// ignored. Nothing when the buffer is shorter.
template <typename T>
std::optional<T> UnpackRecord(std::span<const std::uint8_t> bytes) {
    ByteReader rd(bytes);
    std::optional<T> record(std::in_place);
    if (!Unpack(rd, *record)) return std::nullopt;
    return record;
}

// Named forms of the three file records.
inline std::vector<std::uint8_t> PackRadioData(const RadioData& d) { return PackRecord(d); }
inline std::optional<RadioData> UnpackRadioData(std::span<const std::uint8_t> b) {
    return UnpackRecord<RadioData>(b);
}
inline std::vector<std::uint8_t> PackChannelRecord(const ChannelRecord& c) { return PackRecord(c); }
inline std::optional<ChannelRecord> UnpackChannelRecord(std::span<const std::uint8_t> b) {
    return UnpackRecord<ChannelRecord>(b);
}
inline std::vector<std::uint8_t> PackCommBook(const CommBook& book) { return PackRecord(book); }
inline std::optional<CommBook> UnpackCommBook(std::span<const std::uint8_t> b) {
    return UnpackRecord<CommBook>(b);
}

}  // namespace k26
