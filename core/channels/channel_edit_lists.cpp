/*
 * Builds the item lists for the channel editor's choice boxes, from literal tables, language text
 * ids or generated numbers. It also maps between stored values and list positions where the two
 * differ. The signal kind list always starts with the "none" text, and only the kinds on offer
 * follow it.
 */
#include "core/channels/channel_edit_lists.h"

#include "core/channels/value_tables.h"
#include "core/texts/lang_text.h"
#include "core/texts/text_items.h"

namespace k26 {
namespace {

template <typename Texts>
ListItems FromLiterals(const Texts& texts) {
    ListItems items;
    for (const auto& t : texts) items.emplace_back(t);
    return items;
}

// A TextId of 0 takes the entry's literal; any other id takes its text in the current language.
template <typename Texts>
ListItems FromValueTexts(const Texts& texts) {
    ListItems items;
    for (const ValueText& t : texts) items.push_back(t.TextId != 0 ? GetLangText(t.TextId) : std::string(t.Literal));
    return items;
}

// This shared id is the first item of the scrambler, PTT-ID and busy-lock lists.
constexpr int kTextOff = 1755;

}  // namespace

ListItems StepListItems() { return FromLiterals(kStepTexts); }
ListItems BandwidthListItems() { return FromLiterals(kBandwidthTexts); }
ListItems PowerListItems() { return FromValueTexts(kPowerLevelTexts); }
ListItems ToneTypeListItems() { return FromValueTexts(kToneTypeTexts); }
ListItems ScramblerListItems() { return TextItems({kTextOff, 1756}); }
ListItems PttIdModeListItems() { return TextItems({kTextOff, 1765, 1766, 1767}); }
ListItems SquelchModeListItems() { return TextItems({1784, 1785, 1786, 1787, 1788}); }

ListItems ExtraDisplayListItems() {
    return TextItems({1210, 1211, 1212, 1214, 1215, 1216, 1217, 1218, 1219, 1220});
}

// Only the first item follows the language; the other two are fixed words.
ListItems BusyLockListItems() { return {GetLangText(kTextOff), "Repeater", "Busy"}; }
ListItems ShiftListItems() { return FromValueTexts(kShiftDirTexts); }
ListItems CtcssListItems() { return FromLiterals(kCtcssToneTexts); }

ListItems DcsListItems() {
    ListItems items;
    items.reserve(kDcsCodeCount);
    for (int v = 0; v < static_cast<int>(kDcsCodeCount); ++v) items.push_back(DcsCodeText(v));
    return items;
}

ListItems DtmfCodeListItems() {
    ListItems items;
    // Items "M1" to "M16".
    for (int k = 1; k <= 16; ++k) items.push_back("M" + std::to_string(k));
    return items;
}

// Offered kinds follow in the order DTMF, two-tone, five-tone, so an item's position is not its
// kind number. For example, with only five-tone offered, that kind is item 1. Use SignalKindOfText
// to map an item back.
ListItems SignalKindListItems(SignallingOffered offered) {
    ListItems items{GetLangText(kSignalKindTexts[kSignalNone].TextId)};
    if (offered.Dtmf) items.emplace_back(SignalKindItemText(kSignalDtmf));
    if (offered.TwoTone) items.emplace_back(SignalKindItemText(kSignalTwoTone));
    if (offered.FiveTone) items.emplace_back(SignalKindItemText(kSignalFiveTone));
    return items;
}

// Unmatched text, including the "none" item's own text, gives kSignalNone.
int SignalKindOfText(std::string_view text) {
    for (int kind = kSignalDtmf; kind <= kSignalFiveTone; ++kind) {
        if (text == SignalKindItemText(kind)) return kind;
    }
    return kSignalNone;
}

std::string_view SignalKindItemText(int kind) {
    if (kind < kSignalDtmf || kind > kSignalFiveTone) return {};
    return kSignalKindTexts[static_cast<std::size_t>(kind)].Literal;
}

int KeptSignalKind(int storedKind, SignallingOffered offered) {
    switch (storedKind) {
        case kSignalDtmf: return offered.Dtmf ? kSignalNone : storedKind;
        case kSignalTwoTone: return offered.TwoTone ? kSignalNone : storedKind;
        case kSignalFiveTone: return offered.FiveTone ? kSignalNone : storedKind;
        default: return kSignalNone;
    }
}

// Item text is the entry number k, taken from Entries[k + 1]; Entries[0] is never listed. For
// example, if only Entries[1] and Entries[3] are in use, the items are "0" and "2".
ListItems TwoToneCodeListItems(const TwoToneSettings& settings) {
    ListItems items;
    for (int k = 0; k < static_cast<int>(kTwoToneEntryCount); ++k) {
        if (settings.Entries[k + 1].EmptyFlag == 0) items.push_back(std::to_string(k));
    }
    return items;
}

ListItems FiveToneCodeListItems(const FiveToneSettings& settings) {
    ListItems items;
    for (int k = 0; k < static_cast<int>(kFiveToneEntryCount); ++k) {
        if (settings.Entries[k + 1].EmptyFlag == 0) items.push_back(std::to_string(k));
    }
    return items;
}

// Stored value 3 has no item. Items 0..2 are stored 0..2 and items 3..9 are stored 4..10. For
// example, stored 7 gives item 6, and ExtraDisplayValueOfItem(6) gives 7 again. Any other stored
// value shows as item 0.
int ExtraDisplayItemOfValue(int stored) {
    if (stored >= 0 && stored <= 2) return stored;
    if (stored >= 4 && stored <= 10) return stored - 1;
    return 0;
}

int ExtraDisplayValueOfItem(int item) {
    if (item < 0 || item > 9) return 0;
    return item <= 2 ? item : item + 1;
}

}  // namespace k26
