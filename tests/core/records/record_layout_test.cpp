// The packed layout of the records, byte by byte: every field carries its
// own marker, and each marker must land at the field's documented offset.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/records/record_codec.h"

namespace k26 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives each field a distinct marker and remembers where its bytes belong.
class Layout {
public:
    // One field's label, its expected offset in the packed record, and the exact bytes that must
    // sit there.
    struct Row {
        std::string name;
        std::size_t offset;
        Bytes bytes;
    };

    // The low byte is expected first, so the codec must write integers little-endian. Because hi
    // is lo XOR 0xA5, it can never equal lo, and a swap of the two bytes cannot pass unnoticed.
    void I16(const std::string& name, std::size_t offset, std::int16_t& field) {
        const std::uint8_t lo = Next();
        const std::uint8_t hi = static_cast<std::uint8_t>(lo ^ 0xA5);  // never equal to lo
        field = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
        rows_.push_back({name, offset, {lo, hi}});
    }
    void U8(const std::string& name, std::size_t offset, std::uint8_t& field) {
        field = Next();
        rows_.push_back({name, offset, {field}});
    }
    // The base bit pattern has zero in bytes 4 and 5, which two marker values fill by OR. The top
    // bytes 0x40 0x59 keep the exponent neither zero nor all ones, so the value stays a normal
    // double.
    void F64(const std::string& name, std::size_t offset, double& field) {
        // A normal number whose eight bytes all differ, so any byte-order or
        // offset slip shows.
        const std::uint64_t bits = 0x4059000012345678ULL | (std::uint64_t{Next()} << 32) |
                                   (std::uint64_t{Next()} << 40);
        // bit_cast keeps every bit, so the expected bytes below are exactly what a little-endian
        // codec writes.
        field = std::bit_cast<double>(bits);
        Bytes b;
        // The lowest byte comes first, matching the byte order expected for I16.
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        rows_.push_back({name, offset, b});
    }
    template <std::size_t N>
    void Text(const std::string& name, std::size_t offset, std::array<char, N>& field) {
        Bytes b;
        for (char& c : field) {
            b.push_back(Next());
            c = static_cast<char>(b.back());
        }
        rows_.push_back({name, offset, b});
    }
    template <std::size_t N>
    void Raw(const std::string& name, std::size_t offset, std::array<std::uint8_t, N>& field) {
        // Raw byte arrays are expected in the packed record in their stored order, without any
        // reordering.
        for (std::uint8_t& v : field) v = Next();
        rows_.push_back({name, offset, Bytes(field.begin(), field.end())});
    }

    // Checks the packed bytes against every row, and that the rows cover
    // every byte of the record exactly once.
    void Check(const Bytes& packed) const {
        // Counts how many rows claim each byte. A byte with count 0 is a gap and a byte with count
        // 2 is an overlap, and both fail.
        std::vector<int> cover(packed.size(), 0);
        for (const Row& row : rows_) {
            // ASSERT_LE returns from Check at the first row that runs past the end, so the rows
            // after it go unchecked for that run.
            ASSERT_LE(row.offset + row.bytes.size(), packed.size()) << row.name;
            const Bytes got(packed.begin() + static_cast<std::ptrdiff_t>(row.offset),
                            packed.begin() + static_cast<std::ptrdiff_t>(row.offset + row.bytes.size()));
            // Marks every byte this row covers, whether or not its content matched, so coverage is
            // judged apart from content.
            EXPECT_EQ(got, row.bytes) << row.name << " at offset " << row.offset;
            for (std::size_t i = 0; i < row.bytes.size(); ++i) ++cover[row.offset + i];
        }
        for (std::size_t i = 0; i < cover.size(); ++i) {
            EXPECT_EQ(cover[i], 1) << "byte " << i << " belongs to " << cover[i] << " fields";
        }
    }

private:
    // Successive fields get successive values, so neighbours always differ.
    std::uint8_t Next() { return static_cast<std::uint8_t>(++counter_ * 37 + 11); }

    // Rows are kept in the order the Describe functions call the adders. The offsets come from
    // those calls, not from this order.
    std::vector<Row> rows_;
    // All adders share this counter, so each field gets the next marker. Since 37 is odd, 256
    // calls in a row give 256 different bytes before the values repeat.
    unsigned counter_ = 0;
};

