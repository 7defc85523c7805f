/*
 * Moves 2-tone data between the record and the dialog's texts. A load repairs the record and then
 * shows the tone boxes. OK clamps each box through ToneStoreText and derives both the tone field
 * and the decode pair from that one text. The grid commits rewrite one entry's tones, counts and
 * name. A tone text that does not parse stores 0.
 */
#include "core/dtmf_twotone/two_tone_store.h"

#include <optional>

#include "core/dtmf_twotone/two_tone_lists.h"
#include "core/dtmf_twotone/two_tone_tones.h"
#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

constexpr int kToneCount = 4;

BytePair TenthsBytes(std::string_view tone) { return HighFirstBytes(ToneTenths(tone).value_or(0)); }

BytePair CountBytes(std::string_view tone, int divisor) {
    return HighFirstBytes(ToneCount(tone, divisor).value_or(0));
}

}  // namespace

void RepairTwoToneSettings(TwoToneSettings& s) {
    if (s.SideTone > 1) s.SideTone = 0;
    for (int k = 0; k < kToneCount; ++k) {
        // Only the high byte is tested: 3217 tenths has high byte 12 and stays, while any value
        // below 256 has high byte 0 and is replaced.
        const int high = ToneFreValue(s, k) >> 8;
        if (high == 0 || high == 255) SetToneFreValue(s, k, kDefaultToneTenths[static_cast<std::size_t>(k)]);
    }
}

std::array<std::string, 4> ToneBoxTexts(const TwoToneSettings& s) {
    std::array<std::string, 4> texts;
    for (int k = 0; k < kToneCount; ++k) texts[static_cast<std::size_t>(k)] = TenthsText(ToneFreValue(s, k));
    return texts;
}

TwoToneDecodeFields DecodeFieldsOf(int format, const std::array<std::string, 4>& tones) {
    TwoToneDecodeFields d;
    const TwoToneFormatTones f = TonesOfFormat(format);
    // The long formats have Second -1, so Fre2 and Count2 stay zero as initialised.
    if (f.First >= 0) {
        const std::string& t = tones[static_cast<std::size_t>(f.First)];
        d.Fre1 = TenthsBytes(t);
        d.Count1 = CountBytes(t, kDecodeCountDivisor);
    }
    if (f.Second >= 0) {
        const std::string& t = tones[static_cast<std::size_t>(f.Second)];
        d.Fre2 = TenthsBytes(t);
        d.Count2 = CountBytes(t, kDecodeCountDivisor);
    }
    return d;
}

std::array<std::string, 4> StoreTwoToneTones(TwoToneSettings& s, int format,
                                             const std::array<std::string, 4>& boxes) {
    std::array<std::string, 4> tones;
    for (int k = 0; k < kToneCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The clamped text, not the raw box, feeds both ToneFre and the decode fields, so all of
        // them agree with what the box shows afterwards.
        tones[i] = ToneStoreText(boxes[i]);
        SetToneFreValue(s, k, ToneTenths(tones[i]).value_or(0));
    }
    s.DecodeFormat = static_cast<std::uint8_t>(format);
    const TwoToneDecodeFields d = DecodeFieldsOf(format, tones);
    s.DecodeFre1 = d.Fre1;
    s.DecodeFre2 = d.Fre2;
    s.DecodeCount1 = d.Count1;
    s.DecodeCount2 = d.Count2;
    return tones;
}

std::array<std::string, 3> TwoToneRowCells(const TwoToneEntry& e) {
    // An emptied entry, or one with no tone-1 count, shows nothing, whatever its other bytes hold.
    if (e.EmptyFlag != 0 || HighFirstValue(e.Count1) == 0) return {};
    return {TenthsText(HighFirstValue(e.Fre1)),
            HighFirstValue(e.Count2) != 0 ? TenthsText(HighFirstValue(e.Fre2)) : std::string(),
            DecodeFieldText(TrimAtNull(e.Name))};
}

TwoToneCellResult CommitToneCell(TwoToneEntry& e, int col, std::string_view text) {
    if (ParseToneDecimal(text) == std::nullopt) {
        // A column other than 1 is treated as column 2 here and below.
        if (col == 1) {
            e.EmptyFlag = 1;
            e.Count1 = e.Count2 = e.Fre1 = e.Fre2 = BytePair{};
            FillEmptyText(e.Name);
            return {std::string(), true};
        }
        e.Count2 = e.Fre2 = BytePair{};
        return {};
    }
    // 288 to 3116 Hz: both ends are numbers, so the not-a-number rule of
    // the box never applies here.
    const std::string tone = ToneBoxLeaveText(text);
    const std::uint16_t tenths = ToneTenths(tone).value_or(0);
    const BytePair count = CountBytes(tone, kEntryCountDivisor);
    if (col == 1) {
        e.EmptyFlag = 0;
        e.Count1 = count;
        e.Fre1 = HighFirstBytes(tenths);
    } else {
        e.Count2 = count;
        e.Fre2 = HighFirstBytes(tenths);
    }
    // The cell shows the stored tenths, not the typed text, so any rounding shows at once.
    return {TenthsText(tenths), false};
}

std::string CommitNameCell(TwoToneEntry& e, std::string_view bytes) {
    const std::string name = TrimAtNull(bytes);
    SetFixedText(e.Name, name);
    // Reads the stored field back, so the cell shows the name as cut and padded into the record,
    // not as typed.
    return DecodeFieldText(TrimAtNull(e.Name));
}

}  // namespace k26
