// The 5-tone area as one table: settings and own ID, user tone table,
// PTT-ID entries, information codes, entry bitmap and code entries.
#include "link/area_five_tone.h"

#include "link/field_bytes.h"
#include "link/field_texts.h"
#include "link/memory_map.h"

namespace k26 {

namespace {

using R = RadioData;
using F = FiveToneSettings;
using C = FiveToneCode;
using E = FiveToneEntry;
constexpr auto Five = Via(&R::Settings, &SettingsRecord::FiveTone);

// Tone lengths in units of 10 ms (ToneLengthCode).
struct ToneLengthInTens {
    long long Sent(long long ms) const { return ToneLengthCode(static_cast<std::uint8_t>(ms)); }
    long long Read(long long code) const { return ToneLengthFromCode(static_cast<std::uint8_t>(code)); }
};

constexpr std::uint16_t kNameWidth = Area(AreaId::FiveToneEntryName).Length;
static_assert(Area(AreaId::FiveToneInfoName).Length == kNameWidth);

// An information code in its 32-byte slot: decode function, decode response
// and length, one digit a byte from +3 (at most 12; digits missing up to
// the length are sent as "E"), the name NUL-padded at +16. 0xFF in a header
// byte reads as 0. The length comes first: a code too long for its window
// writes nothing.
constexpr std::uint16_t kCodeDigits = AreaStart(AreaId::FiveToneInfoDigits) - mem::kFiveToneInfoCodes;
static_assert(Area(AreaId::FiveToneInfoDigits).Length == kFiveToneInfoCodeMaxDigits);
constexpr auto kInfoCodeFields = Fields(
    Byte(2, &C::Length, Count{kFiveToneInfoCodeMaxDigits}),
    Byte(0, &C::DecodeFunction, FfReadsZero{}),
    Byte(1, &C::DecodeResponse, FfReadsZero{}),
    HexDigitBytes(kCodeDigits, &C::Code, &C::Length, 'E', BadDigit::AsItsHexText),
    Text(mem::kFiveToneInfoNameOffset, kNameWidth, &C::Name, 0x00));

// An entry: standard, length and tone length from +1, two digits a byte
// from +4, the last low nibble "E" for an odd length. The PTT-ID windows
// share the layout with fewer digits and no name. The length comes first: a
// code too long for its window writes nothing.
constexpr std::uint16_t kEntryHeader = AreaStart(AreaId::FiveToneEntryHeader) - mem::kFiveToneEntries;
constexpr std::uint16_t kEntryDigits = mem::kFiveToneEntryDigitsOffset;
static_assert(Area(AreaId::FiveToneEntryDigits).Length * 2 == kFiveToneEntryMaxDigits);
static_assert((mem::kFiveTonePttIdWindow - kEntryDigits) * 2 == kFiveTonePttIdMaxDigits);
static_assert(Area(AreaId::FiveTonePttIdBot).Length == mem::kFiveTonePttIdWindow - kEntryHeader);

constexpr auto EntryFields(long long most) {
    return Fields(Byte(kEntryHeader + 1, &E::Length, Count{most}),
                  Byte(kEntryHeader, &E::Standard),
                  Byte(kEntryHeader + 2, &E::ToneLength, ToneLengthInTens{}),
                  HexPairs(kEntryDigits, &E::Code, &E::Length, most, 'E', true));
}
// EmptyFlag, Spare and Name of a PTT-ID entry, and Spare of every entry,
// are not in the image and keep their values.
constexpr auto kPttIdFields = EntryFields(kFiveTonePttIdMaxDigits);
// Every entry's slot is written, also that of an empty entry; the name is
// blank-padded (an empty name gives seven 0x00).
constexpr auto kEntryFields = Join(Fields(EmptyFlagBit(mem::kFiveToneBitmap, &E::EmptyFlag)),
                                   EntryFields(kFiveToneEntryMaxDigits),
                                   Fields(Text(mem::kFiveToneEntryNameOffset, kNameWidth, &E::Name, 0x20)));

constexpr std::uint32_t kAt = mem::kFiveToneSettings;
constexpr std::size_t kSelfIdDigits = Area(AreaId::FiveToneSelfId).Length;
static_assert(kAt + 0x0B == AreaStart(AreaId::FiveToneSettings2));
static_assert(kAt + 0x16 == Area(AreaId::FiveToneSettings2).End());
static_assert(kSelfIdDigits <= std::tuple_size_v<decltype(F::SelfId)>);
static_assert(Area(AreaId::UserToneTable).Length == 2 * std::tuple_size_v<UserToneTable>);
static_assert(Area(AreaId::FiveToneInfoHeader).Count == kFiveToneInfoCodeCount);
static_assert(Area(AreaId::FiveToneEntryHeader).Count == kFiveToneEntryCount);
static_assert((kFiveToneEntryCount + 7) / 8 == Area(AreaId::FiveToneBitmap).Length);

// The own ID travels as one decimal digit a byte, as many as its length
// says (at most five). The entry bitmap is built from all-empty, so the
// result never depends on what its bytes held before.
constexpr auto kFiveToneFields = Fields(
    Byte(kAt + 0x00, Five(&F::Reserved0)),
    Byte(kAt + 0x01, Five(&F::DecodeResponse)),
    Byte(kAt + 0x02, Five(&F::Standard)),
    Byte(kAt + 0x03, Five(&F::SelfIdLength)),
    Byte(kAt + 0x04, Five(&F::ToneLength), ToneLengthInTens{}),
    Byte(kAt + 0x0B, Five(&F::Time60081)),
    Byte(kAt + 0x0C, Five(&F::Time60308)),
    Byte(kAt + 0x0D, Five(&F::Time60309)),
    Byte(kAt + 0x0E, Five(&F::Time60307)),
    Byte(kAt + 0x0F, Five(&F::FirstDigitDelay)),
    Byte(kAt + 0x10, Five(&F::SideTone)),
    Byte(kAt + 0x11, Five(&F::FiveToneSeparator)),
    Byte(kAt + 0x12, Five(&F::PauseCode)),
    Byte(kAt + 0x13, Five(&F::PauseTime)),
    Byte(kAt + 0x14, &R::FiveToneDecodeTime),
    Byte(kAt + 0x15, Five(&F::FirstCodeDelay)),
    DecimalDigitBytes(mem::kFiveToneSelfId, kSelfIdDigits, Five(&F::SelfId), Five(&F::SelfIdLength)),
    Words(mem::kUserToneTable, Five(&F::UserToneTable)),
    Nested(mem::kFiveTonePttIdBot, Five(&F::PttIdBot), kPttIdFields),
    Nested(mem::kFiveTonePttIdEot, Five(&F::PttIdEot), kPttIdFields),
    List(mem::kFiveToneInfoCodes, mem::kFiveToneInfoCodeSize, Five(&F::InfoCodes), kInfoCodeFields),
    EmptyBitmap(AreaId::FiveToneBitmap),
    List(mem::kFiveToneEntries, mem::kFiveToneEntrySize, Five(&F::Entries), kEntryFields));

}  // namespace

std::uint8_t ToneLengthCode(std::uint8_t milliseconds) {
    return (milliseconds >= 30 && milliseconds <= 100) ? static_cast<std::uint8_t>(milliseconds / 10) : 7;
}

std::uint8_t ToneLengthFromCode(std::uint8_t code) {
    return (code >= 3 && code <= 10) ? static_cast<std::uint8_t>(code * 10) : 70;
}

void SetCommDataBy5Tone(DataState& data, AreaWriter& out) { PutFields(out, {}, data.Radio, kFiveToneFields); }

void GetCommDataBy5Tone(RadioImage& image, DataState& data) { GetFields(image, {}, data.Radio, kFiveToneFields); }

}  // namespace k26
