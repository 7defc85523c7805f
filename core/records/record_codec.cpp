/*
 * Converts each radio record to and from its packed bytes and lists where each leaf field lies in
 * that form. A ForEachField overload per record type names its fields in packed order. Packer,
 * Unpacker and LayoutWalker are visitors that recurse through that one list, so writing, reading
 * and the layout listing cannot drift apart. Numbers go through ByteWriter and ByteReader one at a
 * time, while char and byte arrays travel as one raw block.
 */
#include "core/records/record_codec.h"

#include <concepts>
#include <type_traits>

namespace k26 {
namespace {

// One list of fields per record, in packed order, shared by the packer and
// the unpacker so that the two directions can never disagree. R is the
// record type, const when packing.
#define K26_FIELDS(Type)                                          \
    template <typename R, typename F>                             \
        requires std::same_as<std::remove_const_t<R>, Type>       \
    void ForEachField(R& r, F& f)

// All expansions share the signature ForEachField(R&, F&), and the requires clause is what keeps
// them apart, picking the one whose record type matches whether R is const (packing, layout) or
// not (unpacking). Reordering, adding or dropping a line changes the file layout and must be
// matched by the kPackedSize constant in the header, which UnpackAny checks against.
K26_FIELDS(BandLimits) {
    f(r.RxLow);
    f(r.RxHigh);
    f(r.TxLow);
    f(r.TxHigh);
}

K26_FIELDS(DtmfCode) {
    f(r.Code);
    f(r.Length);
}

K26_FIELDS(DtmfShortCode) {
    f(r.Code);
    f(r.Length);
}

// Traced size: 16 codes of 26 bytes give 416, the PTT-ID, kill and stun codes add 26+26+16+16,
// then three int16 fields 6, OwnId 3 and nine int16 fields 18, for the 527 of
// kPackedSize<DtmfSettings>.
K26_FIELDS(DtmfSettings) {
    f(r.Codes);
    f(r.PttIdBot);
    f(r.PttIdEot);
    f(r.KillCode);
    f(r.StunCode);
    f(r.AniOn);
    f(r.SendTime);
    f(r.PttIdMode);
    f(r.OwnId);
    f(r.SeparatorChar);
    f(r.GroupChar);
    f(r.DecodeResponse);
    f(r.FirstDigitDelay);
    f(r.PreSendDelay);
    f(r.ResetTime);
    f(r.PostSendDelay);
    f(r.PauseTime);
    f(r.SideTone);
}

// The byte pairs are stored in the order the record keeps them; which byte is
// the high one is the business of the readers of each field.
K26_FIELDS(TwoToneEntry) {
    f(r.EmptyFlag);
    f(r.Count1);
    f(r.Count2);
    f(r.Fre1);
    f(r.Fre2);
    f(r.Name);
}

// The BytePair fields and ToneFre are uint8 arrays, so each goes out as one raw block with no byte
// swapping.
K26_FIELDS(TwoToneSettings) {
    f(r.DecodeFre1);
    f(r.DecodeFre2);
    f(r.DecodeFormat);
    f(r.DecodeCount1);
    f(r.DecodeCount2);
    f(r.Time4);
    f(r.DecodeResponse);
    f(r.SideTone);
    f(r.ToneFre);
    f(r.Time0);
    f(r.Time1);
    f(r.Time2);
    f(r.Time3);
    f(r.Entries);
}

K26_FIELDS(FiveToneCode) {
    f(r.DecodeFunction);
    f(r.DecodeResponse);
    f(r.Length);
    f(r.Code);
    f(r.Name);
}

K26_FIELDS(FiveToneEntry) {
    f(r.EmptyFlag);
    f(r.Spare);
    f(r.Standard);
    f(r.Length);
    f(r.ToneLength);
    f(r.Code);
    f(r.Name);
}

// InfoCodes and Entries are written from Items in order, so element 1 comes first. UserToneTable
// is an int16 array and is written as 16 separate I16 values, 32 bytes.
K26_FIELDS(FiveToneSettings) {
    f(r.Reserved0);
    f(r.DecodeResponse);
    f(r.Standard);
    f(r.SelfIdLength);
    f(r.ToneLength);
    f(r.SelfId);
    f(r.Time60307);
    f(r.Time60081);
    f(r.Time60308);
    f(r.Time60309);
    f(r.FirstDigitDelay);
    f(r.PauseTime);
    f(r.PauseCode);
    f(r.FirstCodeDelay);
    f(r.SideTone);
    f(r.FiveToneSeparator);
    f(r.InfoCodes);
    f(r.PttIdBot);
    f(r.PttIdEot);
    f(r.Entries);
    f(r.UserToneTable);
}

K26_FIELDS(OptionRecord) {
    f(r.Opt1702);
    f(r.Opt1703);
    f(r.Opt1704);
    f(r.Opt1705);
    f(r.Opt1707);
    f(r.Opt1702Sub);
    f(r.Opt1709);
    f(r.Opt1710);
    f(r.Opt1711);
    f(r.Opt1712);
    f(r.Opt1713);
    f(r.Opt1714);
    f(r.Opt1716);
    f(r.TailToneElimination);
    f(r.BusyLock);
    f(r.FunctionOperation);
    f(r.InternalFunctionOperation);
    f(r.InitialiseKeys);
    f(r.Opt1718);
    f(r.Opt1719);
    f(r.Opt1706);
    f(r.Opt1708);
    f(r.Opt1715);
    f(r.PowerOnMessage);
    f(r.PowerOnPasswordOn);
    f(r.PowerOnPassword);
}

K26_FIELDS(ScanSettings) {
    f(r.ScanMode);
    f(r.PriorityMode);
    f(r.RevertChannel);
    f(r.LookBackTimeA);
    f(r.LookBackTimeB);
    f(r.RxResumeDelay);
    f(r.TxResumeDelay);
    f(r.ScanType);
    f(r.ScanStartBeep);
    f(r.WaitTime);
    f(r.PriorityGroup1);
    f(r.PriorityChannel1);
    f(r.PriorityGroup2);
    f(r.PriorityChannel2);
}

K26_FIELDS(AlertSettings) {
    f(r.EmergencyAlarm);
    f(r.IdCodeType);
    f(r.IdCodeIndex);
    f(r.AlarmTime);
    f(r.TxTime);
    f(r.RxTime);
    f(r.ChannelSelect);
    f(r.EmergencyChannel);
    f(r.Cycle);
    f(r.AutoDetect);
    f(r.PreAlertTime);
    f(r.LoneWorkerTime);
}

K26_FIELDS(SettingsRecord) {
    f(r.KeyFunctions);
    f(r.Dtmf);
    f(r.TwoTone);
    f(r.FiveTone);
    f(r.Options);
    f(r.Scan);
    f(r.Alert);
}

// 8667 bytes: 2 ModelCode, 32 Band, 6838 Settings, 2 ChannelCount, 1792 for 128 comm-book entries
// of 14, and 1 for FiveToneDecodeTime.
K26_FIELDS(RadioData) {
    f(r.ModelCode);
    f(r.Band);
    f(r.Settings);
    f(r.ChannelCount);
    f(r.CommBook);
    f(r.FiveToneDecodeTime);
}

// The Spare fields take their place too, so whatever a loaded channel held there is written back
// unchanged.
K26_FIELDS(ChannelRecord) {
    f(r.Id);
    f(r.Used);
    f(r.ScanSkip);
    f(r.RxFreq);
    f(r.TxOffset);
    f(r.Name);
    f(r.Step);
    f(r.TxInhibit);
    f(r.Bandwidth);
    f(r.TxDcsInvert);
    f(r.TxDcsHigh);
    f(r.SignalRelation);
    f(r.Spare1);
    f(r.Spare2);
    f(r.ShiftDir);
    f(r.TxPower);
    f(r.Talkaround);
    f(r.RxDcsInvert);
    f(r.RxDcsHigh);
    f(r.Compander);
    f(r.Spare3);
    f(r.TxToneType);
    f(r.RxToneType);
    f(r.TxCtcss);
    f(r.RxCtcss);
    f(r.TxDcs);
    f(r.RxDcs);
    f(r.SignalKind);
    f(r.Spare4);
    f(r.TwoToneIndex);
    f(r.FiveToneIndex);
    f(r.PttId);
    f(r.Reverse);
    f(r.Scrambler);
    f(r.DtmfPttIdMode);
    f(r.FiveTonePttIdMode);
    f(r.SquelchMode);
    f(r.DtmfCodeIndex);
    f(r.ExtraDisplay);
    f(r.BusyLock);
    f(r.RadioSpare);
    f(r.PttIdDecode);
    f(r.PttIdCode);
}

K26_FIELDS(CommBookEntry) {
    f(r.Index);
    f(r.CallId);
    f(r.Name);
}

#undef K26_FIELDS

// Writes each field it is handed; records and arrays are walked in order.
struct Packer {
    ByteWriter& w;

