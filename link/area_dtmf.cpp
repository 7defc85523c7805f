#include "link/area_dtmf.h"

#include <string>

#include "core/fixed_text.h"
#include "core/fixed_text_fill.h"
#include "core/number_helpers.h"
#include "core/strict_number.h"
#include "link/area_text.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

constexpr std::uint16_t kSeparatorChar = mem::kDtmfSettings;
constexpr std::uint16_t kGroupChar = mem::kDtmfSettings + 1;
constexpr std::uint16_t kDecodeResponse = mem::kDtmfSettings + 2;
constexpr std::uint16_t kPreSendDelay = mem::kDtmfSettings + 3;
constexpr std::uint16_t kFirstDigitDelay = mem::kDtmfSettings + 4;
constexpr std::uint16_t kResetTime = mem::kDtmfSettings + 5;
constexpr std::uint16_t kSideTone = AreaStart(AreaId::DtmfSettings2);
constexpr std::uint16_t kPostSendDelay = AreaStart(AreaId::DtmfSettings2) + 1;
constexpr std::uint16_t kPauseTime = AreaStart(AreaId::DtmfSettings2) + 2;

constexpr std::size_t kOwnIdDigits = Area(AreaId::DtmfOwnId).Length;
constexpr std::int16_t kGroupOff = 255;
constexpr std::int16_t kDefaultSeparator = 14;  // "*"
constexpr std::int16_t kDefaultGroup = 10;      // "A"
constexpr int kLastDecodeResponse = 2;
constexpr int kLastFirstDigitDelay = 250;

// Where one code lies: its digits (two per byte), its digit count, and the
// most digits its window holds.
struct CodePlace {
    std::uint16_t Digits;
    std::uint16_t Count;
    int MaxDigits;
};

constexpr CodePlace Place(AreaId digits, std::size_t block, AreaId count) {
    return {Area(digits).BlockStart(block), Area(count).BlockStart(block), Area(digits).Length * 2};
}
constexpr CodePlace kKillCode = Place(AreaId::DtmfKillDigits, 0, AreaId::DtmfKillLength);
constexpr CodePlace kStunCode = Place(AreaId::DtmfStunDigits, 0, AreaId::DtmfStunLength);
constexpr CodePlace kPttIdBot = Place(AreaId::DtmfPttIdBotDigits, 0, AreaId::DtmfPttIdBotLength);
constexpr CodePlace kPttIdEot = Place(AreaId::DtmfPttIdEotDigits, 0, AreaId::DtmfPttIdEotLength);
constexpr CodePlace CodeMemory(std::size_t k) { return Place(AreaId::DtmfCodeDigits, k, AreaId::DtmfCodeLength); }
static_assert(kKillCode.MaxDigits == 14 && kPttIdBot.MaxDigits == 24 && CodeMemory(15).MaxDigits == 24);

bool IsKeyCharacter(long v) { return v >= 10 && v <= 15; }  // A, B, C, D, *, #

// A code of L digits fills (L + 1) / 2 bytes, the first digit in the high
// nibble; an odd length leaves 0 in the last low nibble. A length above the
// window counts as 0, so nothing spills past it.
template <std::size_t N>
void WriteCode(AreaWriter& out, const CodePlace& place, const FixedText<N>& code, std::int16_t length) {
    const int count = length > place.MaxDigits ? 0 : length;
    out.Put(place.Count, count);
    std::string s = TrimAtNull(code);
    while (static_cast<int>(s.size()) < count) s.push_back('0');
    if (s.size() % 2 != 0) s.push_back('0');
    for (int j = 0; j < count; j += 2) {
        const auto at = static_cast<std::size_t>(j);
        out.Put(place.Digits + static_cast<std::uint32_t>(j / 2), HexPairByte(s[at], s[at + 1]));
    }
}

template <std::size_t N>
void ReadCode(const RadioImage& image, const CodePlace& place, FixedText<N>& code, std::int16_t& length) {
    int count = image[place.Count];
    if (count > place.MaxDigits) count = 0;
    std::string s = HexTextOf(image, place.Digits, static_cast<std::size_t>((count + 1) / 2));
    s.resize(static_cast<std::size_t>(count));
    length = static_cast<std::int16_t>(count);
    // A code that fills its field has no NUL.
    SetFixedText(code, s);
}

}  // namespace

