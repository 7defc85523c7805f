#include "image_data_sets.h"

#include <iterator>
#include <string>
#include <vector>

#include "five_tone_records.h"

namespace k26::test {

namespace {

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

template <typename Code, std::size_t N>
void SetCode(Code& code, std::string_view digits) {
    code.Code = Text<N>(digits);
    code.Length = static_cast<std::int16_t>(digits.size());
}

// `n` characters of `alphabet`, starting at `from` and wrapping round.
std::string Cycle(const std::string& alphabet, std::size_t from, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += alphabet[(from + i) % alphabet.size()];
    return s;
}

// A code-list entry holding `code` at its length.
FiveToneEntry Entry(const std::string& code, int standard, int tone, const std::string& name) {
    return MakeEntry(code, static_cast<int>(code.size()), 0, standard, tone, name);
}

ChannelRecord MaxChannel(int id) {
    ChannelRecord c{};
    c.Id = static_cast<std::int16_t>(id);
    c.Used = 1;
    c.ScanSkip = 0;
    c.RxFreq = Text<9>("999999990");
    c.TxOffset = Text<9>("099999990");
    c.Name = Text<7>("ZZZZZZZ");
    c.Step = 9;
    c.TxInhibit = 1;
    c.Bandwidth = 2;
    c.TxDcsInvert = 1;
    c.TxDcs = 511;
    c.TxDcsHigh = 1;
    c.ShiftDir = 2;
    c.TxPower = 2;
    c.Talkaround = 1;
    c.RxDcsInvert = 1;
    c.RxDcs = 511;
    c.RxDcsHigh = 1;
    c.Compander = 1;
    c.TxToneType = 2;
    c.RxToneType = 2;
    c.TxCtcss = 50;
    c.RxCtcss = 50;
    c.SignalKind = 3;
    c.TwoToneIndex = 31;
    c.FiveToneIndex = 99;
    c.Reverse = 1;
    c.Scrambler = 1;
    c.DtmfPttIdMode = 3;
    c.FiveTonePttIdMode = 3;
    c.SquelchMode = 4;
    c.DtmfCodeIndex = 15;
    c.BusyLock = 2;
    c.RadioSpare = 255;
    c.PttIdDecode = 1;
    c.PttIdCode = id <= kLastMemoryChannelId ? Text<5>("FFFFF") : Text<5>("00000");
    return c;
}

FiveToneEntry MaxFiveToneEntry(std::size_t digits) {
    FiveToneEntry e{};
    e.EmptyFlag = 0;
    e.Standard = 13;
    e.Length = static_cast<std::uint8_t>(digits);
    e.ToneLength = 100;
    e.Code = Text<40>(Repeat('D', digits));
    e.Name = Text<7>("ZZZZZZZ");
    return e;
}

// A channel whose fields each hold another value than the fields beside
// them (in the record and on the channel editor), all of them legal and
// kept by the editor: a control wired to its neighbour's field shows or
// stores a value of the other. Receive CTCSS, transmit DCS, DTMF. Its
// spare fields hold what no check box and no list holds (the radio's spare
// byte is above every list but the DCS codes): a control wired to one of
// them stores another value.
ChannelRecord UnlikeNeighbours(ChannelRecord c) {
    c.ScanSkip = 1;
    c.Step = 3;
    c.TxInhibit = 1;
    c.Bandwidth = 2;
    c.TxDcsInvert = 0;
    c.Spare1 = 1001;
    c.Spare2 = -2002;
    c.TxPower = 1;
    c.Talkaround = 0;
    c.RxDcsInvert = 1;
    c.Compander = 1;
    c.Spare3 = 3003;
    c.TxToneType = 2;
    c.RxToneType = 1;
    c.TxCtcss = 7;
    c.RxCtcss = 33;
    c.TxDcs = 492;
    c.RxDcs = 23;
    c.SignalKind = 1;
    c.Spare4 = -4004;
    c.TwoToneIndex = 5;
    c.FiveToneIndex = 14;
    c.PttId = 0;
    c.Reverse = 1;
    c.Scrambler = 0;
    c.DtmfPttIdMode = 2;
    c.FiveTonePttIdMode = 0;
    c.SquelchMode = 3;
    c.DtmfCodeIndex = 9;
    c.ExtraDisplay = 1;
    c.BusyLock = 2;
    c.RadioSpare = 250;
    c.PttIdDecode = 1;
    return c;
}

}  // namespace

ChannelRecord SampleChannel(int id, std::string_view rxFreq) {
    ChannelRecord c{};
    c.Id = static_cast<std::int16_t>(id);
    c.Used = 1;
    c.ScanSkip = 0;
    c.RxFreq = Text<9>(rxFreq);
    c.TxOffset = Text<9>("000000000");
    c.Name = Text<7>("");
    c.TxCtcss = 20;
    c.RxCtcss = 20;
    c.PttIdCode = Text<5>("00000");
    return c;
}

DataState MaxLegalDataSet() {
    DataState d{};
    RadioData& r = d.Radio;
    r.Band = {9999.9999, 9999.9999, 9999.9999, 9999.9999};
    r.ChannelCount = static_cast<std::int16_t>(kChannelTableSize);
    for (int id = 1; id <= kChannelIdVFO; ++id) d.Channels[static_cast<std::size_t>(id - 1)] = MaxChannel(id);
    r.FiveToneDecodeTime = 200;

    SettingsRecord& s = r.Settings;
    s.KeyFunctions.fill(20);

    DtmfSettings& dt = s.Dtmf;
    for (DtmfCode& c : dt.Codes) SetCode<DtmfCode, 24>(c, Repeat('F', 24));
    SetCode<DtmfCode, 24>(dt.PttIdBot, Repeat('F', 24));
    SetCode<DtmfCode, 24>(dt.PttIdEot, Repeat('F', 24));
    SetCode<DtmfShortCode, 14>(dt.KillCode, Repeat('F', 14));
    SetCode<DtmfShortCode, 14>(dt.StunCode, Repeat('E', 14));
    dt.AniOn = 1;
    dt.SendTime = 5;
    dt.PttIdMode = 3;
    dt.OwnId = {'9', '9', '9'};
    dt.SeparatorChar = 15;
    dt.GroupChar = 15;
    dt.DecodeResponse = 2;
    dt.FirstDigitDelay = 250;
    dt.PreSendDelay = 250;
    dt.ResetTime = 250;
    dt.PostSendDelay = 250;
    dt.PauseTime = 75;
    dt.SideTone = 1;

    TwoToneSettings& tt = s.TwoTone;
    tt.DecodeFre1 = tt.DecodeFre2 = tt.DecodeCount1 = tt.DecodeCount2 = {0xFF, 0xFF};
    tt.DecodeFormat = 14;
    tt.Time4 = 250;
    tt.DecodeResponse = 2;
    tt.SideTone = 1;
    tt.ToneFre.fill(0xFF);
    tt.Time0 = tt.Time1 = tt.Time2 = 100;
    tt.Time3 = 20;
    for (TwoToneEntry& e : tt.Entries) {
        e.EmptyFlag = 0;
        e.Count1 = e.Count2 = e.Fre1 = e.Fre2 = {0xFF, 0xFF};
        e.Name = Text<7>("ZZZZZZZ");
    }

    FiveToneSettings& ft = s.FiveTone;
    ft.Reserved0 = 255;
    ft.DecodeResponse = 2;
    ft.Standard = 13;
    ft.SelfIdLength = 5;
    ft.ToneLength = 100;
    ft.SelfId = Text<6>("99999");
    ft.Time60307 = 250;
    ft.Time60081 = ft.Time60308 = 255;
    ft.Time60309 = 75;
    ft.FirstDigitDelay = 255;
    ft.PauseTime = 255;
    ft.PauseCode = 15;
    ft.FirstCodeDelay = 250;
    ft.SideTone = 1;
    ft.FiveToneSeparator = 15;
    for (FiveToneCode& c : ft.InfoCodes) {
        c.DecodeFunction = 6;
        c.DecodeResponse = 2;
        c.Length = 12;
        c.Code = Text<12>(Repeat('F', 12));
        c.Name = Text<7>("ZZZZZZZ");
    }
    ft.PttIdBot = MaxFiveToneEntry(24);
    ft.PttIdEot = MaxFiveToneEntry(24);
    for (FiveToneEntry& e : ft.Entries) e = MaxFiveToneEntry(40);
    ft.UserToneTable.fill(32767);

    OptionRecord& o = s.Options;
    o.Opt1702 = 2;
    o.Opt1703 = 1;
    o.Opt1704 = 201;
    o.Opt1705 = 20;
    o.Opt1707 = 2;
    o.Opt1702Sub = 1;
    o.Opt1709 = 4;
    o.Opt1710 = 31;
    o.Opt1711 = 3;
    o.Opt1712 = 30;
    o.Opt1713 = 3;
    o.Opt1714 = 1;
    o.Opt1716 = 1;
    o.TailToneElimination = 1;
    o.BusyLock = 2;
    o.FunctionOperation = 1;
    o.InternalFunctionOperation = 1;
    o.InitialiseKeys = 1;
    o.Opt1718 = 2;
    o.Opt1719 = 1;
    o.Opt1706 = 25;
    o.Opt1708 = 2;
    o.Opt1715 = 1;
    o.PowerOnMessage = Text<7>("ZZZZZZZ");
    o.PowerOnPasswordOn = 1;
    o.PowerOnPassword = Text<6>("999999");

    ScanSettings& sc = s.Scan;
    sc = {1, 3, 7, 50, 50, 50, 50, 3, 1, 255, 200, 203, 200, 203};

    AlertSettings& al = s.Alert;
    al = {3, 2, 99, 255, 255, 255, 1, 200, 255, 1, 254, 255};

    for (std::size_t i = 0; i < kCommBookSize; ++i) {
        r.CommBook[i].Index = static_cast<std::int16_t>(i);
        r.CommBook[i].CallId = {'9', '9', '9', '9', '9'};
        r.CommBook[i].Name = Text<7>("ZZZZZZZ");
    }
    return d;
}

DataState SampleDataSet() {
    DataState d{};
    RadioData& r = d.Radio;
    r.Band = {136, 174, 136.5, 173.9875};

    // Channels, deliberately not in id order.
    ChannelRecord pa = SampleChannel(kChannelIdPA, "145500000");
    pa.Name = Text<7>("PA");
    ChannelRecord ch7 = SampleChannel(7, "014500625");
    ch7.TxOffset = Text<9>("000600000");
    ch7.ShiftDir = 1;
    ch7.ScanSkip = 1;
    ch7.TxToneType = 2;
    ch7.TxDcs = 492;
    ch7.TxDcsHigh = 1;
    ch7.RxToneType = 1;
    ch7.RxCtcss = 33;
    ch7.Name = Text<7>("AB");
    ch7.PttIdCode = Text<5>("12A0F");
    ch7.TxPower = 1;
    ch7.Bandwidth = 2;
    ch7.SignalKind = 1;
    ch7.DtmfCodeIndex = 9;
    ChannelRecord vfo = SampleChannel(kChannelIdVFO, "015500000");
    vfo.ScanSkip = 1;
    ChannelRecord ch1 = SampleChannel(1, "043512500");
    ch1.Name = Text<7>("CH ONE7");
    ch1.Step = 5;
    ch1.ShiftDir = 2;
    ch1.TxOffset = Text<9>("005000000");
    ch1.Talkaround = 1;
    ch1.RxDcs = 23;
    ch1.RxToneType = 2;
    ch1.RxDcsInvert = 1;
    ch1.SquelchMode = 3;
    ch1.FiveTonePttIdMode = 2;
    ch1.DtmfPttIdMode = 1;
    ChannelRecord ch200 = SampleChannel(200, "017399375");
    ch200.Scrambler = 1;
    ch200.BusyLock = 1;
    ch200.RadioSpare = 77;
    ch200.PttIdCode = Text<5>("99999");
    ChannelRecord pb = SampleChannel(kChannelIdPB, "014600000");
    pb.ScanSkip = 1;
    const ChannelRecord channels[] = {pa, ch7, vfo, ch1, ch200, pb};
    r.ChannelCount = 0;
    for (const ChannelRecord& c : channels) d.Channels[static_cast<std::size_t>(r.ChannelCount++)] = c;
    r.FiveToneDecodeTime = 2;

    SettingsRecord& s = r.Settings;
    for (std::size_t i = 0; i < s.KeyFunctions.size(); ++i) s.KeyFunctions[i] = static_cast<std::uint8_t>(i + 3);

    DtmfSettings& dt = s.Dtmf;
    for (std::size_t k = 0; k < dt.Codes.size(); ++k) SetCode<DtmfCode, 24>(dt.Codes[k], Repeat('1', k));
    SetCode<DtmfCode, 24>(dt.Codes[0], "12345");
    SetCode<DtmfCode, 24>(dt.PttIdBot, "E1234F");
    SetCode<DtmfCode, 24>(dt.PttIdEot, "");
    SetCode<DtmfShortCode, 14>(dt.KillCode, "1357");
    SetCode<DtmfShortCode, 14>(dt.StunCode, "2468A");
    dt.AniOn = 1;
    dt.SendTime = 2;
    dt.PttIdMode = 3;
    dt.OwnId = {'1', '2', '3'};
    dt.SeparatorChar = 14;
    dt.GroupChar = 11;
    dt.DecodeResponse = 1;
    dt.FirstDigitDelay = 20;
    dt.PreSendDelay = 30;
    dt.ResetTime = 5;
    dt.PostSendDelay = 40;
    dt.PauseTime = 10;
    dt.SideTone = 1;

    TwoToneSettings& tt = s.TwoTone;
    tt.DecodeFre1 = HighFirstBytes(3217);
    tt.DecodeFre2 = HighFirstBytes(9281);
    tt.DecodeFormat = 3;
    tt.DecodeCount1 = HighFirstBytes(14920);
    tt.DecodeCount2 = HighFirstBytes(5172);
    tt.Time4 = 7;
    tt.DecodeResponse = 1;
    tt.SideTone = 1;
    for (int t = 0; t < 4; ++t) SetToneFreValue(tt, t, static_cast<std::uint16_t>(3217 + 1000 * t));
    tt.Time0 = 5;
    tt.Time1 = 6;
    tt.Time2 = 10;
    tt.Time3 = 2;
    for (int k = 1; k <= static_cast<int>(kTwoToneEntryCount); ++k) {
        TwoToneEntry& e = tt.Entries[k];
        e.EmptyFlag = (k % 3 == 0) ? 0 : 1;
        e.Count1 = HighFirstBytes(static_cast<std::uint16_t>(1000 + k));
        e.Count2 = HighFirstBytes(static_cast<std::uint16_t>(2000 + k));
        e.Fre1 = HighFirstBytes(static_cast<std::uint16_t>(3000 + k));
        e.Fre2 = HighFirstBytes(static_cast<std::uint16_t>(4000 + k));
        e.Name = Text<7>("TWOTONE");
    }

    FiveToneSettings& ft = s.FiveTone;
    ft.DecodeResponse = 1;
    ft.Standard = 2;
    ft.SelfIdLength = 5;
    ft.ToneLength = 70;
    ft.SelfId = Text<6>("12345");
    ft.Time60307 = 3;
    ft.Time60081 = 20;
    ft.Time60308 = 21;
    ft.Time60309 = 10;
    ft.FirstDigitDelay = 20;
    ft.PauseTime = 22;
    ft.PauseCode = 11;
    ft.FirstCodeDelay = 20;
    ft.FiveToneSeparator = 13;
    for (int j = 1; j <= static_cast<int>(kFiveToneInfoCodeCount); ++j) {
        FiveToneCode& c = ft.InfoCodes[j];
        c.DecodeFunction = static_cast<std::uint8_t>(j % 7);
        c.DecodeResponse = static_cast<std::uint8_t>(j % 3);
        c.Length = static_cast<std::uint8_t>(j + 3);
        c.Code = Text<12>(std::string("1234567890AB").substr(0, static_cast<std::size_t>(j + 3)));
        c.Name = Text<7>(j == 1 ? "ALM" : "");
    }
    ft.PttIdBot = {0, 0, 2, 5, 50, Text<40>("12E45"), Text<7>("")};
    ft.PttIdEot = {0, 0, 2, 6, 40, Text<40>("54321A"), Text<7>("")};
    for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) {
        FiveToneEntry& e = ft.Entries[k];
        e.EmptyFlag = (k % 4 == 0) ? 0 : 1;
        e.Standard = static_cast<std::uint8_t>(k % 14);
        e.Length = static_cast<std::uint8_t>(k % 41);
        e.ToneLength = static_cast<std::uint8_t>(30 + 10 * (k % 8));
        e.Code = Text<40>(Repeat('7', e.Length));
        e.Name = Text<7>(k % 2 ? "FIVE" : "");
    }
    ft.UserToneTable = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                        20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};

    OptionRecord& o = s.Options;
    o.Opt1702 = 1;
    o.Opt1702Sub = 1;
    o.Opt1704 = 6;
    o.Opt1705 = 12;
    o.Opt1710 = 9;
    o.Opt1716 = 1;
    o.TailToneElimination = 0;
    o.BusyLock = 1;
    o.InternalFunctionOperation = 1;
    o.Opt1719 = 1;
    o.PowerOnMessage = Text<7>("Hi");
    o.PowerOnPasswordOn = 1;
    o.PowerOnPassword = Text<6>("1234");

    s.Scan = {1, 2, 3, 5, 6, 7, 8, 1, 1, 40, 0, 5, 1, 0};
    s.Alert = {1, 1, 4, 10, 20, 30, 1, 200, 3, 1, 1, 5};

    for (std::size_t i = 0; i < kCommBookSize; ++i) {
        CommBookEntry& e = r.CommBook[i];
        e.Index = static_cast<std::int16_t>(i);
        e.CallId = i % 2 ? FixedText<5>{'1', '2', '3', '\0', '\0'} : FixedText<5>{'5', '4', '3', '2', '1'};
        e.Name = Text<7>(i % 3 ? "BOB" : "");
    }
    return d;
}

