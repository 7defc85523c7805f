#include "link/area_dtmf.h"

#include <string>

#include "core/fixed_text.h"
#include "core/number_helpers.h"
#include "core/strict_number.h"
#include "link/area_codec.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

constexpr std::size_t kSeparatorChar = mem::kDtmfSettings;
constexpr std::size_t kGroupChar = mem::kDtmfSettings + 1;
constexpr std::size_t kDecodeResponse = mem::kDtmfSettings + 2;
constexpr std::size_t kPreSendDelay = mem::kDtmfSettings + 3;
constexpr std::size_t kFirstDigitDelay = mem::kDtmfSettings + 4;
constexpr std::size_t kResetTime = mem::kDtmfSettings + 5;
constexpr std::size_t kOwnId = mem::kDtmfOwnId;
constexpr std::size_t kSideTone = AreaStart(AreaId::DtmfSettings2);
constexpr std::size_t kPostSendDelay = AreaStart(AreaId::DtmfSettings2) + 1;
constexpr std::size_t kPauseTime = AreaStart(AreaId::DtmfSettings2) + 2;

constexpr std::size_t kOwnIdDigits = Area(AreaId::DtmfOwnId).Length;
constexpr std::int16_t kGroupOff = 255;
constexpr std::int16_t kDefaultSeparator = 14;  // "*"
constexpr std::int16_t kDefaultGroup = 10;      // "A"

// Where one code lies: its digits (two per byte), its digit count, and the
// most digits its window holds.
struct CodePlace {
    std::size_t Digits;
    std::size_t Count;
    int MaxDigits;
};

constexpr CodePlace Place(AreaId digits, std::size_t block, AreaId count) {
    return {Area(digits).BlockStart(block), Area(count).BlockStart(block), Area(digits).Length * 2};
}
constexpr CodePlace kKillCode = Place(AreaId::DtmfKillDigits, 0, AreaId::DtmfKillLength);
constexpr CodePlace kStunCode = Place(AreaId::DtmfStunDigits, 0, AreaId::DtmfStunLength);
constexpr CodePlace kPttIdBot = Place(AreaId::DtmfPttIdBotDigits, 0, AreaId::DtmfPttIdBotLength);
constexpr CodePlace kPttIdEot = Place(AreaId::DtmfPttIdEotDigits, 0, AreaId::DtmfPttIdEotLength);
constexpr CodePlace CodeMemory(std::size_t k) {
    return Place(AreaId::DtmfCodeDigits, k, AreaId::DtmfCodeLength);
}
static_assert(kKillCode.MaxDigits == 14 && kPttIdBot.MaxDigits == 24 && CodeMemory(0).MaxDigits == 24);

bool IsSeparatorOrGroupCode(long v) { return v >= 10 && v <= 15; }

// A code of L digits fills (L + 1) / 2 bytes, the first digit in the high
// nibble; an odd length leaves 0 in the last low nibble. A length above the
// window counts as 0, so nothing spills past the window.
template <std::size_t N>
void WriteCode(AreaWriter& out, const CodePlace& place, const FixedText<N>& code, std::int16_t length) {
    const int count = length > place.MaxDigits ? 0 : length;
    const std::uint8_t countByte = FitByte(count);
    std::string s = TrimAtNull(FieldView(code));
    while (static_cast<int>(s.size()) < count) s.push_back('0');
    if (s.size() % 2 != 0) s.push_back('0');
    out.Put(place.Count, countByte);
    for (int j = 0; j < count; j += 2) {
        out.Put(place.Digits + static_cast<std::size_t>(j / 2),
                HexPairByte(s[static_cast<std::size_t>(j)], s[static_cast<std::size_t>(j + 1)]));
    }
}

template <std::size_t N>
void ReadCode(const RadioImage& image, const CodePlace& place, FixedText<N>& code, std::int16_t& length) {
    int count = image[place.Count];
    if (count > place.MaxDigits) count = 0;
    std::string s;
    for (int i = 0; i < (count + 1) / 2; ++i) {
        s += ByteToHex2(image[place.Digits + static_cast<std::size_t>(i)]);
    }
    s.resize(static_cast<std::size_t>(count));
    length = static_cast<std::int16_t>(count);
    code = ToFieldWithNul<N>(s);
}