void SetCommDataByDTMF(DataState& data, AreaWriter& out) {
    DtmfSettings& d = data.Radio.Settings.Dtmf;

    // Out-of-range characters and times go to the radio as the radio's
    // defaults (group: off); the record keeps what it holds.
    out.Put(kSeparatorChar, IsKeyCharacter(d.SeparatorChar) ? d.SeparatorChar : kDefaultSeparator);
    out.Put(kGroupChar, IsKeyCharacter(d.GroupChar) ? d.GroupChar : 0xFF);
    out.Put(kDecodeResponse, d.DecodeResponse > kLastDecodeResponse ? 0 : d.DecodeResponse);
    out.Put(kPreSendDelay, d.PreSendDelay);
    out.Put(kFirstDigitDelay, d.FirstDigitDelay > kLastFirstDigitDelay ? 0 : d.FirstDigitDelay);
    out.Put(kResetTime, d.ResetTime);

    std::string id = TrimAtNull(d.OwnId);
    if (IsNumeric(id)) {
        while (id.size() < kOwnIdDigits) id.push_back('0');
    } else {
        id = std::string(kOwnIdDigits, '0');
    }
    AssignFixedText(d.OwnId, id);
    for (std::size_t i = 0; i < kOwnIdDigits; ++i) out.Put(mem::kDtmfOwnId + i, DecimalDigitByte(id[i]));

    out.Put(kSideTone, d.SideTone);
    out.Put(kPostSendDelay, d.PostSendDelay);
    out.Put(kPauseTime, d.PauseTime);

    WriteCode(out, kKillCode, d.KillCode.Code, d.KillCode.Length);
    WriteCode(out, kStunCode, d.StunCode.Code, d.StunCode.Length);
    WriteCode(out, kPttIdBot, d.PttIdBot.Code, d.PttIdBot.Length);
    WriteCode(out, kPttIdEot, d.PttIdEot.Code, d.PttIdEot.Length);
    for (std::size_t k = 0; k < d.Codes.size(); ++k) {
        WriteCode(out, CodeMemory(k), d.Codes[k].Code, d.Codes[k].Length);
    }
}

void GetCommDataByDTMF(RadioImage& image, DataState& data) {
    DtmfSettings& d = data.Radio.Settings.Dtmf;

    d.SeparatorChar = IsKeyCharacter(image[kSeparatorChar]) ? image[kSeparatorChar] : kDefaultSeparator;
    // 0xFF is "off" and stays off; any other unknown byte gives "A".
    const std::uint8_t group = image[kGroupChar];
    d.GroupChar = IsKeyCharacter(group) ? group : (group == 0xFF ? kGroupOff : kDefaultGroup);
    if (image[kDecodeResponse] > kLastDecodeResponse) image[kDecodeResponse] = 0;
    d.DecodeResponse = image[kDecodeResponse];
    d.PreSendDelay = image[kPreSendDelay];
    if (image[kFirstDigitDelay] > kLastFirstDigitDelay) image[kFirstDigitDelay] = 0;
    d.FirstDigitDelay = image[kFirstDigitDelay];
    d.ResetTime = image[kResetTime];

    std::string id;
    for (std::size_t i = 0; i < kOwnIdDigits; ++i) {
        const std::uint8_t digit = image[mem::kDtmfOwnId + i];
        if (digit > 9) {
            id = std::string(kOwnIdDigits, '0');
            break;
        }
        id.push_back(static_cast<char>('0' + digit));
    }
    AssignFixedText(d.OwnId, id);

    d.SideTone = image[kSideTone];
    d.PostSendDelay = image[kPostSendDelay];
    d.PauseTime = image[kPauseTime];

    ReadCode(image, kKillCode, d.KillCode.Code, d.KillCode.Length);
    ReadCode(image, kStunCode, d.StunCode.Code, d.StunCode.Length);
    ReadCode(image, kPttIdBot, d.PttIdBot.Code, d.PttIdBot.Length);
    ReadCode(image, kPttIdEot, d.PttIdEot.Code, d.PttIdEot.Length);
    for (std::size_t k = 0; k < d.Codes.size(); ++k) {
        ReadCode(image, CodeMemory(k), d.Codes[k].Code, d.Codes[k].Length);
    }
}

}  // namespace k26
