#include "link/area_dtmf.h"

#include "link/field_bytes.h"
#include "link/field_texts.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

using D = DtmfSettings;

constexpr std::uint32_t kAt = mem::kDtmfSettings;
constexpr std::uint32_t kAt2 = AreaStart(AreaId::DtmfSettings2);
constexpr std::size_t kOwnIdDigits = Area(AreaId::DtmfOwnId).Length;

// A, B, C, D, * and # are 10 to 15. Out of range, the separator is sent
// and read as "*"; the group character is sent as 0xFF ("off"), which reads
// back as off, and any other unknown byte reads as "A". The record keeps
// what it holds.
constexpr DefaultOutside kSeparatorChar{10, 15, 14, 14};
constexpr DefaultOutside kGroupChar{10, 15, 0xFF, 10};

// A code of L digits: (L + 1) / 2 digit bytes from the code's place, the
// first digit in the high nibble (an odd length leaves 0 in the last low
// nibble), and its count after the window. A count above the window's
// digits is sent and read as 0, so nothing spills past it.
template <typename Code>
constexpr auto CodeFields(AreaId digits, AreaId count) {
    const long long most = Area(digits).Length * 2;
    return Fields(Byte(AreaStart(count) - AreaStart(digits), &Code::Length, ZeroAbove{most}),
                  HexPairs(0, &Code::Code, &Code::Length, most, '0', false));
}
// Kill and stun codes of up to 14 digits; the PTT-ID codes and the code
// memories of up to 24 share one layout.
constexpr auto kShortCode = CodeFields<DtmfShortCode>(AreaId::DtmfKillDigits, AreaId::DtmfKillLength);
constexpr auto kCode = CodeFields<DtmfCode>(AreaId::DtmfCodeDigits, AreaId::DtmfCodeLength);
static_assert(mem::kDtmfStunLength - mem::kDtmfStunDigits == mem::kDtmfKillLength - mem::kDtmfKillDigits);
static_assert(mem::kDtmfPttIdBotLength - mem::kDtmfPttIdBotDigits == mem::kDtmfCodeLengthOffset);
static_assert(mem::kDtmfPttIdEotLength - mem::kDtmfPttIdEotDigits == mem::kDtmfCodeLengthOffset);

constexpr auto kDtmfFields = Fields(
    Byte(kAt + 0, &D::SeparatorChar, kSeparatorChar),
    Byte(kAt + 1, &D::GroupChar, kGroupChar),
    Byte(kAt + 2, &D::DecodeResponse, InPlace<ZeroAbove>{{2}}),
    Byte(kAt + 3, &D::PreSendDelay),
    Byte(kAt + 4, &D::FirstDigitDelay, InPlace<ZeroAbove>{{250}}),
    Byte(kAt + 5, &D::ResetTime),
    PaddedNumber(mem::kDtmfOwnId, kOwnIdDigits, &D::OwnId),
    Byte(kAt2 + 0, &D::SideTone),
    Byte(kAt2 + 1, &D::PostSendDelay),
    Byte(kAt2 + 2, &D::PauseTime),
    Nested(mem::kDtmfKillDigits, &D::KillCode, kShortCode),
    Nested(mem::kDtmfStunDigits, &D::StunCode, kShortCode),
    Nested(mem::kDtmfPttIdBotDigits, &D::PttIdBot, kCode),
    Nested(mem::kDtmfPttIdEotDigits, &D::PttIdEot, kCode),
    List(mem::kDtmfCodes, mem::kDtmfCodeSize, &D::Codes, kCode));

}  // namespace

void SetCommDataByDTMF(DataState& data, AreaWriter& out) { PutFields(out, {}, data.Radio.Settings.Dtmf, kDtmfFields); }

void GetCommDataByDTMF(RadioImage& image, DataState& data) {
    GetFields(image, {}, data.Radio.Settings.Dtmf, kDtmfFields);
}

}  // namespace k26