    void operator()(std::int16_t v) { w.I16(v); }
    void operator()(std::uint8_t v) { w.U8(v); }
    void operator()(double v) { w.F64(v); }
    template <std::size_t N>
    void operator()(const std::array<char, N>& text) { w.Raw(text); }
    template <std::size_t N>
    void operator()(const std::array<std::uint8_t, N>& b) { w.Raw(b); }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& a) {
        for (const T& e : a) (*this)(e);
    }
    template <typename T, std::size_t N>
    void operator()(const OneBasedArray<T, N>& a) { (*this)(a.Items); }
    template <typename R>
    void operator()(const R& record) { ForEachField(record, *this); }
};

// Mirrors Packer with reference parameters and fills each field in place. Read failures are not
// checked field by field but through rd.ok() in UnpackAny.
struct Unpacker {
    ByteReader& rd;

    void operator()(std::int16_t& v) { v = rd.I16(); }
    void operator()(std::uint8_t& v) { v = rd.U8(); }
    void operator()(double& v) { v = rd.F64(); }
    template <std::size_t N>
    void operator()(std::array<char, N>& text) { rd.Raw(text); }
    template <std::size_t N>
    void operator()(std::array<std::uint8_t, N>& b) { rd.Raw(b); }
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& a) {
        for (T& e : a) (*this)(e);
    }
    template <typename T, std::size_t N>
    void operator()(OneBasedArray<T, N>& a) { (*this)(a.Items); }
    template <typename R>
    void operator()(R& record) { ForEachField(record, *this); }
};

