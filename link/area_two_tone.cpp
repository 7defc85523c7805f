#include "link/area_two_tone.h"

#include <string>

#include "core/fixed_text.h"
#include "link/area_text.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

constexpr std::uint16_t kDecodeFre1 = mem::kTwoToneSettings;
constexpr std::uint16_t kDecodeFre2 = mem::kTwoToneSettings + 0x02;
constexpr std::uint16_t kDecodeCount1 = mem::kTwoToneSettings + 0x04;
constexpr std::uint16_t kDecodeCount2 = mem::kTwoToneSettings + 0x06;
constexpr std::uint16_t kDecodeResponse = mem::kTwoToneSettings + 0x08;
constexpr std::uint16_t kTime0 = mem::kTwoToneSettings + 0x09;
constexpr std::uint16_t kTime1 = mem::kTwoToneSettings + 0x0A;
constexpr std::uint16_t kTime2 = mem::kTwoToneSettings + 0x0B;
constexpr std::uint16_t kTime3 = mem::kTwoToneSettings + 0x0C;
constexpr std::uint16_t kTime4 = mem::kTwoToneSettings + 0x0D;
constexpr std::uint16_t kSideTone = mem::kTwoToneSettings + 0x0E;
constexpr std::uint16_t kDecodeFormat = mem::kTwoToneSettings + 0x0F;
constexpr std::uint16_t kToneFre = mem::kTwoToneSettings + 0x10;  // tones A to D, two bytes each
constexpr std::size_t kToneCount = 4;
constexpr std::uint8_t kLastDecodeFormat = 14;  // "Long C"

// Offsets inside an entry's slot.
constexpr std::uint16_t kEntryCount1 = 0;
constexpr std::uint16_t kEntryCount2 = 2;
constexpr std::uint16_t kEntryFre1 = 4;
constexpr std::uint16_t kEntryFre2 = 6;
constexpr std::uint16_t kEntryName = mem::kTwoToneNameOffset;
constexpr std::size_t kNameWidth = Area(AreaId::TwoToneEntryName).Length;

std::uint16_t EntryAddress(std::size_t k) { return Area(AreaId::TwoToneEntryValues).BlockStart(k); }

// The image holds the record's second byte first.
void PutSwapped(AreaWriter& out, std::uint32_t address, std::uint8_t first, std::uint8_t second) {
    out.Put(address, second);
    out.Put(address + 1, first);
}
void PutSwapped(AreaWriter& out, std::uint32_t address, const BytePair& pair) {
    PutSwapped(out, address, pair[0], pair[1]);
}
BytePair GetSwapped(const RadioImage& image, std::uint16_t address) { return {image[address + 1], image[address]}; }

}  // namespace

void SetCommDataBy2Tone(DataState& data, AreaWriter& out) {
    const TwoToneSettings& t = data.Radio.Settings.TwoTone;
    PutSwapped(out, kDecodeFre1, t.DecodeFre1);
    PutSwapped(out, kDecodeFre2, t.DecodeFre2);
    PutSwapped(out, kDecodeCount1, t.DecodeCount1);
    PutSwapped(out, kDecodeCount2, t.DecodeCount2);
    out.Put(kDecodeResponse, t.DecodeResponse);
    out.Put(kTime0, t.Time0);
    out.Put(kTime1, t.Time1);
    out.Put(kTime2, t.Time2);
    out.Put(kTime3, t.Time3);
    out.Put(kTime4, t.Time4);
    out.Put(kSideTone, t.SideTone);
    out.Put(kDecodeFormat, t.DecodeFormat);
    for (std::size_t tone = 0; tone < kToneCount; ++tone) {
        PutSwapped(out, kToneFre + 2 * tone, t.ToneFre[2 * tone], t.ToneFre[2 * tone + 1]);
    }

    for (std::size_t k = 0; k < t.Entries.size(); ++k) {
        const TwoToneEntry& e = t.Entries.Items[k];
        // A clear bit marks an entry that holds a code. The flag must be a
        // real 0 or 1, so that it can mark no bit but its own.
        if (PackBits({{e.EmptyFlag, 0, 1}}) == 0) out.ClearBitmapBit(mem::kTwoToneBitmap, static_cast<int>(k));
        // Every slot is written, also that of an empty entry.
        const std::uint16_t a = EntryAddress(k);
        PutSwapped(out, a + kEntryCount1, e.Count1);
        PutSwapped(out, a + kEntryCount2, e.Count2);
        PutSwapped(out, a + kEntryFre1, e.Fre1);
        PutSwapped(out, a + kEntryFre2, e.Fre2);
        // Blank-padded; an empty name gives seven 0x00.
        out.PutText(a + kEntryName, kNameWidth, TrimAtNull(e.Name), 0x20);
    }
}

void GetCommDataBy2Tone(RadioImage& image, DataState& data) {
    // No field keeps what it held before.
    TwoToneSettings t{};
    t.DecodeFre1 = GetSwapped(image, kDecodeFre1);
    t.DecodeFre2 = GetSwapped(image, kDecodeFre2);
    t.DecodeCount1 = GetSwapped(image, kDecodeCount1);
    t.DecodeCount2 = GetSwapped(image, kDecodeCount2);
    t.DecodeResponse = image[kDecodeResponse];
    t.Time0 = image[kTime0];
    t.Time1 = image[kTime1];
    t.Time2 = image[kTime2];
    t.Time3 = image[kTime3];
    t.Time4 = image[kTime4];
    t.SideTone = image[kSideTone];
    t.DecodeFormat = image[kDecodeFormat] > kLastDecodeFormat ? 0 : image[kDecodeFormat];
    for (std::size_t tone = 0; tone < kToneCount; ++tone) {
        const BytePair p = GetSwapped(image, static_cast<std::uint16_t>(kToneFre + 2 * tone));
        t.ToneFre[2 * tone] = p[0];
        t.ToneFre[2 * tone + 1] = p[1];
    }
    for (std::size_t k = 0; k < t.Entries.size(); ++k) {
        TwoToneEntry& e = t.Entries.Items[k];
        e.EmptyFlag = BitmapBitSet(image, mem::kTwoToneBitmap, static_cast<int>(k)) ? 1 : 0;
        const std::uint16_t a = EntryAddress(k);
        e.Count1 = GetSwapped(image, a + kEntryCount1);
        e.Count2 = GetSwapped(image, a + kEntryCount2);
        e.Fre1 = GetSwapped(image, a + kEntryFre1);
        e.Fre2 = GetSwapped(image, a + kEntryFre2);
        // A 0x00 or 0xFF byte ends the name with one NUL.
        AssignFixedText(e.Name, ImageTextStoppingAtEmpty(image, a + kEntryName, kNameWidth));
    }
    data.Radio.Settings.TwoTone = t;
}

}  // namespace k26