// Labels an element k of an array, as "name(k)".
std::string At(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

// A DtmfCode is a 24-byte code followed by a two-byte length at +24, 26 bytes in all.
void DescribeDtmfCode(Layout& l, const std::string& name, std::size_t at, DtmfCode& c) {
    l.Text(name + ".Code", at, c.Code);
    l.I16(name + ".Length", at + 24, c.Length);
}

// A short code is 14 bytes of code plus its length at +14, 16 bytes in all.
void DescribeShortCode(Layout& l, const std::string& name, std::size_t at, DtmfShortCode& c) {
    l.Text(name + ".Code", at, c.Code);
    l.I16(name + ".Length", at + 14, c.Length);
}

// A 53-byte entry: a two-byte flag, four single bytes, a 40-byte code at +6 and a 7-byte name at
// +46.
void DescribeFiveToneEntry(Layout& l, const std::string& name, std::size_t at, FiveToneEntry& e) {
    l.I16(name + ".EmptyFlag", at + 0, e.EmptyFlag);
    l.U8(name + ".Spare", at + 2, e.Spare);
    l.U8(name + ".Standard", at + 3, e.Standard);
    l.U8(name + ".Length", at + 4, e.Length);
    l.U8(name + ".ToneLength", at + 5, e.ToneLength);
    l.Text(name + ".Code", at + 6, e.Code);
    l.Text(name + ".Name", at + 46, e.Name);
}

// Every field of RadioData at its offset in the data file.
void DescribeRadioData(Layout& l, RadioData& d) {
    // The two-byte model code comes first, then four doubles at 2, 10, 18 and 26, which end at
    // byte 33.
    l.I16("ModelCode", 0, d.ModelCode);
    l.F64("Band.RxLow", 2, d.Band.RxLow);
    l.F64("Band.RxHigh", 10, d.Band.RxHigh);
    l.F64("Band.TxLow", 18, d.Band.TxLow);
    l.F64("Band.TxHigh", 26, d.Band.TxHigh);

    SettingsRecord& s = d.Settings;
    // The 15 key bytes fill 34 to 48. The settings record starts here and runs 6838 bytes, to byte
    // 6871.
    for (int k = 0; k < 15; ++k) l.U8(At("KeyFunctions", k), 34 + k, s.KeyFunctions[k]);

    DtmfSettings& dt = s.Dtmf;
    // 16 codes of 26 bytes from 49 end at 49 + 416 = 465, where PttIdBot begins.
    for (int k = 0; k < 16; ++k) DescribeDtmfCode(l, At("Dtmf.Codes", k), 49 + 26 * k, dt.Codes[k]);
    DescribeDtmfCode(l, "Dtmf.PttIdBot", 465, dt.PttIdBot);
    DescribeDtmfCode(l, "Dtmf.PttIdEot", 491, dt.PttIdEot);
    DescribeShortCode(l, "Dtmf.KillCode", 517, dt.KillCode);
    DescribeShortCode(l, "Dtmf.StunCode", 533, dt.StunCode);
    l.I16("Dtmf.AniOn", 549, dt.AniOn);
    l.I16("Dtmf.SendTime", 551, dt.SendTime);
    l.I16("Dtmf.PttIdMode", 553, dt.PttIdMode);
    // The three-byte OwnId fills 555 to 557, just before SeparatorChar at 558.
    l.Text("Dtmf.OwnId", 555, dt.OwnId);
    l.I16("Dtmf.SeparatorChar", 558, dt.SeparatorChar);
    l.I16("Dtmf.GroupChar", 560, dt.GroupChar);
    l.I16("Dtmf.DecodeResponse", 562, dt.DecodeResponse);
    l.I16("Dtmf.FirstDigitDelay", 564, dt.FirstDigitDelay);
    l.I16("Dtmf.PreSendDelay", 566, dt.PreSendDelay);
    l.I16("Dtmf.ResetTime", 568, dt.ResetTime);
    l.I16("Dtmf.PostSendDelay", 570, dt.PostSendDelay);
    l.I16("Dtmf.PauseTime", 572, dt.PauseTime);
    l.I16("Dtmf.SideTone", 574, dt.SideTone);

    TwoToneSettings& tt = s.TwoTone;
    // The two-tone settings start at 576. That is why offsets within TwoToneSettings alone are
    // these values minus 576, as the byte-order test relies on.
    l.Raw("TwoTone.DecodeFre1", 576, tt.DecodeFre1);
    l.Raw("TwoTone.DecodeFre2", 578, tt.DecodeFre2);
    l.U8("TwoTone.DecodeFormat", 580, tt.DecodeFormat);
    l.Raw("TwoTone.DecodeCount1", 581, tt.DecodeCount1);
    l.Raw("TwoTone.DecodeCount2", 583, tt.DecodeCount2);
    l.U8("TwoTone.Time4", 585, tt.Time4);
    l.U8("TwoTone.DecodeResponse", 586, tt.DecodeResponse);
    l.U8("TwoTone.SideTone", 587, tt.SideTone);
    // ToneFre fills the eight bytes 588 to 595, two bytes for each tone.
    l.Raw("TwoTone.ToneFre", 588, tt.ToneFre);
    l.U8("TwoTone.Time0", 596, tt.Time0);
    l.U8("TwoTone.Time1", 597, tt.Time1);
    l.U8("TwoTone.Time2", 598, tt.Time2);
    l.U8("TwoTone.Time3", 599, tt.Time3);
    // The entries are indexed from 1, so entry k sits at 600 + 17(k − 1). Entry 32 ends at 1143,
    // and the 5-tone settings begin at 1144.
    for (int k = 1; k <= 32; ++k) {
        const std::string n = At("TwoTone.Entries", k);
        const std::size_t at = 600 + 17 * (k - 1);
        TwoToneEntry& e = tt.Entries[k];
        l.I16(n + ".EmptyFlag", at + 0, e.EmptyFlag);
        l.Raw(n + ".Count1", at + 2, e.Count1);
        l.Raw(n + ".Count2", at + 4, e.Count2);
        l.Raw(n + ".Fre1", at + 6, e.Fre1);
        l.Raw(n + ".Fre2", at + 8, e.Fre2);
        l.Text(n + ".Name", at + 10, e.Name);
    }

    FiveToneSettings& ft = s.FiveTone;
    l.U8("FiveTone.Reserved0", 1144, ft.Reserved0);
    l.U8("FiveTone.DecodeResponse", 1145, ft.DecodeResponse);
    l.U8("FiveTone.Standard", 1146, ft.Standard);
    l.U8("FiveTone.SelfIdLength", 1147, ft.SelfIdLength);
    l.U8("FiveTone.ToneLength", 1148, ft.ToneLength);
    // The six-byte SelfId fills 1149 to 1154.
    l.Text("FiveTone.SelfId", 1149, ft.SelfId);
    l.U8("FiveTone.Time60307", 1155, ft.Time60307);
    l.U8("FiveTone.Time60081", 1156, ft.Time60081);
    l.U8("FiveTone.Time60308", 1157, ft.Time60308);
    l.U8("FiveTone.Time60309", 1158, ft.Time60309);
    l.I16("FiveTone.FirstDigitDelay", 1159, ft.FirstDigitDelay);
    l.I16("FiveTone.PauseTime", 1161, ft.PauseTime);
    l.I16("FiveTone.PauseCode", 1163, ft.PauseCode);
    l.I16("FiveTone.FirstCodeDelay", 1165, ft.FirstCodeDelay);
    l.I16("FiveTone.SideTone", 1167, ft.SideTone);
    l.I16("FiveTone.FiveToneSeparator", 1169, ft.FiveToneSeparator);
    // Eight info codes of 22 bytes from 1171 end at 1346. Each holds three single bytes, a 12-byte
    // code at +3 and a 7-byte name at +15.
    for (int j = 1; j <= 8; ++j) {
        const std::string n = At("FiveTone.InfoCodes", j);
        const std::size_t at = 1171 + 22 * (j - 1);
        FiveToneCode& c = ft.InfoCodes[j];
        l.U8(n + ".DecodeFunction", at + 0, c.DecodeFunction);
        l.U8(n + ".DecodeResponse", at + 1, c.DecodeResponse);
        l.U8(n + ".Length", at + 2, c.Length);
        l.Text(n + ".Code", at + 3, c.Code);
        l.Text(n + ".Name", at + 15, c.Name);
    }
    // The two PTT ID entries take 53 bytes each, from 1347 and from 1400.
    DescribeFiveToneEntry(l, "FiveTone.PttIdBot", 1347, ft.PttIdBot);
    DescribeFiveToneEntry(l, "FiveTone.PttIdEot", 1400, ft.PttIdEot);
    // 100 entries of 53 bytes from 1453 end at 1453 + 5300 − 1 = 6752. The user tone table starts
    // at 6753.
    for (int k = 1; k <= 100; ++k) {
        DescribeFiveToneEntry(l, At("FiveTone.Entries", k), 1453 + 53 * (k - 1), ft.Entries[k]);
    }
    // 16 two-byte tones fill 6753 to 6784, and the option integers begin at 6785.
    for (int digit = 0; digit < 16; ++digit) {
        l.I16(At("FiveTone.UserToneTable", digit), 6753 + 2 * digit, ft.UserToneTable[digit]);
    }

    OptionRecord& o = s.Options;
    // This list gives the order of the 23 integers in the file, two bytes each from 6785 to 6830.
    // Opt1706, Opt1708 and Opt1715 come last.
    std::int16_t* const options[] = {
        &o.Opt1702, &o.Opt1703, &o.Opt1704, &o.Opt1705, &o.Opt1707, &o.Opt1702Sub,
        &o.Opt1709, &o.Opt1710, &o.Opt1711, &o.Opt1712, &o.Opt1713, &o.Opt1714,
        &o.Opt1716, &o.TailToneElimination, &o.BusyLock, &o.FunctionOperation,
        &o.InternalFunctionOperation, &o.InitialiseKeys, &o.Opt1718, &o.Opt1719,
        &o.Opt1706, &o.Opt1708, &o.Opt1715};
    static_assert(std::size(options) == 23);
    for (int i = 0; i < 23; ++i) l.I16(At("Options.Integer", i), 6785 + 2 * i, *options[i]);
    // The seven-byte message fills 6831 to 6837. The password starts at 6840 and takes six bytes
    // up to 6845, since the scan bytes begin at 6846.
    l.Text("Options.PowerOnMessage", 6831, o.PowerOnMessage);
    l.I16("Options.PowerOnPasswordOn", 6838, o.PowerOnPasswordOn);
    l.Text("Options.PowerOnPassword", 6840, o.PowerOnPassword);

    ScanSettings& sc = s.Scan;
    std::uint8_t* const scan[] = {
        &sc.ScanMode, &sc.PriorityMode, &sc.RevertChannel, &sc.LookBackTimeA,
        &sc.LookBackTimeB, &sc.RxResumeDelay, &sc.TxResumeDelay, &sc.ScanType,
        &sc.ScanStartBeep, &sc.WaitTime, &sc.PriorityGroup1, &sc.PriorityChannel1,
        &sc.PriorityGroup2, &sc.PriorityChannel2};
    static_assert(std::size(scan) == 14);
    // The 14 scan bytes fill 6846 to 6859, in the order of the array above.
    for (int b = 0; b < 14; ++b) l.U8(At("Scan.Byte", b), 6846 + b, *scan[b]);

    AlertSettings& al = s.Alert;
    std::uint8_t* const alert[] = {
        &al.EmergencyAlarm, &al.IdCodeType, &al.IdCodeIndex, &al.AlarmTime,
        &al.TxTime, &al.RxTime, &al.ChannelSelect, &al.EmergencyChannel,
        &al.Cycle, &al.AutoDetect, &al.PreAlertTime, &al.LoneWorkerTime};
    static_assert(std::size(alert) == 12);
    // The 12 alert bytes fill 6860 to 6871, the last bytes of the settings record.
    for (int b = 0; b < 12; ++b) l.U8(At("Alert.Byte", b), 6860 + b, *alert[b]);

    l.I16("ChannelCount", 6872, d.ChannelCount);
    // 128 entries of 14 bytes from 6874 make 1792 bytes, ending at 8665. Each entry holds a
    // two-byte index, a five-byte call id at +2 and a seven-byte name at +7.
    for (int i = 0; i < 128; ++i) {
        const std::string n = At("CommBook", i);
        const std::size_t at = 6874 + 14 * i;
        l.I16(n + ".Index", at + 0, d.CommBook[i].Index);
        l.Text(n + ".CallId", at + 2, d.CommBook[i].CallId);
        l.Text(n + ".Name", at + 7, d.CommBook[i].Name);
    }
    // The last single byte at 8666 makes the data 8667 bytes long.
    l.U8("FiveToneDecodeTime", 8666, d.FiveToneDecodeTime);
}

// A channel is 108 bytes: three integers, then texts at 6 (9 bytes), 15 (9 bytes) and 24 (7
// bytes), then 36 integers from 31 to 102, and a five-byte PttIdCode from 103.
void DescribeChannel(Layout& l, ChannelRecord& c) {
    l.I16("Id", 0, c.Id);
    l.I16("Used", 2, c.Used);
    l.I16("ScanSkip", 4, c.ScanSkip);
    l.Text("RxFreq", 6, c.RxFreq);
    l.Text("TxOffset", 15, c.TxOffset);
    l.Text("Name", 24, c.Name);
    struct IntField {
        const char* name;
        std::size_t offset;
        std::int16_t ChannelRecord::*field;
    };
    const IntField ints[] = {
        {"Step", 31, &ChannelRecord::Step},
        {"TxInhibit", 33, &ChannelRecord::TxInhibit},
        {"Bandwidth", 35, &ChannelRecord::Bandwidth},
        {"TxDcsInvert", 37, &ChannelRecord::TxDcsInvert},
        {"TxDcsHigh", 39, &ChannelRecord::TxDcsHigh},
        {"SignalRelation", 41, &ChannelRecord::SignalRelation},
        {"Spare1", 43, &ChannelRecord::Spare1},
        {"Spare2", 45, &ChannelRecord::Spare2},
        {"ShiftDir", 47, &ChannelRecord::ShiftDir},
        {"TxPower", 49, &ChannelRecord::TxPower},
        {"Talkaround", 51, &ChannelRecord::Talkaround},
        {"RxDcsInvert", 53, &ChannelRecord::RxDcsInvert},
        {"RxDcsHigh", 55, &ChannelRecord::RxDcsHigh},
        {"Compander", 57, &ChannelRecord::Compander},
        {"Spare3", 59, &ChannelRecord::Spare3},
        {"TxToneType", 61, &ChannelRecord::TxToneType},
        {"RxToneType", 63, &ChannelRecord::RxToneType},
        {"TxCtcss", 65, &ChannelRecord::TxCtcss},
        {"RxCtcss", 67, &ChannelRecord::RxCtcss},
        {"TxDcs", 69, &ChannelRecord::TxDcs},
        {"RxDcs", 71, &ChannelRecord::RxDcs},
        {"SignalKind", 73, &ChannelRecord::SignalKind},
        {"Spare4", 75, &ChannelRecord::Spare4},
        {"TwoToneIndex", 77, &ChannelRecord::TwoToneIndex},
        {"FiveToneIndex", 79, &ChannelRecord::FiveToneIndex},
        {"PttId", 81, &ChannelRecord::PttId},
        {"Reverse", 83, &ChannelRecord::Reverse},
        {"Scrambler", 85, &ChannelRecord::Scrambler},
        {"DtmfPttIdMode", 87, &ChannelRecord::DtmfPttIdMode},
        {"FiveTonePttIdMode", 89, &ChannelRecord::FiveTonePttIdMode},
        {"SquelchMode", 91, &ChannelRecord::SquelchMode},
        {"DtmfCodeIndex", 93, &ChannelRecord::DtmfCodeIndex},
        {"ExtraDisplay", 95, &ChannelRecord::ExtraDisplay},
        {"BusyLock", 97, &ChannelRecord::BusyLock},
        {"RadioSpare", 99, &ChannelRecord::RadioSpare},
        {"PttIdDecode", 101, &ChannelRecord::PttIdDecode},
    };
    static_assert(std::size(ints) == 36);
    // c.*(f.field) reaches the member through its pointer, so each table row both marks the field
    // and records its offset.
    for (const IntField& f : ints) l.I16(f.name, f.offset, c.*(f.field));
    l.Text("PttIdCode", 103, c.PttIdCode);
}

// Every field is given a marker before packing. After the check, unpacking the packed bytes must
// give back a record equal to the marked one.
TEST(RecordLayoutTest, RadioDataFieldsSitAtTheirFileOffsets) {
    RadioData data;
    Layout layout;
    DescribeRadioData(layout, data);
    const Bytes packed = PackRadioData(data);
    ASSERT_EQ(packed.size(), 8667u);
    layout.Check(packed);

    const auto back = UnpackRadioData(packed);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == data);
}

