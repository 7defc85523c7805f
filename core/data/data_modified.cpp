/*
 * Tells whether the working data differs from the saved copy in DataState. IsDataUnchanged
 * compares group by group and stops at the first difference: model code, channel count, band
 * limits, channels, then each settings record, the book and the key functions. Texts count only up
 * to their first null, codes only within their stored length, and channels are paired by Id. Stale
 * bytes after a text or code therefore never count as a change.
 */
#include "core/data/data_modified.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/data/data_file.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text.h"

namespace k26 {
namespace {

// Bytes after the first null are ignored: a text AB followed by a null and then any leftovers
// equals plain AB.
template <std::size_t N>
bool SameText(const FixedText<N>& a, const FixedText<N>& b) {
    return TrimAtNull(a) == TrimAtNull(b);
}

// The first `length` characters of two codes, when the length lies from 1
// to `maxLength` (the field's width); other lengths compare no characters.
template <std::size_t N>
bool SameCode(int length, const FixedText<N>& a, const FixedText<N>& b, int maxLength) {
    if (length < 1 || length > maxLength) return true;
    const auto n = static_cast<std::size_t>(length);
    return std::string_view(a.data(), n) == std::string_view(b.data(), n);
}

// Compared bitwise: a NaN equals the same NaN, but 0.0 and -0.0 differ.
bool SameLimit(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameBand(const BandLimits& a, const BandLimits& b) {
    return SameLimit(a.RxLow, b.RxLow) && SameLimit(a.RxHigh, b.RxHigh) &&
           SameLimit(a.TxLow, b.TxLow) && SameLimit(a.TxHigh, b.TxHigh);
}

bool SameChannel(const ChannelRecord& w, const ChannelRecord& s) {
    // Not compared: the id (channels are matched by it), the DCS high bits
    // and the spare byte of the radio, and the PTT-ID flag.
    return SameText(w.Name, s.Name) && SameText(w.RxFreq, s.RxFreq) &&
           SameText(w.TxOffset, s.TxOffset) && SameText(w.PttIdCode, s.PttIdCode) &&
           w.Used == s.Used && w.ScanSkip == s.ScanSkip && w.Step == s.Step &&
           w.TxInhibit == s.TxInhibit && w.Bandwidth == s.Bandwidth &&
           w.TxDcsInvert == s.TxDcsInvert && w.SignalRelation == s.SignalRelation &&
           w.Spare1 == s.Spare1 && w.Spare2 == s.Spare2 && w.ShiftDir == s.ShiftDir &&
           w.TxPower == s.TxPower && w.Talkaround == s.Talkaround &&
           w.RxDcsInvert == s.RxDcsInvert && w.Compander == s.Compander &&
           w.Spare3 == s.Spare3 && w.TxToneType == s.TxToneType &&
           w.RxToneType == s.RxToneType && w.TxCtcss == s.TxCtcss && w.RxCtcss == s.RxCtcss &&
           w.TxDcs == s.TxDcs && w.RxDcs == s.RxDcs && w.SignalKind == s.SignalKind &&
           w.Spare4 == s.Spare4 && w.TwoToneIndex == s.TwoToneIndex &&
           w.FiveToneIndex == s.FiveToneIndex && w.Reverse == s.Reverse &&
           w.Scrambler == s.Scrambler && w.DtmfPttIdMode == s.DtmfPttIdMode &&
           w.FiveTonePttIdMode == s.FiveTonePttIdMode && w.SquelchMode == s.SquelchMode &&
           w.DtmfCodeIndex == s.DtmfCodeIndex && w.ExtraDisplay == s.ExtraDisplay &&
           w.BusyLock == s.BusyLock && w.PttIdDecode == s.PttIdDecode;
}

// Walks the saved used slots; IsDataUnchanged has already found the counts equal. When a working
// slot holds another Id, the search runs through every working slot. A channel only moved to
// another slot therefore still matches, and a channel whose Id is gone makes the data changed.
bool SameChannels() {
    const DataState& d = Data();
    const std::size_t n = UsedSlots(d.SavedRadioData.ChannelCount);
    for (std::size_t i = 0; i < n; ++i) {
        const ChannelRecord& saved = d.SavedChannels[i];
        int partner = static_cast<int>(i);
        if (d.Channels[i].Id != saved.Id) partner = FindChannelSlotById(saved);
        if (partner < 0) return false;
        if (!SameChannel(d.Channels[static_cast<std::size_t>(partner)], saved)) return false;
    }
    return true;
}

bool SameDtmfCode(const DtmfCode& w, const DtmfCode& s) {
    // Lengths are compared first, so SameCode's out-of-range true cannot hide a different length.
    return w.Length == s.Length && SameCode(w.Length, w.Code, s.Code, 24);
}

bool SameDtmf(const DtmfSettings& w, const DtmfSettings& s) {
    if (w.OwnId != s.OwnId) return false;  // all three characters, untrimmed
    if (w.AniOn != s.AniOn || w.SendTime != s.SendTime || w.PttIdMode != s.PttIdMode ||
        w.SeparatorChar != s.SeparatorChar || w.GroupChar != s.GroupChar ||
        w.DecodeResponse != s.DecodeResponse || w.FirstDigitDelay != s.FirstDigitDelay ||
        w.PreSendDelay != s.PreSendDelay || w.ResetTime != s.ResetTime ||
        w.PostSendDelay != s.PostSendDelay || w.PauseTime != s.PauseTime ||
        w.SideTone != s.SideTone) {
        return false;
    }
    // Kill and stun codes hold at most 14 characters and are compared by length, then by
    // characters.
    for (const auto& [a, b] : {std::pair{&w.KillCode, &s.KillCode}, {&w.StunCode, &s.StunCode}}) {
        if (a->Length != b->Length || !SameCode(a->Length, a->Code, b->Code, 14)) return false;
    }
    if (!SameDtmfCode(w.PttIdBot, s.PttIdBot) || !SameDtmfCode(w.PttIdEot, s.PttIdEot)) return false;
    for (std::size_t k = 0; k < w.Codes.size(); ++k) {
        if (!SameDtmfCode(w.Codes[k], s.Codes[k])) return false;
    }
    return true;
}

bool SameTwoTone(const TwoToneSettings& w, const TwoToneSettings& s) {
    // The decode tones and the tones A to D are compared as well: the user
    // edits them, and a small change need not change a timer count.
    if (w.DecodeFre1 != s.DecodeFre1 || w.DecodeFre2 != s.DecodeFre2 ||
        w.DecodeFormat != s.DecodeFormat || w.DecodeCount1 != s.DecodeCount1 ||
        w.DecodeCount2 != s.DecodeCount2 || w.Time4 != s.Time4 ||
        w.DecodeResponse != s.DecodeResponse || w.SideTone != s.SideTone ||
        w.ToneFre != s.ToneFre || w.Time0 != s.Time0 || w.Time1 != s.Time1 ||
        w.Time2 != s.Time2 || w.Time3 != s.Time3) {
        return false;
    }
    for (int k = 1; k <= static_cast<int>(w.Entries.size()); ++k) {
        const TwoToneEntry& a = w.Entries[k];
        const TwoToneEntry& b = s.Entries[k];
        if (a.EmptyFlag != b.EmptyFlag || a.Count1 != b.Count1 || a.Count2 != b.Count2 ||
            a.Fre1 != b.Fre1 || a.Fre2 != b.Fre2 || !SameText(a.Name, b.Name)) {
            return false;
        }
    }
    return true;
}

// The fields of a 5-tone entry that the code list and the PTT-ID codes show:
// the whole stored length of the code (up to 40 digits).
bool SameFiveToneEntry(const FiveToneEntry& a, const FiveToneEntry& b) {
    // Length is compared first, so SameCode only decides the digits within it.
    return a.Spare == b.Spare && a.Standard == b.Standard && a.Length == b.Length &&
           a.ToneLength == b.ToneLength && SameCode(a.Length, a.Code, b.Code, 40);
}

bool SameFiveTone(const FiveToneSettings& w, const FiveToneSettings& s) {
    if (w.Reserved0 != s.Reserved0 || w.DecodeResponse != s.DecodeResponse ||
        w.Standard != s.Standard || w.SelfIdLength != s.SelfIdLength ||
        w.ToneLength != s.ToneLength || w.Time60307 != s.Time60307 ||
        w.Time60081 != s.Time60081 || w.Time60308 != s.Time60308 ||
        w.Time60309 != s.Time60309 || w.FirstDigitDelay != s.FirstDigitDelay ||
        w.PauseTime != s.PauseTime || w.PauseCode != s.PauseCode ||
        w.FirstCodeDelay != s.FirstCodeDelay || w.SideTone != s.SideTone ||
        w.FiveToneSeparator != s.FiveToneSeparator || w.UserToneTable != s.UserToneTable) {
        return false;
    }
    // SelfIdLength was compared above, so only the digits within it are left to compare.
    if (!SameCode(w.SelfIdLength, w.SelfId, s.SelfId, 5)) return false;
    if (!SameFiveToneEntry(w.PttIdBot, s.PttIdBot) || !SameFiveToneEntry(w.PttIdEot, s.PttIdEot)) {
        return false;
    }
    for (int j = 1; j <= static_cast<int>(w.InfoCodes.size()); ++j) {
        const FiveToneCode& a = w.InfoCodes[j];
        const FiveToneCode& b = s.InfoCodes[j];
        if (a.DecodeFunction != b.DecodeFunction || a.DecodeResponse != b.DecodeResponse ||
            a.Length != b.Length || !SameCode(a.Length, a.Code, b.Code, 12) ||
            !SameText(a.Name, b.Name)) {
            return false;
        }
    }
    for (int k = 1; k <= static_cast<int>(w.Entries.size()); ++k) {
        const FiveToneEntry& a = w.Entries[k];
        const FiveToneEntry& b = s.Entries[k];
        if (a.EmptyFlag != b.EmptyFlag || !SameFiveToneEntry(a, b) || !SameText(a.Name, b.Name)) {
            return false;
        }
    }
    return true;
}

bool SameOptions(const OptionRecord& w, const OptionRecord& s) {
    return w.Opt1702 == s.Opt1702 && w.Opt1703 == s.Opt1703 && w.Opt1704 == s.Opt1704 &&
           w.Opt1705 == s.Opt1705 && w.Opt1707 == s.Opt1707 && w.Opt1702Sub == s.Opt1702Sub &&
           w.Opt1709 == s.Opt1709 && w.Opt1710 == s.Opt1710 && w.Opt1711 == s.Opt1711 &&
           w.Opt1712 == s.Opt1712 && w.Opt1713 == s.Opt1713 && w.Opt1714 == s.Opt1714 &&
           w.Opt1716 == s.Opt1716 && w.TailToneElimination == s.TailToneElimination &&
           w.BusyLock == s.BusyLock && w.FunctionOperation == s.FunctionOperation &&
           w.InternalFunctionOperation == s.InternalFunctionOperation &&
           w.InitialiseKeys == s.InitialiseKeys && w.Opt1718 == s.Opt1718 &&
           w.Opt1719 == s.Opt1719 && w.Opt1706 == s.Opt1706 && w.Opt1708 == s.Opt1708 &&
           w.Opt1715 == s.Opt1715 && w.PowerOnPasswordOn == s.PowerOnPasswordOn &&
           SameText(w.PowerOnPassword, s.PowerOnPassword) &&
           SameText(w.PowerOnMessage, s.PowerOnMessage);
}

// Only the name and call ID of each entry are compared, each up to its first null.
bool SameCommBook(const CommBook& w, const CommBook& s) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!SameText(w[i].Name, s[i].Name) || !SameText(w[i].CallId, s[i].CallId)) return false;
    }
    return true;
}

}  // namespace

