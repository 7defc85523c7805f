#include "link/area_options.h"

#include <string>

#include "core/fixed_text.h"
#include "link/area_text.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

constexpr std::size_t kMessageWidth = Area(AreaId::PowerOnMessage).Length;
constexpr std::size_t kPasswordWidth = Area(AreaId::PowerOnPassword).Length;

// The option bytes by address; 0x0224, 0x0236 and 0x0237 are not used.
constexpr std::uint32_t kOpt1702 = mem::kOptions;
constexpr std::uint32_t kOpt1703 = mem::kOptions + 0x01;
constexpr std::uint32_t kOpt1704 = mem::kOptions + 0x02;
constexpr std::uint32_t kOpt1705 = mem::kOptions + 0x03;
constexpr std::uint32_t kOpt1707 = mem::kOptions + 0x05;
constexpr std::uint32_t kOpt1702Sub = mem::kOptions + 0x06;
constexpr std::uint32_t kOpt1709 = mem::kOptions + 0x07;
constexpr std::uint32_t kOpt1710 = mem::kOptions + 0x08;
constexpr std::uint32_t kZero1 = mem::kOptions + 0x09;  // always 0x00
constexpr std::uint32_t kZero2 = mem::kOptions + 0x0A;  // always 0x00
constexpr std::uint32_t kOpt1711 = mem::kOptions + 0x0B;
constexpr std::uint32_t kOpt1712 = mem::kOptions + 0x0C;
constexpr std::uint32_t kZero3 = mem::kOptions + 0x0D;  // always 0x00
constexpr std::uint32_t kOpt1713 = mem::kOptions + 0x0E;
constexpr std::uint32_t kOpt1714 = mem::kOptions + 0x0F;
constexpr std::uint32_t kBits1 = mem::kOptions + 0x10;  // Opt1716, TailToneElimination, AniOn
constexpr std::uint32_t kBusyLock = mem::kOptions + 0x11;
constexpr std::uint32_t kSendTime = mem::kOptions + 0x12;
constexpr std::uint32_t kBits2 = mem::kOptions + 0x13;  // FunctionOperation, InternalFunctionOperation, -, InitialiseKeys
constexpr std::uint32_t kOpt1718 = mem::kOptions + 0x14;
constexpr std::uint32_t kOpt1719 = mem::kOptions + 0x15;
constexpr std::uint32_t kPasswordOn = mem::kPowerOnPasswordOn;

std::int16_t Bit(std::uint8_t b, int n) { return static_cast<std::int16_t>(BitsOf(b, n, 1)); }

}  // namespace

void SetCommDataByOption(DataState& data, AreaWriter& out) {
    const OptionRecord& o = data.Radio.Settings.Options;
    const DtmfSettings& d = data.Radio.Settings.Dtmf;

    // Shorter texts are followed by 0x00; the password's digits travel as
    // their characters.
    out.PutText(mem::kPowerOnPassword, kPasswordWidth, TrimAtNull(o.PowerOnPassword), 0x00);

    out.Put(kOpt1702, o.Opt1702);
    out.Put(kOpt1703, o.Opt1703);
    out.Put(kOpt1704, o.Opt1704);
    out.Put(kOpt1705, o.Opt1705);
    out.Put(kOpt1707, o.Opt1707);
    out.Put(kOpt1702Sub, o.Opt1702Sub);
    out.Put(kOpt1709, o.Opt1709);
    out.Put(kOpt1710, o.Opt1710);
    out.Put(kZero1, 0x00);
    out.Put(kZero2, 0x00);
    out.Put(kOpt1711, o.Opt1711);
    out.Put(kOpt1712, o.Opt1712);
    out.Put(kZero3, 0x00);
    out.Put(kOpt1713, o.Opt1713);
    out.Put(kOpt1714, o.Opt1714);
    out.Put(kBits1, PackBits({{o.Opt1716, 0, 1}, {o.TailToneElimination, 1, 1}, {d.AniOn, 2, 1}}));
    out.Put(kBusyLock, o.BusyLock);
    out.Put(kSendTime, d.SendTime);
    out.Put(kBits2, PackBits({{o.FunctionOperation, 0, 1},
                              {o.InternalFunctionOperation, 1, 1},
                              {o.InitialiseKeys, 3, 1}}));
    out.Put(kOpt1718, o.Opt1718);
    out.Put(kOpt1719, o.Opt1719);
    out.Put(kPasswordOn, o.PowerOnPasswordOn);

    out.PutText(mem::kPowerOnMessage, kMessageWidth, TrimAtNull(o.PowerOnMessage), 0x00);
}

void GetCommDataByOption(RadioImage& image, DataState& data) {
    OptionRecord& o = data.Radio.Settings.Options;
    DtmfSettings& d = data.Radio.Settings.Dtmf;

    // A 0x00 or 0xFF byte ends the text with one NUL; blanks follow it.
    AssignFixedText(o.PowerOnPassword, ImageTextStoppingAtEmpty(image, mem::kPowerOnPassword, kPasswordWidth));
    o.Opt1702 = image[kOpt1702];
    o.Opt1703 = image[kOpt1703];
    o.Opt1704 = image[kOpt1704];
    o.Opt1705 = image[kOpt1705];
    o.Opt1707 = image[kOpt1707];
    o.Opt1702Sub = image[kOpt1702Sub] > 1 ? 0 : image[kOpt1702Sub];
    o.Opt1709 = image[kOpt1709];
    o.Opt1710 = image[kOpt1710];
    o.Opt1711 = image[kOpt1711];
    o.Opt1712 = image[kOpt1712];
    o.Opt1713 = image[kOpt1713];
    o.Opt1714 = image[kOpt1714];
    o.Opt1716 = Bit(image[kBits1], 0);
    o.TailToneElimination = Bit(image[kBits1], 1);
    d.AniOn = Bit(image[kBits1], 2);
    o.BusyLock = image[kBusyLock];
    d.SendTime = image[kSendTime];
    o.FunctionOperation = Bit(image[kBits2], 0);
    o.InternalFunctionOperation = Bit(image[kBits2], 1);
    o.InitialiseKeys = Bit(image[kBits2], 3);
    o.Opt1718 = image[kOpt1718];
    o.Opt1719 = image[kOpt1719];
    o.PowerOnPasswordOn = image[kPasswordOn];
    AssignFixedText(o.PowerOnMessage, ImageTextStoppingAtEmpty(image, mem::kPowerOnMessage, kMessageWidth));
}

}  // namespace k26