TEST(RecordLayoutTest, ChannelFieldsSitAtTheirOffsets) {
    ChannelRecord channel;
    Layout layout;
    DescribeChannel(layout, channel);
    const Bytes packed = PackChannelRecord(channel);
    ASSERT_EQ(packed.size(), 108u);
    layout.Check(packed);

    const auto back = UnpackChannelRecord(packed);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == channel);
}

// Packs a default record of each type and reads it back from a buffer that
// is exactly long enough, one byte short, empty, and longer than needed.
template <typename T>
void CheckSizeAndShortBuffers(std::size_t documented, const char* name) {
    SCOPED_TRACE(name);
    // kPackedSize must agree with the documented size before any buffer is built.
    EXPECT_EQ(kPackedSize<T>, documented);
    const Bytes packed = PackRecord(T{});
    ASSERT_EQ(packed.size(), documented);

    // A buffer of exactly the packed size must unpack.
    EXPECT_TRUE(UnpackRecord<T>(packed).has_value());
    // A heap buffer of exactly size - 1 bytes: a read past its end would be
    // caught by the address sanitizer.
    const Bytes shorter(packed.begin(), packed.end() - 1);
    EXPECT_FALSE(UnpackRecord<T>(shorter).has_value());
    EXPECT_FALSE(UnpackRecord<T>(std::span<const std::uint8_t>()).has_value());

    // One extra byte: Unpack must consume exactly `documented` bytes and leave the trailing 0x5A
    // unread.
    Bytes longer = packed;
    longer.push_back(0x5A);
    ByteReader rd(longer);
    T record{};
    ASSERT_TRUE(Unpack(rd, record));
    EXPECT_EQ(rd.position(), documented);
    EXPECT_EQ(rd.remaining(), 1u);
}