// Searches only the working used slots. With duplicate Ids the first slot wins, and -1 means no
// working channel has that Id.
int FindChannelSlotById(const ChannelRecord& channel) {
    const DataState& d = Data();
    const std::size_t n = UsedSlots(d.Radio.ChannelCount);
    for (std::size_t i = 0; i < n; ++i) {
        if (d.Channels[i].Id == channel.Id) return static_cast<int>(i);
    }
    return -1;
}

bool IsDataUnchanged() {
    const DataState& d = Data();
    const RadioData& w = d.Radio;
    const RadioData& s = d.SavedRadioData;
    // Compared against the current model code, not the working record's, because the working
    // record receives that code only when it is copied to the saved copy.
    if (Program().CurrentModelCode != s.ModelCode) return false;
    // Equal counts are needed before SameChannels, which walks the saved count over the working
    // slots.
    if (s.ChannelCount != w.ChannelCount) return false;
    if (w.FiveToneDecodeTime != s.FiveToneDecodeTime) return false;
    // The band limits: the band dialog changes them. Compared by their bits,
    // so that a damaged limit (not a number) equals itself.
    if (!SameBand(w.Band, s.Band)) return false;
    if (!SameChannels()) return false;
    const SettingsRecord& ws = w.Settings;
    const SettingsRecord& ss = s.Settings;
    if (!SameDtmf(ws.Dtmf, ss.Dtmf)) return false;
    if (!SameTwoTone(ws.TwoTone, ss.TwoTone)) return false;
    if (!SameFiveTone(ws.FiveTone, ss.FiveTone)) return false;
    if (!SameOptions(ws.Options, ss.Options)) return false;
    if (!SameCommBook(w.CommBook, s.CommBook)) return false;
    // These records use their own equality.
    if (!(ws.Scan == ss.Scan) || !(ws.Alert == ss.Alert)) return false;
    return ws.KeyFunctions == ss.KeyFunctions;
}

// True as soon as any compared field differs.
bool IsDataModified() { return !IsDataUnchanged(); }

}  // namespace k26
