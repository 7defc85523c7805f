#include "link/area_two_tone.h"

#include "link/field_bytes.h"
#include "link/field_texts.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

using T = TwoToneSettings;
using E = TwoToneEntry;

constexpr std::uint32_t kAt = mem::kTwoToneSettings;
constexpr std::uint8_t kLastDecodeFormat = 14;  // "Long C"
constexpr std::size_t kNameWidth = Area(AreaId::TwoToneEntryName).Length;

// An entry's slot, written whether it holds a code or not. Its name is
// blank-padded (an empty name gives seven 0x00) and read up to a 0x00 or
// 0xFF byte.
constexpr auto kEntryFields = Fields(
    EmptyFlagBit(mem::kTwoToneBitmap, &E::EmptyFlag),
    Swapped(0, &E::Count1),
    Swapped(2, &E::Count2),
    Swapped(4, &E::Fre1),
    Swapped(6, &E::Fre2),
    Text(mem::kTwoToneNameOffset, kNameWidth, &E::Name, 0x20));

// The settings, then the entries. The bitmap is not reset: the writer needs
// it at its preset 0xFF.
constexpr auto kTwoToneFields = Fields(
    Swapped(kAt + 0x00, &T::DecodeFre1),
    Swapped(kAt + 0x02, &T::DecodeFre2),
    Swapped(kAt + 0x04, &T::DecodeCount1),
    Swapped(kAt + 0x06, &T::DecodeCount2),
    Byte(kAt + 0x08, &T::DecodeResponse),
    Byte(kAt + 0x09, &T::Time0),
    Byte(kAt + 0x0A, &T::Time1),
    Byte(kAt + 0x0B, &T::Time2),
    Byte(kAt + 0x0C, &T::Time3),
    Byte(kAt + 0x0D, &T::Time4),
    Byte(kAt + 0x0E, &T::SideTone),
    Byte(kAt + 0x0F, &T::DecodeFormat, ReadsZeroAbove{kLastDecodeFormat}),
    Swapped(kAt + 0x10, &T::ToneFre),  // tones A to D
    List(mem::kTwoToneEntries, mem::kTwoToneEntrySize, &T::Entries, kEntryFields));

}  // namespace

void SetCommDataBy2Tone(DataState& data, AreaWriter& out) {
    PutFields(out, {}, data.Radio.Settings.TwoTone, kTwoToneFields);
}

void GetCommDataBy2Tone(RadioImage& image, DataState& data) {
    // No field keeps what it held before.
    TwoToneSettings t{};
    GetFields(image, {}, t, kTwoToneFields);
    data.Radio.Settings.TwoTone = t;
}

}  // namespace k26