void WriteDtmf(DtmfSettings& d, RadioImage& image) {
    AreaWriter out(image, AreaOwner::Dtmf);

    // Out-of-range characters and times go to the radio as its defaults
    // (group: off); the record keeps what it holds.
    out.Put(kSeparatorChar,
            static_cast<std::uint8_t>(IsSeparatorOrGroupCode(d.SeparatorChar) ? d.SeparatorChar : kDefaultSeparator));
    out.Put(kGroupChar, static_cast<std::uint8_t>(IsSeparatorOrGroupCode(d.GroupChar) ? d.GroupChar : 0xFF));
    out.Put(kDecodeResponse, d.DecodeResponse > 2 ? std::uint8_t{0} : FitByte(d.DecodeResponse));
    out.Put(kPreSendDelay, FitByte(d.PreSendDelay));
    out.Put(kFirstDigitDelay, d.FirstDigitDelay > 250 ? std::uint8_t{0} : FitByte(d.FirstDigitDelay));
    out.Put(kResetTime, FitByte(d.ResetTime));

    std::string id = TrimAtNull(FieldView(d.OwnId));
    if (IsNumeric(id)) {
        while (id.size() < kOwnIdDigits) id.push_back('0');
    } else {
        id = "000";
    }
    d.OwnId = ToField<kOwnIdDigits>(id);
    for (std::size_t i = 0; i < kOwnIdDigits; ++i) out.Put(kOwnId + i, DecimalDigitByte(id[i]));

    out.Put(kSideTone, FitByte(d.SideTone));
    out.Put(kPostSendDelay, FitByte(d.PostSendDelay));
    out.Put(kPauseTime, FitByte(d.PauseTime));

    WriteCode(out, kKillCode, d.KillCode.Code, d.KillCode.Length);
    WriteCode(out, kStunCode, d.StunCode.Code, d.StunCode.Length);
    WriteCode(out, kPttIdBot, d.PttIdBot.Code, d.PttIdBot.Length);
    WriteCode(out, kPttIdEot, d.PttIdEot.Code, d.PttIdEot.Length);
    for (std::size_t k = 0; k < d.Codes.size(); ++k) {
        WriteCode(out, CodeMemory(k), d.Codes[k].Code, d.Codes[k].Length);
    }
}

}  // namespace

bool WriteDtmfArea(DtmfSettings& dtmf, RadioImage& image) {
    try {
        WriteDtmf(dtmf, image);
        return true;
    } catch (const ImageWriteError&) {
        return false;
    }
}

void ReadDtmfArea(const RadioImage& image, DtmfSettings& d) {
    const auto b = [&](std::size_t address) { return image[address]; };

    d.SeparatorChar = IsSeparatorOrGroupCode(b(kSeparatorChar)) ? b(kSeparatorChar) : kDefaultSeparator;
    // 0xFF is "off" and stays off; other unknown bytes give "A".
    if (IsSeparatorOrGroupCode(b(kGroupChar))) {
        d.GroupChar = b(kGroupChar);
    } else {
        d.GroupChar = b(kGroupChar) == 0xFF ? kGroupOff : kDefaultGroup;
    }
    d.DecodeResponse = b(kDecodeResponse) > 2 ? 0 : b(kDecodeResponse);
    d.PreSendDelay = b(kPreSendDelay);
    d.FirstDigitDelay = b(kFirstDigitDelay) > 250 ? 0 : b(kFirstDigitDelay);
    d.ResetTime = b(kResetTime);

    std::string id;
    for (std::size_t i = 0; i < kOwnIdDigits; ++i) {
        if (b(kOwnId + i) > 9) {
            id = "000";
            break;
        }
        id.push_back(static_cast<char>('0' + b(kOwnId + i)));
    }
    d.OwnId = ToField<kOwnIdDigits>(id);

    d.SideTone = b(kSideTone);
    d.PostSendDelay = b(kPostSendDelay);
    d.PauseTime = b(kPauseTime);

    ReadCode(image, kKillCode, d.KillCode.Code, d.KillCode.Length);
    ReadCode(image, kStunCode, d.StunCode.Code, d.StunCode.Length);
    ReadCode(image, kPttIdBot, d.PttIdBot.Code, d.PttIdBot.Length);
    ReadCode(image, kPttIdEot, d.PttIdEot.Code, d.PttIdEot.Length);
    for (std::size_t k = 0; k < d.Codes.size(); ++k) {
        ReadCode(image, CodeMemory(k), d.Codes[k].Code, d.Codes[k].Length);
    }
}

}  // namespace k26
