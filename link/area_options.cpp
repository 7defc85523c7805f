#include "link/area_options.h"

#include <string>

#include "core/fixed_text.h"
#include "link/area_codec.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

constexpr std::size_t kMessageWidth = Area(AreaId::PowerOnMessage).Length;
constexpr std::size_t kPasswordWidth = Area(AreaId::PowerOnPassword).Length;

// The option bytes, by address.
constexpr std::size_t kOpt1702 = mem::kOptions;
constexpr std::size_t kOpt1703 = mem::kOptions + 0x01;
constexpr std::size_t kOpt1704 = mem::kOptions + 0x02;
constexpr std::size_t kOpt1705 = mem::kOptions + 0x03;
constexpr std::size_t kOpt1707 = mem::kOptions + 0x05;
constexpr std::size_t kOpt1702Sub = mem::kOptions + 0x06;
constexpr std::size_t kOpt1709 = mem::kOptions + 0x07;
constexpr std::size_t kOpt1710 = mem::kOptions + 0x08;
constexpr std::size_t kZero1 = mem::kOptions + 0x09;
constexpr std::size_t kZero2 = mem::kOptions + 0x0A;
constexpr std::size_t kOpt1711 = mem::kOptions + 0x0B;
constexpr std::size_t kOpt1712 = mem::kOptions + 0x0C;
constexpr std::size_t kZero3 = mem::kOptions + 0x0D;
constexpr std::size_t kOpt1713 = mem::kOptions + 0x0E;
constexpr std::size_t kOpt1714 = mem::kOptions + 0x0F;
constexpr std::size_t kBits1 = mem::kOptions + 0x10;  // Opt1716, TailToneElimination, AniOn
constexpr std::size_t kBusyLock = mem::kOptions + 0x11;
constexpr std::size_t kSendTime = mem::kOptions + 0x12;
constexpr std::size_t kBits2 = mem::kOptions + 0x13;  // FunctionOperation, InternalFunctionOperation, -, InitialiseKeys
constexpr std::size_t kOpt1718 = mem::kOptions + 0x14;
constexpr std::size_t kOpt1719 = mem::kOptions + 0x15;
constexpr std::size_t kPasswordOn = mem::kPowerOnPasswordOn;

std::int16_t Bit(std::uint8_t b, int n) { return static_cast<std::int16_t>((b >> n) & 1); }

void WriteOptions(const SettingsRecord& settings, RadioImage& image) {
    const OptionRecord& o = settings.Options;
    const DtmfSettings& d = settings.Dtmf;
    AreaWriter out(image, AreaOwner::Option);

    // Shorter texts are followed by 0x00; password digits travel as their
    // characters.
    PutText(out, mem::kPowerOnPassword, kPasswordWidth, TrimAtNull(FieldView(o.PowerOnPassword)), 0x00);

    out.Put(kOpt1702, FitByte(o.Opt1702));
    out.Put(kOpt1703, FitByte(o.Opt1703));
    out.Put(kOpt1704, FitByte(o.Opt1704));
    out.Put(kOpt1705, FitByte(o.Opt1705));
    out.Put(kOpt1707, FitByte(o.Opt1707));
    out.Put(kOpt1702Sub, FitByte(o.Opt1702Sub));
    out.Put(kOpt1709, FitByte(o.Opt1709));
    out.Put(kOpt1710, FitByte(o.Opt1710));
    out.Put(kZero1, 0x00);
    out.Put(kZero2, 0x00);
    out.Put(kOpt1711, FitByte(o.Opt1711));
    out.Put(kOpt1712, FitByte(o.Opt1712));
    out.Put(kZero3, 0x00);
    out.Put(kOpt1713, FitByte(o.Opt1713));
    out.Put(kOpt1714, FitByte(o.Opt1714));
    out.Put(kBits1, static_cast<std::uint8_t>(FitBit(o.Opt1716) | FitBit(o.TailToneElimination) << 1 |
                                              FitBit(d.AniOn) << 2));
    out.Put(kBusyLock, FitByte(o.BusyLock));
    out.Put(kSendTime, FitByte(d.SendTime));
    out.Put(kBits2, static_cast<std::uint8_t>(FitBit(o.FunctionOperation) |
                                              FitBit(o.InternalFunctionOperation) << 1 |
                                              FitBit(o.InitialiseKeys) << 3));
    out.Put(kOpt1718, FitByte(o.Opt1718));
    out.Put(kOpt1719, FitByte(o.Opt1719));
    out.Put(kPasswordOn, FitByte(o.PowerOnPasswordOn));

    PutText(out, mem::kPowerOnMessage, kMessageWidth, TrimAtNull(FieldView(o.PowerOnMessage)), 0x00);
}

}  // namespace

bool WriteOptionArea(const SettingsRecord& settings, RadioImage& image) {
    try {
        WriteOptions(settings, image);
        return true;
    } catch (const ImageWriteError&) {
        return false;
    }
}

void ReadOptionArea(const RadioImage& image, SettingsRecord& settings) {
    OptionRecord& o = settings.Options;
    DtmfSettings& d = settings.Dtmf;
    const auto b = [&](std::size_t address) { return image[address]; };

    o.PowerOnPassword = ToField<kPasswordWidth>(
        ReadTextUntil(image, mem::kPowerOnPassword, kPasswordWidth, kStopAtNulOrFF));
    o.Opt1702 = b(kOpt1702);
    o.Opt1703 = b(kOpt1703);
    o.Opt1704 = b(kOpt1704);
    o.Opt1705 = b(kOpt1705);
    o.Opt1707 = b(kOpt1707);
    o.Opt1702Sub = b(kOpt1702Sub) > 1 ? 0 : b(kOpt1702Sub);
    o.Opt1709 = b(kOpt1709);
    o.Opt1710 = b(kOpt1710);
    o.Opt1711 = b(kOpt1711);
    o.Opt1712 = b(kOpt1712);
    o.Opt1713 = b(kOpt1713);
    o.Opt1714 = b(kOpt1714);
    o.Opt1716 = Bit(b(kBits1), 0);
    o.TailToneElimination = Bit(b(kBits1), 1);
    d.AniOn = Bit(b(kBits1), 2);
    o.BusyLock = b(kBusyLock);
    d.SendTime = b(kSendTime);
    o.FunctionOperation = Bit(b(kBits2), 0);
    o.InternalFunctionOperation = Bit(b(kBits2), 1);
    o.InitialiseKeys = Bit(b(kBits2), 3);
    o.Opt1718 = b(kOpt1718);
    o.Opt1719 = b(kOpt1719);
    o.PowerOnPasswordOn = b(kPasswordOn);
    o.PowerOnMessage = ToField<kMessageWidth>(
        ReadTextUntil(image, mem::kPowerOnMessage, kMessageWidth, kStopAtNulOrFF));
}

}  // namespace k26
