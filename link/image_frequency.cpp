#include "link/image_frequency.h"

#include <algorithm>
#include <string>

#include "core/default_band_limit.h"
#include "core/fixed_text.h"
#include "core/fixed_text_fill.h"
#include "core/new_data.h"
#include "core/number_helpers.h"
#include "core/strict_number.h"

namespace k26 {

namespace {

// Byte offsets inside a channel slot.
constexpr int kSlotRxFreq = 0;
constexpr int kSlotTxOffset = 4;
constexpr int kSlotStep = 8;
constexpr int kSlotFlags1 = 9;
constexpr int kSlotFlags2 = 10;
constexpr int kSlotToneTypes = 11;
constexpr int kSlotTxCtcss = 12;
constexpr int kSlotRxCtcss = 13;
constexpr int kSlotTxDcsLow = 14;
constexpr int kSlotRxDcsLow = 15;
constexpr int kSlotSignalKind = 16;
constexpr int kSlotTwoToneIndex = 17;
constexpr int kSlotFiveToneIndex = 18;
constexpr int kSlotName = 19;
constexpr int kSlotNameLength = 7;
constexpr int kSlotBusyLock = 26;
constexpr int kSlotRadioSpare = 27;
constexpr int kSlotPttIdModes = 28;
constexpr int kSlotSquelchMode = 29;
constexpr int kSlotScrambler = 30;

constexpr int kPttIdDigits = 5;
// Ids with bitmap bits: memory channels, PA and PB.
constexpr int kBitmapIds = kChannelIdPB;

// Shift direction: data 0, 1, 2 travel as radio codes 0, 2, 3; the radio's
// code 1 means the same as 0.
int ShiftDirCode(long long dir) {
    switch (dir) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 3;
        default: throw ImageWriteError("shift direction " + std::to_string(dir) + " has no radio code");
    }
}
std::int16_t ShiftDirOfCode(int code) { return static_cast<std::int16_t>(code <= 1 ? 0 : code - 1); }

// The first 8 of the 9 digits of a stored frequency, as 4 bytes.
void PutFrequency(AreaWriter& out, std::uint32_t address, std::string s) {
    while (s.size() < 8) s += '0';
    for (int j = 0; j < 4; ++j) out.Put(address + j, HexPairByte(s[2 * j], s[2 * j + 1]));
}

void WriteSlot(AreaWriter& out, std::uint16_t a, const ChannelRecord& rec) {
    std::string rx = TrimAtNull(rec.RxFreq);
    if (rx.empty()) rx = "FFFFFFFF";
    PutFrequency(out, a + kSlotRxFreq, rx);
    // The offset field is sent as it stands, without trimming.
    PutFrequency(out, a + kSlotTxOffset, std::string(rec.TxOffset.data(), rec.TxOffset.size()));

    out.Put(a + kSlotStep, rec.Step);
    // Bit 8 of each DCS code goes into a flag byte, its low 8 bits into a
    // byte of their own; a code outside 0 to 511 fits neither.
    const auto dcsHigh = [](std::int16_t dcs) { return dcs < 0 ? -1 : dcs / 256; };
    out.Put(a + kSlotFlags1, PackBits({{rec.TxInhibit, 0, 1},
                                       {rec.Reverse, 1, 1},
                                       {rec.Bandwidth, 2, 2},
                                       {rec.TxDcsInvert, 4, 1},
                                       {dcsHigh(rec.TxDcs), 5, 1},
                                       {rec.PttIdDecode, 6, 1}}));
    out.Put(a + kSlotFlags2, PackBits({{ShiftDirCode(rec.ShiftDir), 0, 2},
                                       {rec.TxPower, 2, 2},
                                       {rec.RxDcsInvert, 4, 1},
                                       {dcsHigh(rec.RxDcs), 5, 1},
                                       {rec.Compander, 6, 1},
                                       {rec.Talkaround, 7, 1}}));
    out.Put(a + kSlotToneTypes,
            PackBits({{rec.TxToneType, 0, 2}, {rec.RxToneType, 2, 2}, {rec.DtmfCodeIndex, 4, 4}}));
    out.Put(a + kSlotTxCtcss, rec.TxCtcss);
    out.Put(a + kSlotRxCtcss, rec.RxCtcss);
    out.Put(a + kSlotTxDcsLow, rec.TxDcs < 0 ? rec.TxDcs : rec.TxDcs % 256);
    out.Put(a + kSlotRxDcsLow, rec.RxDcs < 0 ? rec.RxDcs : rec.RxDcs % 256);
    out.Put(a + kSlotSignalKind, rec.SignalKind);
    out.Put(a + kSlotTwoToneIndex, rec.TwoToneIndex);
    out.Put(a + kSlotFiveToneIndex, rec.FiveToneIndex);
    out.PutText(a + kSlotName, kSlotNameLength, TrimAtNull(rec.Name), 0x20);
    out.Put(a + kSlotBusyLock, rec.BusyLock);
    out.Put(a + kSlotRadioSpare, rec.RadioSpare);
    out.Put(a + kSlotPttIdModes, PackBits({{rec.DtmfPttIdMode, 0, 4}, {rec.FiveTonePttIdMode, 4, 4}}));
    out.Put(a + kSlotSquelchMode, rec.SquelchMode);
    out.Put(a + kSlotScrambler, rec.Scrambler);
}

void WritePttIdCode(AreaWriter& out, int id, const ChannelRecord& rec) {
    std::string s = TrimAtNull(rec.PttIdCode);
    while (s.size() < kPttIdDigits) s += '0';
    const std::uint32_t a = mem::kChannelPttIdCodes + kPttIdDigits * (id - 1);
    for (int i = 0; i < kPttIdDigits; ++i) out.Put(a + i, HexDigitByte(s[static_cast<std::size_t>(i)]));
}

// A read channel starts from this record: the fields the slot does not
// carry get these values, never those of an earlier channel.
ChannelRecord CleanReadChannel() {
    ChannelRecord rec{};
    rec.ScanSkip = 1;  // the VFO has no scan-skip bit; it is not scanned
    SetFixedText(rec.PttIdCode, "00000");
    SetFixedText(rec.Name, "");
    return rec;
}

void ReadSlot(const RadioImage& image, std::uint16_t a, const std::string& rx, ChannelRecord& rec) {
    const auto at = [&](int offset) { return image.Bytes[static_cast<std::size_t>(a + offset)]; };
    std::string tx = HexTextOf(image, a + kSlotTxOffset, 4);
    if (!IsNumeric(tx)) tx = "00000000";

    rec.Step = at(kSlotStep);
    SetFixedText(rec.RxFreq, rx + NinthDigitAfter(rx.back()));
    SetFixedText(rec.TxOffset, tx + NinthDigitAfter(tx.back()));

    const std::uint8_t f1 = at(kSlotFlags1);
    rec.TxInhibit = static_cast<std::int16_t>(BitsOf(f1, 0, 1));
    rec.Reverse = static_cast<std::int16_t>(BitsOf(f1, 1, 1));
    rec.Bandwidth = static_cast<std::int16_t>(BitsOf(f1, 2, 2));
    rec.TxDcsInvert = static_cast<std::int16_t>(BitsOf(f1, 4, 1));
    rec.TxDcsHigh = static_cast<std::int16_t>(BitsOf(f1, 5, 1));
    rec.PttIdDecode = static_cast<std::int16_t>(BitsOf(f1, 6, 1));

    const std::uint8_t f2 = at(kSlotFlags2);
    rec.ShiftDir = ShiftDirOfCode(BitsOf(f2, 0, 2));
    rec.TxPower = static_cast<std::int16_t>(std::min(BitsOf(f2, 2, 2), 2));
    rec.RxDcsInvert = static_cast<std::int16_t>(BitsOf(f2, 4, 1));
    rec.RxDcsHigh = static_cast<std::int16_t>(BitsOf(f2, 5, 1));
    rec.Compander = static_cast<std::int16_t>(BitsOf(f2, 6, 1));
    rec.Talkaround = static_cast<std::int16_t>(BitsOf(f2, 7, 1));

    const std::uint8_t tones = at(kSlotToneTypes);
    rec.TxToneType = static_cast<std::int16_t>(BitsOf(tones, 0, 2));
    rec.RxToneType = static_cast<std::int16_t>(BitsOf(tones, 2, 2));
    rec.DtmfCodeIndex = static_cast<std::int16_t>(BitsOf(tones, 4, 4));

    rec.TxCtcss = at(kSlotTxCtcss);
    rec.RxCtcss = at(kSlotRxCtcss);
    rec.TxDcs = static_cast<std::int16_t>(rec.TxDcsHigh * 256 + at(kSlotTxDcsLow));
    rec.RxDcs = static_cast<std::int16_t>(rec.RxDcsHigh * 256 + at(kSlotRxDcsLow));
    rec.SignalKind = at(kSlotSignalKind);
    rec.TwoToneIndex = at(kSlotTwoToneIndex);
    rec.FiveToneIndex = at(kSlotFiveToneIndex);

    std::string name;
    for (int i = 0; i < kSlotNameLength; ++i) name += static_cast<char>(at(kSlotName + i));
    SetFixedText(rec.Name, TrimAtNull(name));

    rec.BusyLock = at(kSlotBusyLock);
    rec.RadioSpare = at(kSlotRadioSpare);
    rec.DtmfPttIdMode = static_cast<std::int16_t>(BitsOf(at(kSlotPttIdModes), 0, 4));
    rec.FiveTonePttIdMode = static_cast<std::int16_t>(BitsOf(at(kSlotPttIdModes), 4, 4));
    rec.SquelchMode = at(kSlotSquelchMode);
    rec.Scrambler = at(kSlotScrambler);
}

void ReadPttIdCode(RadioImage& image, int id, ChannelRecord& rec) {
    const std::size_t a = mem::kChannelPttIdCodes + kPttIdDigits * static_cast<std::size_t>(id - 1);
    std::string digits;
    for (int i = 0; i < kPttIdDigits; ++i) {
        std::uint8_t& b = image.Bytes[a + static_cast<std::size_t>(i)];
        if (b > 15) b = 0;
        digits += ByteToHex2(b).back();
    }
    SetFixedText(rec.PttIdCode, digits);
}

}  // namespace