// The nested sizes follow the offsets in DescribeRadioData. DtmfSettings is 576 − 49 = 527,
// TwoToneSettings is 1144 − 576 = 568, FiveToneSettings is 6785 − 1144 = 5641, and OptionRecord is
// 6846 − 6785 = 61.
TEST(RecordLayoutTest, PackedSizesAndShortBuffers) {
    CheckSizeAndShortBuffers<RadioData>(8667, "RadioData");
    CheckSizeAndShortBuffers<BandLimits>(32, "BandLimits");
    CheckSizeAndShortBuffers<SettingsRecord>(6838, "SettingsRecord");
    CheckSizeAndShortBuffers<KeyFunctions>(15, "KeyFunctions");
    CheckSizeAndShortBuffers<DtmfCode>(26, "DtmfCode");
    CheckSizeAndShortBuffers<DtmfShortCode>(16, "DtmfShortCode");
    CheckSizeAndShortBuffers<DtmfSettings>(527, "DtmfSettings");
    CheckSizeAndShortBuffers<TwoToneEntry>(17, "TwoToneEntry");
    CheckSizeAndShortBuffers<TwoToneSettings>(568, "TwoToneSettings");
    CheckSizeAndShortBuffers<FiveToneCode>(22, "FiveToneCode");
    CheckSizeAndShortBuffers<FiveToneEntry>(53, "FiveToneEntry");
    CheckSizeAndShortBuffers<UserToneTable>(32, "UserToneTable");
    CheckSizeAndShortBuffers<FiveToneSettings>(5641, "FiveToneSettings");
    CheckSizeAndShortBuffers<OptionRecord>(61, "OptionRecord");
    CheckSizeAndShortBuffers<ScanSettings>(14, "ScanSettings");
    CheckSizeAndShortBuffers<AlertSettings>(12, "AlertSettings");
    CheckSizeAndShortBuffers<ChannelRecord>(108, "ChannelRecord");
    CheckSizeAndShortBuffers<CommBookEntry>(14, "CommBookEntry");
    // 128 entries of 14 bytes make 1792.
    CheckSizeAndShortBuffers<CommBook>(1792, "CommBook");
}