DataState FullSignallingDataSet() {
    DataState d = SampleDataSet();
    RadioData& r = d.Radio;

    // Channels 1 to 12: no signalling, DTMF, 2-tone and 5-tone in turn, each
    // on a code that exists.
    r.ChannelCount = 0;
    for (int id = 1; id <= 12; ++id) {
        ChannelRecord c = SampleChannel(id, "014" + std::to_string(100000 + id * 12500).substr(0, 6));
        c.SignalKind = static_cast<std::int16_t>(id % 4);
        c.DtmfCodeIndex = static_cast<std::int16_t>(id % 16);
        c.TwoToneIndex = static_cast<std::int16_t>(id % 32);
        c.FiveToneIndex = static_cast<std::int16_t>(id * 7 % 100);
        c.DtmfPttIdMode = static_cast<std::int16_t>(id % 4);
        c.FiveTonePttIdMode = static_cast<std::int16_t>((id + 1) % 4);
        d.Channels[static_cast<std::size_t>(r.ChannelCount++)] = c;
    }
    d.Channels[0] = UnlikeNeighbours(d.Channels[0]);
    // The alarm's emergency channel.
    d.Channels[static_cast<std::size_t>(r.ChannelCount++)] = SampleChannel(200, "017399375");

    // DTMF: every code at its window, every DTMF character.
    const std::string dtmf = "0123456789ABCDEF";
    DtmfSettings& dt = r.Settings.Dtmf;
    for (std::size_t k = 0; k < dt.Codes.size(); ++k) SetCode<DtmfCode, 24>(dt.Codes[k], Cycle(dtmf, k, 24));
    SetCode<DtmfCode, 24>(dt.PttIdBot, Cycle(dtmf, 3, 24));
    SetCode<DtmfCode, 24>(dt.PttIdEot, Cycle(dtmf, 9, 24));
    SetCode<DtmfShortCode, 14>(dt.KillCode, Cycle(dtmf, 1, 14));
    SetCode<DtmfShortCode, 14>(dt.StunCode, Cycle(dtmf, 2, 14));

    // 2-tone: every entry holds a code that follows its tones.
    TwoToneSettings& tt = r.Settings.TwoTone;
    for (int k = 1; k <= static_cast<int>(kTwoToneEntryCount); ++k) tt.Entries[k].EmptyFlag = 0;

    // 5-tone: every kind of code-list entry in its stored form, the rest
    // ordinary codes of every length; all eight information codes.
    FiveToneSettings& ft = r.Settings.FiveTone;
    const FiveToneEntry kinds[] = {
        Entry("12E", 6, 100, "ORD"),           Entry("E1E2345E48454C4C4F", 1, 40, "MSG"),
        Entry("12345A67890", 2, 70, "ANI"),    Entry("1234567890", 3, 70, "ANI2"),
        Entry("E6E7890", 4, 50, "PTT"),        Entry("E2345", 5, 30, "SP"),
        Entry(Cycle("0123456789ABCD", 0, 40), 13, 90, "FULL"),
    };
    for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) {
        const std::size_t kind = static_cast<std::size_t>(k - 1);
        if (kind < std::size(kinds)) {
            ft.Entries[k] = kinds[kind];
        } else {
            const std::string digits = Cycle("1234567890", static_cast<std::size_t>(k), 1 + k % 40);
            ft.Entries[k] = Entry(digits, k % 14, 30 + 10 * (k % 8), "N" + std::to_string(k));
        }
    }
    ft.PttIdBot = Entry("E6E7890", 2, 50, "");
    ft.PttIdEot = Entry(Cycle("1234567890", 3, 24), 2, 40, "");
    return d;
}

