#include "link/area_two_tone.h"

#include <string>

#include "core/fixed_text.h"
#include "link/area_codec.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

constexpr std::size_t kDecodeFre1 = mem::kTwoToneSettings;
constexpr std::size_t kDecodeFre2 = mem::kTwoToneSettings + 0x02;
constexpr std::size_t kDecodeCount1 = mem::kTwoToneSettings + 0x04;
constexpr std::size_t kDecodeCount2 = mem::kTwoToneSettings + 0x06;
constexpr std::size_t kDecodeResponse = mem::kTwoToneSettings + 0x08;
constexpr std::size_t kTime0 = mem::kTwoToneSettings + 0x09;
constexpr std::size_t kTime1 = mem::kTwoToneSettings + 0x0A;
constexpr std::size_t kTime2 = mem::kTwoToneSettings + 0x0B;
constexpr std::size_t kTime3 = mem::kTwoToneSettings + 0x0C;
constexpr std::size_t kTime4 = mem::kTwoToneSettings + 0x0D;
constexpr std::size_t kSideTone = mem::kTwoToneSettings + 0x0E;
constexpr std::size_t kDecodeFormat = mem::kTwoToneSettings + 0x0F;
constexpr std::size_t kToneFre = mem::kTwoToneSettings + 0x10;  // tones A to D, two bytes each
constexpr std::uint8_t kLastDecodeFormat = 14;

constexpr std::size_t kEntryCount1 = 0;
constexpr std::size_t kEntryCount2 = 2;
constexpr std::size_t kEntryFre1 = 4;
constexpr std::size_t kEntryFre2 = 6;
constexpr std::size_t kEntryName = mem::kTwoToneNameOffset;
constexpr std::size_t kNameWidth = Area(AreaId::TwoToneEntryName).Length;

std::size_t EntryAddress(std::size_t k) { return mem::kTwoToneEntries + mem::kTwoToneEntrySize * k; }

// The image holds the record's second byte first.
void PutSwapped(AreaWriter& out, std::size_t address, std::uint8_t first, std::uint8_t second) {
    out.Put(address, second);
    out.Put(address + 1, first);
}
void PutSwapped(AreaWriter& out, std::size_t address, const BytePair& pair) {
    PutSwapped(out, address, pair[0], pair[1]);
}
BytePair GetSwapped(const RadioImage& image, std::size_t address) {
    return {image[address + 1], image[address]};
}

void WriteTwoTone(const TwoToneSettings& t, RadioImage& image) {
    AreaWriter out(image, AreaOwner::TwoTone);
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
    for (std::size_t tone = 0; tone < 4; ++tone) {
        PutSwapped(out, kToneFre + 2 * tone, t.ToneFre[2 * tone], t.ToneFre[2 * tone + 1]);
    }

    for (std::size_t k = 0; k < t.Entries.size(); ++k) {
        const TwoToneEntry& e = t.Entries.Items[k];
        // A clear bit marks an entry that holds a code; the flag must be a
        // real 0/1 so that it can mark nothing but its own bit.
        if (FitBit(e.EmptyFlag) == 0) {
            const std::size_t at = mem::kTwoToneBitmap + k / 8;
            out.Put(at, static_cast<std::uint8_t>(out.At(at) & ~(1u << (k % 8))));
        }
        // Every slot is written, also that of an empty entry.
        const std::size_t a = EntryAddress(k);
        PutSwapped(out, a + kEntryCount1, e.Count1);
        PutSwapped(out, a + kEntryCount2, e.Count2);
        PutSwapped(out, a + kEntryFre1, e.Fre1);
        PutSwapped(out, a + kEntryFre2, e.Fre2);
        PutText(out, a + kEntryName, kNameWidth, TrimAtNull(FieldView(e.Name)), 0x20, /*emptyAsZeros=*/true);
    }
}

}  // namespace

bool WriteTwoToneArea(const TwoToneSettings& twoTone, RadioImage& image) {
    try {
        WriteTwoTone(twoTone, image);
        return true;
    } catch (const ImageWriteError&) {
        return false;
    }
}

void ReadTwoToneArea(const RadioImage& image, TwoToneSettings& twoTone) {
    TwoToneSettings t{};
    const auto b = [&](std::size_t address) { return image[address]; };
    t.DecodeFre1 = GetSwapped(image, kDecodeFre1);
    t.DecodeFre2 = GetSwapped(image, kDecodeFre2);
    t.DecodeCount1 = GetSwapped(image, kDecodeCount1);
    t.DecodeCount2 = GetSwapped(image, kDecodeCount2);
    t.DecodeResponse = b(kDecodeResponse);
    t.Time0 = b(kTime0);
    t.Time1 = b(kTime1);
    t.Time2 = b(kTime2);
    t.Time3 = b(kTime3);
    t.Time4 = b(kTime4);
    t.SideTone = b(kSideTone);
    t.DecodeFormat = b(kDecodeFormat) > kLastDecodeFormat ? 0 : b(kDecodeFormat);
    for (std::size_t tone = 0; tone < 4; ++tone) {
        const BytePair p = GetSwapped(image, kToneFre + 2 * tone);
        t.ToneFre[2 * tone] = p[0];
        t.ToneFre[2 * tone + 1] = p[1];
    }
    for (std::size_t k = 0; k < t.Entries.size(); ++k) {
        TwoToneEntry& e = t.Entries.Items[k];
        e.EmptyFlag = static_cast<std::int16_t>((b(mem::kTwoToneBitmap + k / 8) >> (k % 8)) & 1);
        const std::size_t a = EntryAddress(k);
        e.Count1 = GetSwapped(image, a + kEntryCount1);
        e.Count2 = GetSwapped(image, a + kEntryCount2);
        e.Fre1 = GetSwapped(image, a + kEntryFre1);
        e.Fre2 = GetSwapped(image, a + kEntryFre2);
        e.Name = ToField<kNameWidth>(ReadTextUntil(image, a + kEntryName, kNameWidth, kStopAtNulOrFF));
    }
    twoTone = t;
}

}  // namespace k26