// A record read from 107 of its 108 bytes fails as a whole. The record keeps its old values and
// the reader stays at position 0, so a failed read changes neither.
TEST(RecordLayoutTest, ShortBufferLeavesTheRecordAsItWas) {
    ChannelRecord channel;
    channel.Id = 17;
    channel.Name = {'K', 'E', 'E', 'P', '\0', ' ', ' '};
    const ChannelRecord before = channel;
    const Bytes shorter(107, 0xAB);
    ByteReader rd(shorter);
    EXPECT_FALSE(Unpack(rd, channel));
    EXPECT_TRUE(channel == before);
    EXPECT_EQ(rd.position(), 0u);
}

// Random bytes, unpacked and packed again, come back byte for byte: no field
// is lost, narrowed or normalised on the way (doubles included).
template <typename T>
void CheckRoundTrip(std::mt19937& rng, const char* name) {
    SCOPED_TRACE(name);
    // Each byte of a buffer of the exact packed size gets the low eight bits of one random draw.
    Bytes original(kPackedSize<T>);
    for (auto& b : original) b = static_cast<std::uint8_t>(rng());
    const auto record = UnpackRecord<T>(original);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(PackRecord(*record), original);
}

TEST(RecordLayoutTest, RandomBytesRoundTripExactly) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. Each round
    // draws fresh bytes.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 8; ++round) {
        CheckRoundTrip<RadioData>(rng, "RadioData");
        CheckRoundTrip<ChannelRecord>(rng, "ChannelRecord");
        CheckRoundTrip<CommBook>(rng, "CommBook");
        CheckRoundTrip<DtmfSettings>(rng, "DtmfSettings");
        CheckRoundTrip<TwoToneSettings>(rng, "TwoToneSettings");
        CheckRoundTrip<FiveToneSettings>(rng, "FiveToneSettings");
        CheckRoundTrip<OptionRecord>(rng, "OptionRecord");
        CheckRoundTrip<ScanSettings>(rng, "ScanSettings");
        CheckRoundTrip<AlertSettings>(rng, "AlertSettings");
    }
}