DataState CodePageTextDataSet(bool gbk) {
    DataState d = FullSignallingDataSet();
    RadioData& r = d.Radio;
    // Texts of one character up to the field's seven bytes. In the other
    // language's code page some of their bytes show as characters of
    // another script, some as nothing the code page defines.
    //
    // The first ones, which the first channels, the first rows of every list
    // and the power-on message hold in both data sets, are the margins of
    // the text path in both languages: bytes without a character side by
    // side (0x81, 0x8D, 0x90 in Windows-1252; an unassigned GBK pair, a lone
    // lead byte), a lone GBK lead byte, such a byte before a blank and the
    // NUL, and a run of them where a deletion of the first could be taken
    // for one of the others. No 0xFF: the radio ends some texts there.
    const std::vector<std::string> margins = {
        "\x8D\x81\xAA\xA1\x90 ",      // both pages: two and more side by side, one before the blank
        "A\x81\x8D\x90 ",               // three side by side in Windows-1252, a lone GBK lead byte before the blank
        "A\xAA\xA1\xA2\xA0\xF9",        // three side by side in GBK, the last a lone lead byte
        "\x81\x8D\xAA\xA1\x9D\x90\xE9",  // the whole width, a lone GBK lead byte at its end
    };
    const std::vector<std::string> western = {
        "Caf\xE9", "M\xDCLLER", "Gr\xF6\xDF" "e", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "\xD1", "\x80 5", "Ol\xE9!", "S\xE3o",
    };
    const std::vector<std::string> chinese = {
        "\xD5\xC5\xC8\xFD",         "\xC0\xEE\xCB\xC4", "\xD6\xD0\xCE\xC4\xD6\xD0" "A", "A\xD6\xD0",
        "\xCD\xF5",                 "\x81\x40" "B",     "\xBB\xB6\xD3\xAD",               "\xC9\xCF\xBA\xA3" "1",
        "\x81\x8D" "B",
    };
    std::vector<std::string> texts = margins;
    for (const std::string& t : gbk ? chinese : western) texts.push_back(t);
    const auto text = [&texts](std::size_t i) { return texts[i % texts.size()]; };

    for (std::size_t s = 0; s < static_cast<std::size_t>(r.ChannelCount); ++s) d.Channels[s].Name = Text<7>(text(s));
    // The first channel, which the editors open, fills the name's seven
    // bytes from a byte without a character in Windows-1252 to a lone GBK
    // lead byte: a name shown or stored a byte short loses one of them.
    d.Channels[0].Name = Text<7>(margins.front() + "\xE9");
    // The first channel's lists shown otherwise than in the signalling data
    // set: both tones DCS and 2-tone here, both CTCSS and 5-tone in GBK.
    ChannelRecord& first = d.Channels[0];
    first.TxToneType = first.RxToneType = gbk ? 1 : 2;
    first.SignalKind = gbk ? 3 : 2;
    TwoToneSettings& tt = r.Settings.TwoTone;
    for (int k = 1; k <= static_cast<int>(kTwoToneEntryCount); ++k) {
        tt.Entries[k].EmptyFlag = 0;
        tt.Entries[k].Name = Text<7>(text(static_cast<std::size_t>(k)));
    }
    FiveToneSettings& ft = r.Settings.FiveTone;
    for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) ft.Entries[k].Name = Text<7>(text(static_cast<std::size_t>(k)));
    for (int j = 1; j <= static_cast<int>(kFiveToneInfoCodeCount); ++j) ft.InfoCodes[j].Name = Text<7>(text(static_cast<std::size_t>(j)));
    r.Settings.Options.PowerOnMessage = Text<7>(margins.front());
    for (std::size_t i = 0; i < kCommBookSize; ++i) {
        r.CommBook[i].CallId = Text<5>(std::to_string(100 + i));
        r.CommBook[i].Name = Text<7>(text(i));
    }
    return d;
}

}  // namespace k26::test
