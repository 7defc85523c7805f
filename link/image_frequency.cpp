#include "link/image_frequency.h"

#include <string>

#include "core/data/new_data.h"
#include "core/helpers/strict_number.h"
#include "core/texts/fixed_text_fill.h"
#include "link/field_bytes.h"
#include "link/field_texts.h"

namespace k26 {

namespace {

using C = ChannelRecord;
using B = BandLimits;

// Ids with bitmap bits: memory channels, PA and PB.
constexpr int kBitmapIds = kChannelIdPB;
constexpr std::size_t kNameWidth = 7;

// Shift direction: data 0, 1, 2 travel as radio codes 0, 2, 3; the radio's
// code 1 means the same as 0.
struct ShiftDirection {
    long long Sent(long long dir) const {
        switch (dir) {
            case 0: return 0;
            case 1: return 2;
            case 2: return 3;
            default: throw ImageWriteError("shift direction " + std::to_string(dir) + " has no radio code");
        }
    }
    long long Read(long long code) const { return code <= 1 ? 0 : code - 1; }
};

// A DCS code (0 to 511) travels split: its low 8 bits in a byte of their
// own, bit 8 in a flag byte. The flag bit is always sent from the code, and
// read into the code's high-bit field, from which the low byte's reader
// rebuilds the code. A code outside 0 to 511 fits neither.
struct DcsHighBit {
    std::int16_t C::*Code;
    long long Sent(const C& rec, long long) const { return rec.*Code < 0 ? -1 : rec.*Code / 256; }
    long long Read(long long bit) const { return bit; }
};
struct DcsLowByte {
    std::int16_t C::*High;
    long long Sent(long long code) const { return code < 0 ? code : code % 256; }
    long long Read(const C& rec, long long b) const { return rec.*High * 256 + b; }
};

// The band limits rx low, rx high, tx low and tx high, 4 bytes each.
constexpr auto kBandFields = Fields(BandLimit(0, &B::RxLow, 0), BandLimit(4, &B::RxHigh, 1),
                                    BandLimit(8, &B::TxLow, 2), BandLimit(12, &B::TxHigh, 3));
static_assert(mem::kBandLimitSize == 4);

// A channel slot. Byte 31 and bit 7 of byte 9 are not used. The offset
// field is sent as it stands, without trimming. A name is blank-padded (an
// empty name gives seven 0x00) and read over all its bytes, trimmed.
constexpr auto kSlotFields = Fields(
    Frequency(0, &C::RxFreq, FrequencyText::Trimmed),
    Frequency(4, &C::TxOffset, FrequencyText::AsStored),
    Byte(8, &C::Step),
    Bits(9, Bit(0, &C::TxInhibit), Bit(1, &C::Reverse), Part(2, 2, &C::Bandwidth), Bit(4, &C::TxDcsInvert),
         Part(5, 1, &C::TxDcsHigh, DcsHighBit{&C::TxDcs}), Bit(6, &C::PttIdDecode)),
    Bits(10, Part(0, 2, &C::ShiftDir, ShiftDirection{}), Part(2, 2, &C::TxPower, ReadsAtMost{2}),
         Bit(4, &C::RxDcsInvert), Part(5, 1, &C::RxDcsHigh, DcsHighBit{&C::RxDcs}), Bit(6, &C::Compander),
         Bit(7, &C::Talkaround)),
    Bits(11, Part(0, 2, &C::TxToneType), Part(2, 2, &C::RxToneType), Part(4, 4, &C::DtmfCodeIndex)),
    Byte(12, &C::TxCtcss),
    Byte(13, &C::RxCtcss),
    Byte(14, &C::TxDcs, DcsLowByte{&C::TxDcsHigh}),
    Byte(15, &C::RxDcs, DcsLowByte{&C::RxDcsHigh}),
    Byte(16, &C::SignalKind),
    Byte(17, &C::TwoToneIndex),
    Byte(18, &C::FiveToneIndex),
    Text(19, kNameWidth, &C::Name, 0x20, TextEnd::Trimmed),
    Byte(26, &C::BusyLock),
    Byte(27, &C::RadioSpare),
    Bits(28, Part(0, 4, &C::DtmfPttIdMode), Part(4, 4, &C::FiveTonePttIdMode)),
    Byte(29, &C::SquelchMode),
    Byte(30, &C::Scrambler));

// A memory channel's PTT-ID code: five hexadecimal digits, one a byte,
// "0"-padded; a byte above 15 reads as 0 and is set to 0 in the image.
constexpr auto kPttIdFields =
    Fields(HexDigitBytes(0, &C::PttIdCode, mem::kChannelPttIdSize, '0', BadDigit::ZeroInImage));

std::uint32_t PttIdCodeAddress(int id) { return mem::kChannelPttIdCodes + mem::kChannelPttIdSize * (id - 1); }

// A read channel starts from this record: the fields the slot does not
// carry get these values, never those of an earlier channel.
ChannelRecord CleanReadChannel() {
    ChannelRecord rec{};
    rec.ScanSkip = 1;  // the VFO has no scan-skip bit; it is not scanned
    SetFixedText(rec.PttIdCode, "00000");
    SetFixedText(rec.Name, "");
    return rec;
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
    PutFields(out, {mem::kBandLimits}, data.Radio.Band, kBandFields);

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
        PutFields(out, {slot}, rec, kSlotFields);
        if (rec.Id <= kLastMemoryChannelId) PutFields(out, {PttIdCodeAddress(rec.Id)}, rec, kPttIdFields);
    }
    // A radio always has a VFO: without one in the data, an empty slot would
    // come back as a VFO at 0 MHz.
    if (!hasVfo) {
        const ChannelRecord vfo = DefaultVfoChannel();
        PutFields(out, {mem::kSlotVFO}, vfo, kSlotFields);
    }
}

void GetCommDataByFrequency(RadioImage& image, DataState& data) {
    data.Radio.ChannelCount = 0;

    GetFields(image, {mem::kBandLimits}, data.Radio.Band, kBandFields);

    for (int k = 0; k < kChannelIdVFO; ++k) {
        const int id = k + 1;
        const bool present = id == kChannelIdVFO || !BitmapBitSet(image, mem::kChannelPresentBitmap, k);
        if (!present) continue;

        const std::uint16_t slot = ChannelSlotAddress(id);
        const std::string rx = HexTextOf(image, slot, 4);
        if (!IsNumeric(rx) || rx == "FFFFFFFF") continue;

        ChannelRecord rec = CleanReadChannel();
        rec.Id = static_cast<std::int16_t>(id);
        rec.Used = 1;
        if (id <= kBitmapIds) rec.ScanSkip = BitmapBitSet(image, mem::kScanSkipBitmap, k) ? 1 : 0;
        GetFields(image, {slot}, rec, kSlotFields);
        if (id <= kLastMemoryChannelId) GetFields(image, {PttIdCodeAddress(id)}, rec, kPttIdFields);

        data.Channels[static_cast<std::size_t>(data.Radio.ChannelCount)] = rec;
        ++data.Radio.ChannelCount;
    }
}

}  // namespace k26
