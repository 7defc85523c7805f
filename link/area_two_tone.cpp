#include "link/area_two_tone.h"

#include <string>

#include "core/fixed_text.h"
#include "link/area_codec.h"
#include "link/settings_area_map.h"

namespace k26 {
namespace {

constexpr std::size_t kDecodeFre1 = 0x0300;
constexpr std::size_t kDecodeFre2 = 0x0302;
constexpr std::size_t kDecodeCount1 = 0x0304;
constexpr std::size_t kDecodeCount2 = 0x0306;
constexpr std::size_t kDecodeResponse = 0x0308;
constexpr std::size_t kTime0 = 0x0309;
constexpr std::size_t kTime1 = 0x030A;
constexpr std::size_t kTime2 = 0x030B;
constexpr std::size_t kTime3 = 0x030C;
constexpr std::size_t kTime4 = 0x030D;
constexpr std::size_t kSideTone = 0x030E;
constexpr std::size_t kDecodeFormat = 0x030F;
constexpr std::size_t kToneFre = 0x0310;
constexpr std::uint8_t kLastDecodeFormat = 14;

constexpr std::size_t kEntryStride = 16;
constexpr std::size_t kEntryCount1 = 0;
constexpr std::size_t kEntryCount2 = 2;
constexpr std::size_t kEntryFre1 = 4;
constexpr std::size_t kEntryFre2 = 6;
constexpr std::size_t kEntryName = 8;
constexpr std::size_t kNameWidth = 7;

std::size_t EntryAddress(std::size_t k) { return kTwoToneEntryArea.Address + kEntryStride * k; }

// The image holds the record's second byte first.
void PutSwapped(AreaWriter& out, std::size_t address, std::uint8_t first, std::uint8_t second) {
    out.Put(address, second);
    out.Put(address + 1, first);
}
void PutSwapped(AreaWriter& out, std::size_t address, const BytePair& pair) {
    PutSwapped(out, address, pair[0], pair[1]);
}
BytePair GetSwapped(const RadioImage& image, std::size_t address) {
    return {image.bytes[address + 1], image.bytes[address]};
}

void WriteTwoTone(const TwoToneSettings& t, RadioImage& image) {
    AreaWriter out(image, {kTwoToneSettingsArea, kTwoToneBitmapArea, kTwoToneEntryArea});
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
            const std::size_t at = kTwoToneBitmapArea.Address + k / 8;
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
    const auto b = [&](std::size_t address) { return image.bytes[address]; };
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
        e.EmptyFlag = static_cast<std::int16_t>((b(kTwoToneBitmapArea.Address + k / 8) >> (k % 8)) & 1);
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