// The four patterns are written over the band doubles at offsets 2, 10, 18 and 26. Packing again
// must give the same bytes, so the codec has to copy the bits rather than pass them through
// arithmetic.
TEST(RecordLayoutTest, BandLimitsKeepEveryBitIncludingNaNs) {
    Bytes original = PackRadioData(RadioData{});
    const std::uint64_t patterns[] = {
        0x7FF0000000000001ULL,  // signalling NaN
        0xFFF8000000000000ULL,  // negative quiet NaN
        0x0000000000000001ULL,  // smallest subnormal
        0x8000000000000000ULL,  // negative zero
    };
    for (int i = 0; i < 4; ++i) {
        for (int b = 0; b < 8; ++b) {
            original[2 + 8 * i + b] = static_cast<std::uint8_t>(patterns[i] >> (8 * b));
        }
    }
    const auto data = UnpackRadioData(original);
    ASSERT_TRUE(data.has_value());
    // The signalling NaN must keep its payload and its quiet bit, and the negative zero must keep
    // its sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(data->Band.RxLow), patterns[0]);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(data->Band.TxHigh), patterns[3]);
    EXPECT_EQ(PackRadioData(*data), original);
}

// A default RadioData packs the band with RxLow 136.0 and RxHigh 174.0.
TEST(RecordLayoutTest, BandDefaultsPackAsLittleEndianDoubles) {
    RadioData data;
    data.ModelCode = 7;
    const Bytes packed = PackRadioData(data);
    EXPECT_EQ(packed[0], 7);
    EXPECT_EQ(packed[1], 0);
    // 136.0 = 0x4061000000000000, 174.0 = 0x4065C00000000000.
    const Bytes rxLow(packed.begin() + 2, packed.begin() + 10);
    // The bytes of 0x4061000000000000 come lowest first, so 0x40 ends up last.
    EXPECT_EQ(rxLow, (Bytes{0, 0, 0, 0, 0, 0, 0x61, 0x40}));
    const Bytes rxHigh(packed.begin() + 10, packed.begin() + 18);
    EXPECT_EQ(rxHigh, (Bytes{0, 0, 0, 0, 0, 0xC0, 0x65, 0x40}));
}

