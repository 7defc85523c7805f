#include "link/area_options.h"

#include "link/field_bytes.h"
#include "link/field_texts.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

using S = SettingsRecord;
using O = OptionRecord;
using D = DtmfSettings;
constexpr auto Option = Via(&S::Options);
constexpr auto Dtmf = Via(&S::Dtmf);

constexpr std::uint32_t kAt = mem::kOptions;
constexpr std::size_t kPasswordWidth = Area(AreaId::PowerOnPassword).Length;
constexpr std::size_t kMessageWidth = Area(AreaId::PowerOnMessage).Length;

// The option bytes, the power-on password and message, and two DTMF fields,
// in image addresses. 0x0224, 0x0236 and 0x0237 are not used. Shorter texts
// are followed by 0x00 and read up to a 0x00 or 0xFF byte; the password's
// digits travel as their characters.
constexpr auto kOptionFields = Fields(
    Text(mem::kPowerOnPassword, kPasswordWidth, Option(&O::PowerOnPassword), 0x00),
    Byte(kAt + 0x00, Option(&O::Opt1702)),
    Byte(kAt + 0x01, Option(&O::Opt1703)),
    Byte(kAt + 0x02, Option(&O::Opt1704)),
    Byte(kAt + 0x03, Option(&O::Opt1705)),
    Byte(kAt + 0x05, Option(&O::Opt1707)),
    Byte(kAt + 0x06, Option(&O::Opt1702Sub), ReadsZeroAbove{1}),
    Byte(kAt + 0x07, Option(&O::Opt1709)),
    Byte(kAt + 0x08, Option(&O::Opt1710)),
    Zero(kAt + 0x09),
    Zero(kAt + 0x0A),
    Byte(kAt + 0x0B, Option(&O::Opt1711)),
    Byte(kAt + 0x0C, Option(&O::Opt1712)),
    Zero(kAt + 0x0D),
    Byte(kAt + 0x0E, Option(&O::Opt1713)),
    Byte(kAt + 0x0F, Option(&O::Opt1714)),
    Bits(kAt + 0x10, Bit(0, Option(&O::Opt1716)), Bit(1, Option(&O::TailToneElimination)), Bit(2, Dtmf(&D::AniOn))),
    Byte(kAt + 0x11, Option(&O::BusyLock)),
    Byte(kAt + 0x12, Dtmf(&D::SendTime)),
    Bits(kAt + 0x13, Bit(0, Option(&O::FunctionOperation)), Bit(1, Option(&O::InternalFunctionOperation)),
         Bit(3, Option(&O::InitialiseKeys))),
    Byte(kAt + 0x14, Option(&O::Opt1718)),
    Byte(kAt + 0x15, Option(&O::Opt1719)),
    Byte(mem::kPowerOnPasswordOn, Option(&O::PowerOnPasswordOn)),
    Text(mem::kPowerOnMessage, kMessageWidth, Option(&O::PowerOnMessage), 0x00));

}  // namespace

void SetCommDataByOption(DataState& data, AreaWriter& out) { PutFields(out, {}, data.Radio.Settings, kOptionFields); }

void GetCommDataByOption(RadioImage& image, DataState& data) {
    GetFields(image, {}, data.Radio.Settings, kOptionFields);
}

}  // namespace k26