std::uint16_t ChannelSlotAddress(int id) {
    switch (id) {
        case kChannelIdPA: return mem::kSlotPA;
        case kChannelIdPB: return mem::kSlotPB;
        case kChannelIdVFO: return mem::kSlotVFO;
        default:
            if (id < kFirstMemoryChannelId || id > kLastMemoryChannelId)
                throw ImageWriteError("channel id " + std::to_string(id) + " does not exist");
            return static_cast<std::uint16_t>(mem::kMemorySlots + mem::kChannelSlotSize * (id - 1));
    }
}

void SetCommDataByFrequency(DataState& data, AreaWriter& out) {
    const BandLimits& band = data.Radio.Band;
    const double limits[4] = {band.RxLow, band.RxHigh, band.TxLow, band.TxHigh};
    for (int i = 0; i < 4; ++i) out.PutBytes(mem::kBandLimits + mem::kBandLimitSize * i, BandLimitBytes(limits[i]));

    const int count = data.Radio.ChannelCount;
    if (count < 0 || count > static_cast<int>(kChannelTableSize))
        throw ImageWriteError("channel count " + std::to_string(count) + " is out of range");

    // Every entry starts absent and skipped; each channel clears its own bits.
    out.ResetBitmap(AreaId::ChannelPresentBitmap);
    out.ResetBitmap(AreaId::ScanSkipBitmap);

    bool hasVfo = false;
    for (int p = 0; p < count; ++p) {
        const ChannelRecord& rec = data.Channels[static_cast<std::size_t>(p)];
        const std::uint16_t slot = ChannelSlotAddress(rec.Id);
        if (rec.Id <= kBitmapIds) {
            if (rec.Used == 1) out.ClearBitmapBit(mem::kChannelPresentBitmap, rec.Id - 1);
            if (rec.ScanSkip == 0) out.ClearBitmapBit(mem::kScanSkipBitmap, rec.Id - 1);
        }
        hasVfo = hasVfo || rec.Id == kChannelIdVFO;
        WriteSlot(out, slot, rec);
        if (rec.Id <= kLastMemoryChannelId) WritePttIdCode(out, rec.Id, rec);
    }
    // A radio always has a VFO: without one in the data, an empty slot would
    // come back as a VFO at 0 MHz.
    if (!hasVfo) WriteSlot(out, mem::kSlotVFO, DefaultVfoChannel());
}