// ToneFre values are packed low byte first, while HighFirstBytes fields keep the high byte first.
// Offsets are within TwoToneSettings: ToneFre starts at 12, tone D at 18, and entry 32's Fre2 at
// 24 + 17 × 31 + 8.
TEST(RecordLayoutTest, TwoToneByteOrdersDifferByField) {
    TwoToneSettings tt;
    SetToneFreValue(tt, 0, 3217);  // tone A, 321.7 Hz
    SetToneFreValue(tt, 3, 20438);  // tone D, 2043.8 Hz
    tt.DecodeFre1 = HighFirstBytes(3217);
    tt.Entries[32].Fre2 = HighFirstBytes(9281);
    const Bytes packed = PackRecord(tt);
    // 3217 = 0x0C91, stored low first as 91 0C.
    EXPECT_EQ(packed[12], 0x91);
    EXPECT_EQ(packed[13], 0x0C);
    // 20438 = 0x4FD6, stored as D6 4F.
    EXPECT_EQ(packed[18], 0xD6);
    EXPECT_EQ(packed[19], 0x4F);
    // DecodeFre1 keeps the high byte first, so 3217 is stored as 0C 91.
    EXPECT_EQ(packed[0], 0x0C);
    EXPECT_EQ(packed[1], 0x91);
    // 9281 = 0x2441, stored high first as 24 41.
    EXPECT_EQ(packed[24 + 17 * 31 + 8], 0x24);
    EXPECT_EQ(packed[24 + 17 * 31 + 9], 0x41);

    const auto back = UnpackRecord<TwoToneSettings>(packed);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(ToneFreValue(*back, 0), 3217);
    EXPECT_EQ(ToneFreValue(*back, 3), 20438);
    EXPECT_EQ(HighFirstValue(back->DecodeFre1), 3217);
    // Reading the same two bytes low first gives 0x910C, so the byte order of each field matters.
    EXPECT_EQ(LowFirstValue(back->DecodeFre1), 0x910C);
}

