#include "dialog_normalisations.h"

#include "dialog_stores.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

#include "core/channels/channel_table.h"
#include "core/texts/code_page.h"
#include "core/texts/code_text.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "core/fivetone/five_tone_code_list.h"
#include "core/fivetone/five_tone_lists.h"
#include "core/fivetone/five_tone_standards.h"
#include "core/records/record_codec.h"
#include "core/records/two_tone_settings.h"

namespace k26::test {

bool DataSnapshot::operator==(const DataSnapshot& other) const {
    if (PackRadioData(Radio) != PackRadioData(other.Radio)) return false;
    for (std::size_t i = 0; i < Channels.size(); ++i)
        if (PackChannelRecord(Channels[i]) != PackChannelRecord(other.Channels[i])) return false;
    return true;
}

DataSnapshot Snapshot() { return {Data().Radio, Data().Channels}; }

std::size_t UsedSlots(const DataSnapshot& d) {
    return d.Radio.ChannelCount < 0 ? 0 : std::min<std::size_t>(d.Radio.ChannelCount, kChannelTableSize);
}

namespace {

template <typename T>
void Compare(std::ostringstream& out, const std::string& part, const T& expected, const T& actual) {
    const std::vector<std::uint8_t> a = PackRecord(expected);
    const std::vector<std::uint8_t> b = PackRecord(actual);
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) at.push_back(i);
    if (at.empty()) return;
    out << "\n  " << part << " differs at byte";
    for (std::size_t k = 0; k < at.size() && k < 12; ++k)
        out << ' ' << at[k] << " (" << int(a[at[k]]) << "->" << int(b[at[k]]) << ')';
    if (at.size() > 12) out << " ... " << at.size() << " bytes";
}

// One normalisation: the dialog, why (the rule that makes it), when it
// applies (on the data before), and what it does to the expected data.
struct Normalisation {
    const char* dialog;
    const char* reason;
    std::function<bool(const DataSnapshot&)> applies;
    std::function<void(DataSnapshot& expected, const DataSnapshot& actual)> apply;
};

bool Always(const DataSnapshot&) { return true; }

std::size_t Slots(const DataSnapshot& d) { return UsedSlots(d); }

bool HoldsId(const DataSnapshot& d, int id) {
    for (std::size_t i = 0; i < Slots(d); ++i)
        if (d.Channels[i].Id == id) return true;
    return false;
}

// The memory channel `id` when the table holds it, else the memory channel
// stored last, else 0.
int NearestMemoryChannel(const DataSnapshot& d, int id) {
    int last = 0;
    for (std::size_t i = 0; i < Slots(d); ++i) {
        const int c = d.Channels[i].Id;
        if (c < kFirstMemoryChannelId || c > kLastMemoryChannelId) continue;
        if (c == id) return id;
        last = c;
    }
    return last;
}

// --- Frequencies -----------------------------------------------------------

std::optional<long long> Units(const FixedText<9>& f) {
    long long v = 0;
    for (char c : f) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

long long MhzUnits(double mhz) { return std::llround(mhz * 100000.0); }

bool IsEmptyChannel(const ChannelRecord& c) { return TrimAtNull(c.RxFreq) == kNoFrequencyText; }

// A channel that fitting into `band` leaves as it is: Rx and Tx inside their
// bands, on the 2.5 kHz raster from the low edges, and a shift direction
// that the two give back.
bool FitsBand(const ChannelRecord& c, const BandLimits& band) {
    if (IsEmptyChannel(c)) return true;  // an empty channel stays empty
    const std::optional<long long> rx = Units(c.RxFreq);
    const std::optional<long long> off = Units(c.TxOffset);
    if (!rx || !off) return false;
    if (c.ShiftDir < 0 || c.ShiftDir > 2 || (c.ShiftDir == 0) != (*off == 0)) return false;
    const long long tx = c.ShiftDir == 1 ? *rx - *off : c.ShiftDir == 2 ? *rx + *off : *rx;
    const long long rxLow = MhzUnits(band.RxLow), rxHigh = MhzUnits(band.RxHigh);
    const long long txLow = MhzUnits(band.TxLow), txHigh = MhzUnits(band.TxHigh);
    return *rx >= rxLow && *rx <= rxHigh && tx >= txLow && tx <= txHigh && (*rx - rxLow) % 250 == 0 &&
           (tx - txLow) % 250 == 0;
}

// A channel fitted into the band: its Rx, offset and shift direction may
// move when it does not fit, nothing else.
void FitChannel(ChannelRecord& expected, const ChannelRecord& actual, const BandLimits& band) {
    if (FitsBand(expected, band)) return;
    expected.RxFreq = actual.RxFreq;
    expected.TxOffset = actual.TxOffset;
    expected.ShiftDir = actual.ShiftDir;
}

// --- The channel editor ----------------------------------------------------

// The edited channel as the store builds it from the controls, as they show
// it after the load.
void StoreEditedChannel(ChannelRecord& c, const ChannelRecord& actual, const BandLimits& band) {
    // The seven name boxes joined, an empty box a blank.
    std::string name = TrimAtNull(c.Name);
    name.resize(7, ' ');
    std::copy(name.begin(), name.end(), c.Name.begin());
    // A tone list of a tone type not chosen is hidden: nothing is selected
    // in it, which stores 0; the same for the code lists of the kinds not
    // chosen.
    if (c.RxToneType != 1) c.RxCtcss = 0;
    if (c.RxToneType != 2) c.RxDcs = c.RxDcsInvert = 0;
    if (c.TxToneType != 1) c.TxCtcss = 0;
    if (c.TxToneType != 2) c.TxDcs = c.TxDcsInvert = 0;
    if (c.SignalKind != 1) c.DtmfCodeIndex = 0;
    if (c.SignalKind != 2) c.TwoToneIndex = 0;
    if (c.SignalKind != 3) c.FiveToneIndex = 0;
    // The control rules: reverse and talkaround exclude each other (the
    // talkaround box is ticked last), at most one PTT-ID mode is on (the
    // 5-tone one is chosen last), and the squelch list offers the modes of
    // the decode tone type and the signalling (else its first mode).
    if (c.Reverse == 1 && c.Talkaround == 1) c.Reverse = 0;
    if (c.DtmfPttIdMode != 0 && c.FiveTonePttIdMode != 0) c.DtmfPttIdMode = 0;
    const int decode = c.Reverse == 1 ? c.TxToneType : c.RxToneType;
    const bool signalling = c.SignalKind >= 1 && c.SignalKind <= 3;
    std::vector<int> offered = decode == 0 ? std::vector<int>{0} : std::vector<int>{0, 1};
    if (signalling) offered = decode == 0 ? std::vector<int>{0, 2} : std::vector<int>{0, 1, 2, 3, 4};
    if (std::find(offered.begin(), offered.end(), c.SquelchMode) == offered.end()) c.SquelchMode = 0;
    // The PTT-ID code padded with "0" to five characters.
    std::string ptt = TrimAtNull(c.PttIdCode);
    while (ptt.size() < 5) ptt.push_back('0');
    std::copy_n(ptt.begin(), 5, c.PttIdCode.begin());
    // Rx and Tx fitted into the band.
    FitChannel(c, actual, band);
}

// The settings' channel references after a change of the table.
void FixChannelReferences(DataSnapshot& e, const DataSnapshot& table) {
    const auto fix = [&table](std::uint8_t& ref) {
        if (ref != 0) ref = static_cast<std::uint8_t>(NearestMemoryChannel(table, ref));
    };
    fix(e.Radio.Settings.Scan.PriorityChannel1);
    fix(e.Radio.Settings.Scan.PriorityChannel2);
    fix(e.Radio.Settings.Alert.EmergencyChannel);
    std::int16_t& option = e.Radio.Settings.Options.Opt1704;
    const int id = option + 1;
    if (id < 1 || id > kChannelIdPB || !HoldsId(table, id)) {
        const int r = NearestMemoryChannel(table, id);
        option = static_cast<std::int16_t>(r == 0 ? 0 : r - 1);
    }
}

// --- 2-tone ----------------------------------------------------------------

// The first and second tone (0 A .. 3 D, -1 none) of a decode format.
std::pair<int, int> FormatTones(int format) {
    static const int kPairs[12][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 2}, {1, 3},
                                      {2, 0}, {2, 1}, {2, 3}, {3, 0}, {3, 1}, {3, 2}};
    if (format >= 0 && format < 12) return {kPairs[format][0], kPairs[format][1]};
    if (format >= 12 && format <= 14) return {format - 12, -1};
    return {0, 1};  // a format without an item shows and stores "A-B"
}

void RepairTones(TwoToneSettings& s) {
    constexpr std::uint16_t kDefaults[4] = {3217, 9281, 6265, 20438};
    for (int k = 0; k < 4; ++k) {
        int tenths = ToneFreValue(s, k);
        if ((tenths >> 8) == 0 || (tenths >> 8) == 255) tenths = kDefaults[k];
        tenths = std::clamp(tenths, 2800, 31160);
        SetToneFreValue(s, k, static_cast<std::uint16_t>(tenths));
    }
}

// The decode pair of the format's tones: tenths, and 9600000 / (2 f).
void ComputeDecodePair(TwoToneSettings& s) {
    const auto [first, second] = FormatTones(s.DecodeFormat);
    if (s.DecodeFormat > 14) s.DecodeFormat = 0;
    const auto pair = [&s](int tone, BytePair& fre, BytePair& count) {
        const int tenths = tone < 0 ? 0 : ToneFreValue(s, tone);
        fre = HighFirstBytes(static_cast<std::uint16_t>(tenths));
        count = HighFirstBytes(static_cast<std::uint16_t>(tenths == 0 ? 0 : 48000000 / tenths));
    };
    pair(first, s.DecodeFre1, s.DecodeCount1);
    pair(second, s.DecodeFre2, s.DecodeCount2);
}

// --- 5-tone ----------------------------------------------------------------

bool StartsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

std::string TrimBlanks(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string OwnIdOf(const DataSnapshot& d) { return TrimAtNull(d.Radio.Settings.FiveTone.SelfId); }

// A PTT-ID entry as the store writes it from its box.
void StorePttIdEntry(FiveToneEntry& e, const std::string& ownId) {
    if (e.Length > 40) e.Length = 0;
    if (e.Standard > 15) e.Standard = 0;
    // Its tone-length list shows "70" for a length outside 30..100.
    if (e.ToneLength < 30 || e.ToneLength > 100) e.ToneLength = 70;
    const std::string code = StoredFiveToneCode(FiveToneCodeShown(e.Code, e.Length), ownId);
    if (TrimAtNull(e.Code) != code) SetFixedText(e.Code, code);
    e.Length = static_cast<std::uint8_t>(code.size());
}

void StoreFiveTone(DataSnapshot& e) {
    FiveToneSettings& f = e.Radio.Settings.FiveTone;
    const std::string own = OwnIdOf(e);
    // The own ID's number of characters.
    f.SelfIdLength = static_cast<std::uint8_t>(CodePageCharacters(own, UiCodePage()).size());
    // The settings' corrections: a tone length outside 30..100 shows 70; a
    // Time60309 below 5 shows off.
    f.ToneLength = static_cast<std::uint8_t>(CorrectedToneLength(f.ToneLength));
    f.Time60309 = static_cast<std::uint8_t>(CorrectedTime60309(f.Time60309));
    StorePttIdEntry(f.PttIdBot, own);
    StorePttIdEntry(f.PttIdEot, own);
    for (FiveToneEntry& entry : f.Entries) StoreFiveToneEntryAsOk(entry, own);
}

// Timing values, the pause code and the decode time that their lists have
// no item for show item 0, whose value OK stores.
template <typename T>
void ItemZeroWithout(T& v, FiveToneList list) {
    if (FiveToneListIndex(list, v) < 0) v = static_cast<T>(FiveToneListValue(list, 0));
}

void FiveToneListsItemZero(DataSnapshot& e) {
    FiveToneSettings& f = e.Radio.Settings.FiveTone;
    ItemZeroWithout(f.Time60081, FiveToneList::TenMsFromOne);
    ItemZeroWithout(f.Time60307, FiveToneList::TenthSeconds);
    ItemZeroWithout(f.Time60308, FiveToneList::TenMsFromOne);
    ItemZeroWithout(f.Time60309, FiveToneList::Time60309);
    ItemZeroWithout(f.FirstDigitDelay, FiveToneList::TenMsFromOne);
    ItemZeroWithout(f.PauseTime, FiveToneList::PauseTime);
    ItemZeroWithout(f.PauseCode, FiveToneList::PauseCode);
    ItemZeroWithout(f.FirstCodeDelay, FiveToneList::FirstCodeDelay);
    ItemZeroWithout(e.Radio.FiveToneDecodeTime, FiveToneList::DecodeTime);
}

const std::vector<Normalisation>& Normalisations() {
    static const std::vector<Normalisation> table = [] {
        std::vector<Normalisation> t;
        const std::vector<Normalisation> named = {
            {"FrmScan",
             "every list shows the item of its value, or its first item (a look-back time of 0.5 s, a delay of "
             "0.1 s, a wait of 50 ms); a priority channel that is not listed shows none and stores 0; a revert "
             "choice the priority mode does not offer shows the first; a start beep above 1 is cleared",
             Always,
             [](DataSnapshot& e, const DataSnapshot&) { StoreScanAsOk(e.Radio.Settings.Scan, e); }},
            {"FrmModel",
             "the limits are fitted into the band most of them lie in (band 1 when none does), a reversed pair "
             "put in order",
             Always, [](DataSnapshot& e, const DataSnapshot&) { StoreBandAsOk(e.Radio.Band); }},
            {"FrmModel",
             "the band refit fits every channel into the band (RefitChannelsToBand): only a channel outside the "
             "band or off its raster moves, in its Rx, offset and shift direction (channel 200 of the signalling "
             "data set lies above the Tx band)",
             Always,
             [](DataSnapshot& e, const DataSnapshot& a) {
                 for (std::size_t i = 0; i < Slots(e); ++i) FitChannel(e.Channels[i], a.Channels[i], a.Radio.Band);
             }},
            {"FrmCHEdit",
             "the channel is stored from the controls (the store's field table): the name boxes joined with "
             "blanks, 0 from the tone and code lists hidden for the types not chosen, the PTT-ID code padded "
             "with 0, Rx and Tx fitted into the band",
             [](const DataSnapshot& d) { return Slots(d) > 0; },
             [](DataSnapshot& e, const DataSnapshot& a) {
                 StoreEditedChannel(e.Channels[0], a.Channels[0], e.Radio.Band);
             }},
            {"FrmCHEdit",
             "after the store the settings' channel references are re-pointed (FixChannelRefs): a reference to a "
             "channel that exists stays, 0 stays 0, any other becomes the nearest valid memory channel",
             Always, [](DataSnapshot& e, const DataSnapshot& a) { FixChannelReferences(e, a); }},
            {"Frm2Tone",
             "a tone A to D with high byte 0 or 255 shows its default (321.7, 928.1, 626.5, 2043.8 Hz), and the "
             "store keeps the tones in 280..3116 Hz",
             Always, [](DataSnapshot& e, const DataSnapshot&) { RepairTones(e.Radio.Settings.TwoTone); }},
            {"Frm2Tone",
             "a response, time or side tone without an item shows the list's first item (Time2 its 1.0 s, Time3 "
             "its 1000 ms) and OK stores it; a side tone above 1 is cleared",
             Always, [](DataSnapshot& e, const DataSnapshot&) { StoreTwoToneListsAsOk(e.Radio.Settings.TwoTone); }},
            {"Frm2Tone",
             "OK computes the decode pair and its counts from the format's tones (9600000 / 2f): the template's "
             "DecodeCount2 5172 becomes 5171",
             Always, [](DataSnapshot& e, const DataSnapshot&) { ComputeDecodePair(e.Radio.Settings.TwoTone); }},
            {"FrmOption",
             "the power-on message is stored from its seven boxes, which show it up to its NUL: padded with "
             "blanks, as the radio shows it",
             Always,
             [](DataSnapshot& e, const DataSnapshot&) {
                 FixedText<7>& message = e.Radio.Settings.Options.PowerOnMessage;
                 std::string shown = TrimAtNull(message);
                 shown.resize(message.size(), ' ');
                 std::copy(shown.begin(), shown.end(), message.begin());
             }},
            {"FrmOption",
             "while the committed Opt1716 is 0, OK sets the short-press keys holding function 10 to 0", Always,
             [](DataSnapshot& e, const DataSnapshot&) {
                 if (e.Radio.Settings.Options.Opt1716 != 0) return;
                 for (std::size_t i = 0; i < 5; ++i)
                     if (e.Radio.Settings.KeyFunctions[i] == 10) e.Radio.Settings.KeyFunctions[i] = 0;
             }},
            {"FrmAlert",
             "every list shows the item of its value, or its first item (times of 1 s, a pre-alert of 1 s, a "
             "lone-worker time of 5 s); an ID code or emergency channel the list lacks shows the first listed, "
             "an empty list stores 0; an auto-detect above 1 is cleared",
             Always, [](DataSnapshot& e, const DataSnapshot&) { StoreAlertAsOk(e.Radio.Settings.Alert, e); }},
            {"FrmKeySet",
             "a function above 20 shows and stores function 0; while Opt1716 is 0 a short press shows function 0 "
             "for 10",
             Always,
             [](DataSnapshot& e, const DataSnapshot&) {
                 StoreKeysAsOk(e.Radio.Settings.KeyFunctions, e.Radio.Settings.Options);
             }},
        };
        t.insert(t.end(), named.begin(), named.end());
        // The DTMF builder is closed through the DTMF dialog.
        for (const char* dialog : {"FrmDTMF", "FrmDTMFSpecial"}) {
            t.push_back({dialog,
                         "the load's clamps (ANI, digit time, PTT-ID mode, response, first-digit delay, side tone "
                         "above their lists are 0; a separator outside A..# is *; a group character outside A..# "
                         "is off, 255), an own ID of one to three digits padded with 0 (else 000), delays and "
                         "times without an item store their list's first item, a pause below 5 or above 75 is off",
                         Always, [](DataSnapshot& e, const DataSnapshot&) { StoreDtmfAsOk(e.Radio.Settings.Dtmf); }});
        }
        // The 5-tone builders and the user-standard dialog are closed through
        // the 5-tone dialog, whose OK stores the same way.
        for (const char* dialog : {"Frm5Tone", "FrmSpecial", "Frm5ToneDefTS"}) {
            t.push_back({dialog,
                         "the code list and PTT-ID codes are stored in their stored form: entry codes beginning "
                         "E2/E6 take the own ID, an ANI code the own ID in place of its own, every code the repeat "
                         "form, the length its number of characters; the show's corrections stay (a length above "
                         "40 is 0, a standard above 15 and 14 or 15 is 0, a tone length outside 30..100 is 70, an "
                         "empty entry stores standard 0, tone length 70 and no name); the own ID's length counts "
                         "its characters",
                         Always, [](DataSnapshot& e, const DataSnapshot&) { StoreFiveTone(e); }});
            t.push_back({dialog,
                         "a timing value, pause code or decode time that its list has no item for shows item 0, "
                         "and OK stores item 0's value",
                         Always, [](DataSnapshot& e, const DataSnapshot&) { FiveToneListsItemZero(e); }});
        }
        return t;
    }();
    return table;
}

}  // namespace

void StoreFiveToneEntryAsOk(FiveToneEntry& entry, const std::string& ownId) {
    // The show's corrections.
    if (entry.Length > 40) entry.Length = 0;
    if (entry.Standard > 15) entry.Standard = 0;
    entry.ToneLength = static_cast<std::uint8_t>(CorrectedToneLength(entry.ToneLength));
    // The code: "E2"/"E6" take the own ID; an ANI code's own ID (or token)
    // is the own ID; then the stored form.
    std::string s = TrimAtNull(entry.Code);
    if (s.size() > 2) {
        std::string code = s;
        if (StartsWith(code, "E2") || StartsWith(code, "E6")) code = code.substr(0, 2) + ownId;
        if (IsAniCode(code, ownId)) {
            const bool token = code.size() >= 6 && code.substr(code.size() - 6) == "SelfID";
            code = code.substr(0, code.size() - (token ? 6 : 5)) + ownId;
        }
        code = StoredFiveToneCode(TrimBlanks(code), ownId);
        if (TrimAtNull(entry.Code) != code) SetFixedText(entry.Code, code);
    }
    entry.Length = static_cast<std::uint8_t>(std::min<std::size_t>(TrimBlanks(TrimAtNull(entry.Code)).size(), 40));
    // The standard cell shows a name of the list, else nothing (0).
    if (entry.Standard >= kFiveToneStandardCount) entry.Standard = 0;
    // An empty entry shows the first standard, "70" and no name, and stores
    // them.
    if (entry.EmptyFlag != 0) {
        entry.Standard = 0;
        entry.ToneLength = 70;
        if (!TrimAtNull(entry.Name).empty()) SetFixedText(entry.Name, "");
    }
}

std::string Differences(const DataSnapshot& e, const DataSnapshot& a) {
    std::ostringstream out;
    const SettingsRecord& es = e.Radio.Settings;
    const SettingsRecord& as = a.Radio.Settings;
    if (e.Radio.ModelCode != a.Radio.ModelCode) out << "\n  ModelCode " << e.Radio.ModelCode << "->" << a.Radio.ModelCode;
    Compare(out, "Band", e.Radio.Band, a.Radio.Band);
    Compare(out, "KeyFunctions", es.KeyFunctions, as.KeyFunctions);
    Compare(out, "Dtmf", es.Dtmf, as.Dtmf);
    Compare(out, "TwoTone", es.TwoTone, as.TwoTone);
    Compare(out, "FiveTone", es.FiveTone, as.FiveTone);
    Compare(out, "Options", es.Options, as.Options);
    Compare(out, "Scan", es.Scan, as.Scan);
    Compare(out, "Alert", es.Alert, as.Alert);
    if (e.Radio.ChannelCount != a.Radio.ChannelCount)
        out << "\n  ChannelCount " << e.Radio.ChannelCount << "->" << a.Radio.ChannelCount;
    Compare(out, "CommBook", e.Radio.CommBook, a.Radio.CommBook);
    if (e.Radio.FiveToneDecodeTime != a.Radio.FiveToneDecodeTime)
        out << "\n  FiveToneDecodeTime " << int(e.Radio.FiveToneDecodeTime) << "->" << int(a.Radio.FiveToneDecodeTime);
    for (std::size_t i = 0; i < e.Channels.size(); ++i)
        Compare(out, "channel slot " + std::to_string(i), e.Channels[i], a.Channels[i]);
    return out.str();
}

std::vector<std::string> NormalisedDialogs() {
    std::vector<std::string> names;
    for (const Normalisation& n : Normalisations())
        if (std::find(names.begin(), names.end(), n.dialog) == names.end()) names.push_back(n.dialog);
    return names;
}

void ApplyNormalisations(const std::string& dialog, DialogAction action, DataSnapshot& expected,
                         const DataSnapshot& actual) {
    if (action != DialogAction::Ok) return;
    const DataSnapshot before = expected;
    for (const Normalisation& n : Normalisations())
        if (dialog == n.dialog && n.applies(before)) n.apply(expected, actual);
}

}  // namespace k26::test