void GetCommDataByFrequency(RadioImage& image, DataState& data) {
    data.Radio.ChannelCount = 0;

    double* limits[4] = {&data.Radio.Band.RxLow, &data.Radio.Band.RxHigh, &data.Radio.Band.TxLow,
                         &data.Radio.Band.TxHigh};
    for (int i = 0; i < 4; ++i) {
        const std::string s = HexTextOf(image, mem::kBandLimits + mem::kBandLimitSize * i, 4);
        const auto mhz = IsNumeric(s) ? ParseNumber(s.substr(0, 4) + "." + s.substr(4)) : std::nullopt;
        *limits[i] = mhz ? *mhz : DefaultBandLimit(i);
    }

    for (int k = 0; k < kChannelIdVFO; ++k) {
        const int id = k + 1;
        const bool present = id == kChannelIdVFO || !BitmapBitSet(image, mem::kChannelPresentBitmap, k);
        if (!present) continue;

        const std::uint16_t slot = ChannelSlotAddress(id);
        std::string rx = HexTextOf(image, slot, 4);
        if (!IsNumeric(rx) || rx == "FFFFFFFF") continue;

        ChannelRecord rec = CleanReadChannel();
        rec.Id = static_cast<std::int16_t>(id);
        rec.Used = 1;
        if (id <= kBitmapIds) rec.ScanSkip = BitmapBitSet(image, mem::kScanSkipBitmap, k) ? 1 : 0;
        ReadSlot(image, slot, rx, rec);
        if (id <= kLastMemoryChannelId) ReadPttIdCode(image, id, rec);

        data.Channels[static_cast<std::size_t>(data.Radio.ChannelCount)] = rec;
        ++data.Radio.ChannelCount;
    }
}

}  // namespace k26