// -2 packs as the two's complement bytes FE FF, low first. RadioSpare 255 at offset 99 packs as FF
// 00. Text bytes, including the NUL and 0xB0, pass unchanged.
TEST(RecordLayoutTest, NegativeIntegersAndTextBytesTravelUnchanged) {
    ChannelRecord c;
    c.Id = -2;
    c.RadioSpare = 255;
    // A name as the radio leaves it: text, one NUL, blanks; and a byte above 127.
    c.Name = {'A', 'B', 'C', '\0', ' ', ' ', static_cast<char>(0xB0)};
    const Bytes packed = PackChannelRecord(c);
    EXPECT_EQ(packed[0], 0xFE);
    EXPECT_EQ(packed[1], 0xFF);
    EXPECT_EQ(packed[99], 0xFF);
    EXPECT_EQ(packed[100], 0x00);
    EXPECT_EQ(Bytes(packed.begin() + 24, packed.begin() + 31),
              (Bytes{'A', 'B', 'C', 0, ' ', ' ', 0xB0}));
    const auto back = UnpackChannelRecord(packed);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == c);
}

// A read that runs past the end fills the missing bytes with zero and marks the reader failed.
// Here 0x99 with nothing after it reads as 0x0099.
TEST(ByteReaderTest, ReadingPastTheEndGivesZerosAndFails) {
    const Bytes three{0x34, 0x12, 0x99};
    ByteReader rd(three);
    EXPECT_EQ(rd.I16(), 0x1234);
    EXPECT_TRUE(rd.ok());
    EXPECT_EQ(rd.I16(), 0x0099);  // one real byte, one missing
    EXPECT_FALSE(rd.ok());
    // Once failed, later reads give 0 and nothing remains to read.
    EXPECT_EQ(rd.U8(), 0);
    EXPECT_EQ(rd.remaining(), 0u);
    // A failed reader refuses whole records too.
    ScanSettings scan;
    EXPECT_FALSE(Unpack(rd, scan));
}

// Index k reaches Items[k − 1]. at() accepts only 1 to N and throws out_of_range for 0 or N + 1.
TEST(OneBasedArrayTest, ElementKIsItemKMinusOne) {
    OneBasedArray<int, 3> a;
    a[1] = 10;
    a[3] = 30;
    EXPECT_EQ(a.Items[0], 10);
    EXPECT_EQ(a.Items[2], 30);
    EXPECT_EQ(a.size(), 3u);
    EXPECT_THROW(a.at(0), std::out_of_range);
    EXPECT_THROW(a.at(4), std::out_of_range);
    EXPECT_EQ(a.at(3), 30);
}

}  // namespace
}  // namespace k26