// The visitor is called on the whole value rather than through ForEachField, so array types such
// as CommBook, KeyFunctions and UserToneTable reach the array overloads.
template <typename T>
void PackAny(ByteWriter& w, const T& r) {
    Packer p{w};
    p(r);
}

template <typename T>
bool UnpackAny(ByteReader& rd, T& r) {
    // The size is checked first, so a short buffer leaves the record untouched.
    if (!rd.ok() || rd.remaining() < kPackedSize<T>) return false;
    Unpacker u{rd};
    u(r);
    return rd.ok();
}

}  // namespace

// Each expansion defines the non-template Pack and Unpack declared in the header, outside the
// anonymous namespace so other files can link to them.
#define K26_CODEC(Type)                                                  \
    void Pack(ByteWriter& w, const Type& r) { PackAny(w, r); }          \
    bool Unpack(ByteReader& rd, Type& r) { return UnpackAny(rd, r); }

K26_CODEC(RadioData)
K26_CODEC(BandLimits)
K26_CODEC(SettingsRecord)
K26_CODEC(KeyFunctions)
K26_CODEC(DtmfCode)
K26_CODEC(DtmfShortCode)
K26_CODEC(DtmfSettings)
K26_CODEC(TwoToneEntry)
K26_CODEC(TwoToneSettings)
K26_CODEC(FiveToneCode)
K26_CODEC(FiveToneEntry)
K26_CODEC(UserToneTable)
K26_CODEC(FiveToneSettings)
K26_CODEC(OptionRecord)
K26_CODEC(ScanSettings)
K26_CODEC(AlertSettings)
K26_CODEC(ChannelRecord)
K26_CODEC(CommBookEntry)
K26_CODEC(CommBook)

#undef K26_CODEC

namespace {

// Walks a record as the packer does and notes where each leaf field lies.
struct LayoutWalker {
    std::vector<PackedField>& out;
    std::size_t at = 0;

    void Leaf(std::size_t size, PackedFieldKind kind) {
        out.push_back({at, size, kind});
        at += size;
    }
    void operator()(const std::int16_t&) { Leaf(2, PackedFieldKind::Int16); }
    void operator()(const std::uint8_t&) { Leaf(1, PackedFieldKind::Byte); }
    void operator()(const double&) { Leaf(8, PackedFieldKind::Double); }
    template <std::size_t N>
    void operator()(const std::array<char, N>&) { Leaf(N, PackedFieldKind::Text); }
    template <std::size_t N>
    void operator()(const std::array<std::uint8_t, N>&) { Leaf(N, PackedFieldKind::Bytes); }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& a) {
        for (const T& e : a) (*this)(e);
    }
    template <typename T, std::size_t N>
    void operator()(const OneBasedArray<T, N>& a) { (*this)(a.Items); }
    template <typename R>
    void operator()(const R& record) { ForEachField(record, *this); }
};

// Only the field types matter, so a value-initialised record serves and no field value is read.
template <typename T>
std::vector<PackedField> LayoutOf() {
    std::vector<PackedField> fields;
    const T record{};
    LayoutWalker walk{fields};
    walk(record);
    return fields;
}

}  // namespace

// Only these two types get a definition, so PackedFields for any other type fails to link.
template <>
std::vector<PackedField> PackedFields<RadioData>() { return LayoutOf<RadioData>(); }
template <>
std::vector<PackedField> PackedFields<ChannelRecord>() { return LayoutOf<ChannelRecord>(); }

}  // namespace k26
