// The 5-tone area as a whole: settings and own ID, user tone table, PTT-ID
// entries, information codes, entry bitmap and code entries.
#include "link/area_five_tone.h"

#include <algorithm>
#include <string>

#include "core/fixed_text_fill.h"
#include "link/memory_map.h"

namespace k26 {

namespace {

// Addresses of the settings bytes.
constexpr std::uint16_t kSet = mem::kFiveToneSettings;
constexpr std::uint16_t kReserved0 = kSet + 0x00;
constexpr std::uint16_t kDecodeResponse = kSet + 0x01;
constexpr std::uint16_t kStandard = kSet + 0x02;
constexpr std::uint16_t kSelfIdLength = kSet + 0x03;
constexpr std::uint16_t kToneLength = kSet + 0x04;
constexpr std::uint16_t kTime60081 = kSet + 0x0B;
constexpr std::uint16_t kTime60308 = kSet + 0x0C;
constexpr std::uint16_t kTime60309 = kSet + 0x0D;
constexpr std::uint16_t kTime60307 = kSet + 0x0E;
constexpr std::uint16_t kFirstDigitDelay = kSet + 0x0F;
constexpr std::uint16_t kSideTone = kSet + 0x10;
constexpr std::uint16_t kSeparator = kSet + 0x11;
constexpr std::uint16_t kPauseCode = kSet + 0x12;
constexpr std::uint16_t kPauseTime = kSet + 0x13;
constexpr std::uint16_t kDecodeTime = kSet + 0x14;
constexpr std::uint16_t kFirstCodeDelay = kSet + 0x15;
static_assert(kTime60081 == AreaStart(AreaId::FiveToneSettings2));
static_assert(kFirstCodeDelay + 1u == Area(AreaId::FiveToneSettings2).End());
static_assert(kToneLength + 1u == mem::kFiveToneSelfId);

// The own ID travels as one decimal digit a byte, at most this many.
constexpr std::size_t kSelfIdDigits = Area(AreaId::FiveToneSelfId).Length;
static_assert(kSelfIdDigits <= std::tuple_size_v<decltype(FiveToneSettings::SelfId)>);

constexpr std::size_t kUserTones = std::tuple_size_v<UserToneTable>;
static_assert(Area(AreaId::UserToneTable).Length == 2 * kUserTones);

constexpr std::uint16_t InfoCodeAddress(std::size_t j) {
    return static_cast<std::uint16_t>(mem::kFiveToneInfoCodes + j * mem::kFiveToneInfoCodeSize);
}
constexpr std::uint16_t EntryAddress(std::size_t k) {
    return static_cast<std::uint16_t>(mem::kFiveToneEntries + k * mem::kFiveToneEntrySize);
}
static_assert(Area(AreaId::FiveToneInfoHeader).Count == kFiveToneInfoCodeCount);
static_assert(Area(AreaId::FiveToneEntryHeader).Count == kFiveToneEntryCount);
static_assert((kFiveToneEntryCount + 7) / 8 == Area(AreaId::FiveToneBitmap).Length);

void WriteSettings(const FiveToneSettings& f, std::uint8_t decodeTime, AreaWriter& out) {
    out.Put(kReserved0, f.Reserved0);
    out.Put(kDecodeResponse, f.DecodeResponse);
    out.Put(kStandard, f.Standard);
    out.Put(kSelfIdLength, f.SelfIdLength);
    out.Put(kToneLength, ToneLengthCode(f.ToneLength));
    out.Put(kTime60081, f.Time60081);
    out.Put(kTime60308, f.Time60308);
    out.Put(kTime60309, f.Time60309);
    out.Put(kTime60307, f.Time60307);
    out.Put(kFirstDigitDelay, f.FirstDigitDelay);
    out.Put(kSideTone, f.SideTone);
    out.Put(kSeparator, f.FiveToneSeparator);
    out.Put(kPauseCode, f.PauseCode);
    out.Put(kPauseTime, f.PauseTime);
    out.Put(kDecodeTime, decodeTime);
    out.Put(kFirstCodeDelay, f.FirstCodeDelay);
    // The digits the own ID counts, taken from the field as it stands: a
    // blank or NUL among them is no digit and fails the write.
    for (std::size_t i = 0; i < kSelfIdDigits; ++i)
        out.Put(mem::kFiveToneSelfId + i, i < f.SelfIdLength ? DecimalDigitByte(f.SelfId[i]) : 0);
}

void ReadSettings(const RadioImage& image, FiveToneSettings& f, std::uint8_t& decodeTime) {
    f.Reserved0 = image[kReserved0];
    f.DecodeResponse = image[kDecodeResponse];
    f.Standard = image[kStandard];
    f.SelfIdLength = image[kSelfIdLength];
    f.ToneLength = ToneLengthFromCode(image[kToneLength]);
    f.Time60081 = image[kTime60081];
    f.Time60308 = image[kTime60308];
    f.Time60309 = image[kTime60309];
    f.Time60307 = image[kTime60307];
    f.FirstDigitDelay = image[kFirstDigitDelay];
    f.SideTone = image[kSideTone];
    f.FiveToneSeparator = image[kSeparator];
    f.PauseCode = image[kPauseCode];
    f.PauseTime = image[kPauseTime];
    f.FirstCodeDelay = image[kFirstCodeDelay];
    decodeTime = image[kDecodeTime];
    // The own ID window has five bytes, whatever length the radio claims.
    std::string id;
    const std::size_t digits = std::min<std::size_t>(f.SelfIdLength, kSelfIdDigits);
    for (std::size_t i = 0; i < digits; ++i) id += std::to_string(image[mem::kFiveToneSelfId + i]);
    SetFixedText(f.SelfId, id);
}

void WriteUserTones(const UserToneTable& tones, AreaWriter& out) {
    for (std::size_t i = 0; i < kUserTones; ++i) {
        const int v = tones[i];
        if (v < 0) throw ImageWriteError("user tone " + std::to_string(i) + " is negative");
        out.Put(mem::kUserToneTable + 2 * i, v & 0xFF);
        out.Put(mem::kUserToneTable + 2 * i + 1, v >> 8);
    }
}

void ReadUserTones(const RadioImage& image, UserToneTable& tones) {
    for (std::size_t i = 0; i < kUserTones; ++i) {
        const std::uint8_t low = image[mem::kUserToneTable + 2 * i];
        const std::uint8_t high = image[mem::kUserToneTable + 2 * i + 1];
        // 0x8000 and above is no tone the field can hold: keep this digit's
        // tone as it was.
        if (high < 0x80) tones[i] = static_cast<std::int16_t>(high * 256 + low);
    }
}

}  // namespace

void SetCommDataBy5Tone(DataState& data, AreaWriter& out) {
    const FiveToneSettings& f = data.Radio.Settings.FiveTone;
    WriteSettings(f, data.Radio.FiveToneDecodeTime, out);
    WriteUserTones(f.UserToneTable, out);
    SetFiveToneEntryBytes(f.PttIdBot, mem::kFiveTonePttIdBot, false, out);
    SetFiveToneEntryBytes(f.PttIdEot, mem::kFiveTonePttIdEot, false, out);
    for (std::size_t j = 0; j < kFiveToneInfoCodeCount; ++j)
        SetFiveToneCodeBytes(f.InfoCodes.Items[j], InfoCodeAddress(j), out);
    // Built from all-empty by clearing the bit of each entry holding a code,
    // so the result never depends on what the bytes held before.
    out.ResetBitmap(AreaId::FiveToneBitmap);
    for (std::size_t k = 0; k < kFiveToneEntryCount; ++k) {
        const FiveToneEntry& entry = f.Entries.Items[k];
        if (entry.EmptyFlag != 0 && entry.EmptyFlag != 1)
            throw ImageWriteError("5-tone entry " + std::to_string(k) + " has empty flag " +
                                  std::to_string(entry.EmptyFlag));
        if (entry.EmptyFlag == 0) out.ClearBitmapBit(mem::kFiveToneBitmap, static_cast<int>(k));
        SetFiveToneEntryBytes(entry, EntryAddress(k), true, out);
    }
}

void GetCommDataBy5Tone(RadioImage& image, DataState& data) {
    FiveToneSettings f = data.Radio.Settings.FiveTone;
    std::uint8_t decodeTime = data.Radio.FiveToneDecodeTime;
    ReadSettings(image, f, decodeTime);
    ReadUserTones(image, f.UserToneTable);
    GetFiveToneEntryBytes(f.PttIdBot, mem::kFiveTonePttIdBot, false, image);
    GetFiveToneEntryBytes(f.PttIdEot, mem::kFiveTonePttIdEot, false, image);
    for (std::size_t j = 0; j < kFiveToneInfoCodeCount; ++j)
        GetFiveToneCodeBytes(f.InfoCodes.Items[j], InfoCodeAddress(j), image);
    for (std::size_t k = 0; k < kFiveToneEntryCount; ++k) {
        FiveToneEntry& entry = f.Entries.Items[k];
        entry.EmptyFlag = BitmapBitSet(image, mem::kFiveToneBitmap, static_cast<int>(k)) ? 1 : 0;
        GetFiveToneEntryBytes(entry, EntryAddress(k), true, image);
    }
    data.Radio.Settings.FiveTone = f;
    data.Radio.FiveToneDecodeTime = decodeTime;
}

}  // namespace k26
