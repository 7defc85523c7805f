/*
 * Maps each DTMF option to a range of stored values and to its list items, and converts between
 * stored value and list index in both directions. RuleOf gives the range and fallback, and
 * HasOffItem adds a leading "off" item for group and pause time. DtmfShownIndex and
 * DtmfStoredValue both build on these two, and the row-table fields reach the record through a
 * member pointer. The side-tone box follows the same rule of keeping a negative value, with a tick
 * in place of an index.
 */
#include "core/dtmf_twotone/dtmf_lists.h"

#include <string>

#include "core/texts/lang_text.h"
#include "core/texts/text_items.h"

namespace k26 {
namespace {

// An option whose items stand for the values first..last in order (index =
// value - first); any value above the range, and for the separator also
// below it, shows item `fallback`.
struct RangeRule {
    // The stored value of the first value item.
    int First;
    // The stored value of the last value item, inclusive.
    int Last;
    // A list index, not a value: the item shown for a stored value outside First to Last.
    int Fallback;
};

RangeRule RuleOf(DtmfOption option) {
    switch (option) {
        case DtmfOption::AniOn: return {0, 1, 0};
        case DtmfOption::SendTime: return {0, 5, 0};
        case DtmfOption::PttIdMode: return {0, 3, 0};
        // Values 10 to 15 are the six key characters A, B, C, D, *, #, so fallback index 4 is "*",
        // value 14.
        case DtmfOption::Separator: return {10, 15, 4};  // "*"
        case DtmfOption::DecodeResponse: return {0, 2, 0};
        case DtmfOption::FirstDigitDelay: return {0, 250, 0};
        case DtmfOption::PreSendDelay: return {1, 250, 0};
        case DtmfOption::ResetTime: return {0, 250, 0};
        case DtmfOption::PostSendDelay: return {1, 250, 0};
        // Item 0 is "off"; items 1.. stand for the values given below.
        case DtmfOption::Group: return {10, 15, 0};
        case DtmfOption::PauseTime: return {5, 75, 0};
    }
    // Reached only for an enum value outside the cases: a one-value range.
    return {0, 0, 0};
}

// Group and pause time have an "off" item 0 ahead of their value items.
bool HasOffItem(DtmfOption option) { return option == DtmfOption::Group || option == DtmfOption::PauseTime; }

int OffValue(DtmfOption option) { return option == DtmfOption::Group ? kDtmfGroupOff : 0; }

// The value items plus the off item: PauseTime has 75 - 5 + 1 + 1 = 72 items, matching "off" and
// the numbers 5 to 75 in DtmfOptionItems.
int ItemCount(DtmfOption option) {
    const RangeRule r = RuleOf(option);
    return r.Last - r.First + 1 + (HasOffItem(option) ? 1 : 0);
}

// Item text is k * step plus the unit for k = first to last; Numbers(1, 250, 10) gives "10" to
// "2500".
ListItems Numbers(int first, int last, int step, const std::string& unit = {}) {
    ListItems items;
    for (int k = first; k <= last; ++k) items.push_back(std::to_string(k * step) + unit);
    return items;
}

const ListItems& KeyCharacters() {
    static const ListItems chars{"A", "B", "C", "D", "*", "#"};
    return chars;
}

}  // namespace

ListItems DtmfOptionItems(DtmfOption option) {
    switch (option) {
        case DtmfOption::AniOn: return TextItems({1755, 1756});
        case DtmfOption::SendTime: {
            const std::string ms = GetLangText(1780);
            ListItems items;
            // Six items for stored values 0 to 5; the shown times are labels only and are never
            // stored.
            for (const char* t : {"30", "50", "100", "200", "300", "500"}) items.push_back(t + ms);
            return items;
        }
        case DtmfOption::PttIdMode: return TextItems({1755, 1765, 1766, 1767});
        case DtmfOption::Separator: return KeyCharacters();
        case DtmfOption::Group: {
            ListItems items{GetLangText(1755)};
            items.insert(items.end(), KeyCharacters().begin(), KeyCharacters().end());
            return items;
        }
        case DtmfOption::DecodeResponse: return TextItems({1650, 1651, 1653});
        case DtmfOption::FirstDigitDelay: return Numbers(0, 250, 10);
        case DtmfOption::PreSendDelay:
        case DtmfOption::PostSendDelay: return Numbers(1, 250, 10);
        case DtmfOption::ResetTime: {
            ListItems items;
            // Integer division and remainder give exact tenths: k = 25 shows "2.5", so values 0 to
            // 250 show "0.0" to "25.0".
            for (int k = 0; k <= 250; ++k) items.push_back(std::to_string(k / 10) + "." + std::to_string(k % 10));
            return items;
        }
        case DtmfOption::PauseTime: {
            ListItems items{GetLangText(1755)};
            const ListItems values = Numbers(5, 75, 1);
            items.insert(items.end(), values.begin(), values.end());
            return items;
        }
    }
    return {};
}

ListItems DtmfMemoryItems() {
    ListItems items;
    for (std::size_t k = 1; k <= kDtmfCodeMemoryCount; ++k) items.push_back("M" + std::to_string(k));
    return items;
}

// Example for group: stored 12 gives 12 - 10 + 1 = 3 ("B"). Stored 255 is above the range but not
// negative, so it gets fallback 0, the off item. For the separator even -1 shows index 4, "*".
int DtmfShownIndex(DtmfOption option, int stored) {
    const RangeRule r = RuleOf(option);
    const int first = HasOffItem(option) ? 1 : 0;  // index of the value `r.First`
    if (stored >= r.First && stored <= r.Last) return stored - r.First + first;
    if (option == DtmfOption::Separator) return r.Fallback;
    if (stored < 0) return -1;
    return r.Fallback;  // the off item where there is one: 255 is group "off", 0 is no pause
}

// Inverse of DtmfShownIndex. Group index 0 gives 255 and index 3 gives 12; pre-send delay index 0
// gives 1. Index -1 or one past the last item returns `stored`, so an unselected list keeps the
// field.
std::int16_t DtmfStoredValue(DtmfOption option, int index, std::int16_t stored) {
    if (index < 0 || index >= ItemCount(option)) return stored;
    const RangeRule r = RuleOf(option);
    if (!HasOffItem(option)) return static_cast<std::int16_t>(index + r.First);
    return static_cast<std::int16_t>(index == 0 ? OffValue(option) : index - 1 + r.First);
}

std::int16_t DtmfSettings::*DtmfOptionMember(DtmfOption option) {
    switch (option) {
        case DtmfOption::AniOn: return &DtmfSettings::AniOn;
        case DtmfOption::SendTime: return &DtmfSettings::SendTime;
        case DtmfOption::PttIdMode: return &DtmfSettings::PttIdMode;
        case DtmfOption::Separator: return &DtmfSettings::SeparatorChar;
        case DtmfOption::Group: return &DtmfSettings::GroupChar;
        case DtmfOption::DecodeResponse: return &DtmfSettings::DecodeResponse;
        case DtmfOption::FirstDigitDelay: return &DtmfSettings::FirstDigitDelay;
        case DtmfOption::PreSendDelay: return &DtmfSettings::PreSendDelay;
        case DtmfOption::ResetTime: return &DtmfSettings::ResetTime;
        case DtmfOption::PostSendDelay: return &DtmfSettings::PostSendDelay;
        case DtmfOption::PauseTime: return &DtmfSettings::PauseTime;
    }
    // Only for an enum value outside the cases.
    return &DtmfSettings::AniOn;
}

RecordField DtmfOptionListField(DtmfOption option) {
    return RecordField::Of<DtmfSettings>(
        [option](const DtmfSettings& s) { return DtmfShownIndex(option, DtmfOptionField(s, option)); },
        [option](DtmfSettings& s, int index) {
            // Reads the current field first, so that an index of -1 writes it back unchanged.
            std::int16_t& field = DtmfOptionField(s, option);
            field = DtmfStoredValue(option, index, field);
        });
}

bool DtmfSideToneShown(int stored) { return stored == 1; }

// Example: stored -3 shows unticked, and left unticked it stays -3; ticking it stores 1. A stored
// 2 also shows unticked but stores 0 even if untouched, because only negative values are kept.
std::int16_t DtmfSideToneStored(bool ticked, bool tickedAtLoad, std::int16_t stored) {
    if (stored < 0 && ticked == tickedAtLoad) return stored;
    return ticked ? 1 : 0;
}

RecordField DtmfSideToneBoxField() {
    return RecordField::Of<DtmfSettings>(
        [](const DtmfSettings& s) { return DtmfSideToneShown(s.SideTone) ? 1 : 0; },
        [](DtmfSettings& s, int ticked) {
            // The tick at load is recomputed from the record's current value, which is why that
            // record must still hold what the load showed.
            s.SideTone = DtmfSideToneStored(ticked == 1, DtmfSideToneShown(s.SideTone), s.SideTone);
        });
}

}  // namespace k26
