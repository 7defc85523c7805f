/*
 * Supplies the data side of the optional-functions dialog. kFields maps list indexes 0..18 to
 * OptionRecord members, and OptionField and OptionFieldValue go through it only after a range
 * check. OptionListItems builds each list's items from language texts or number ranges. The
 * channel list comes from the working channel table: channel Id n is shown and stored as n-1, with
 * PA and PB named instead of numbered.
 */
#include "core/option_lists.h"

#include "core/channel_record.h"
#include "core/channel_table.h"
#include "core/fixed_text.h"
#include "core/fixed_text_fill.h"
#include "core/lang_text.h"
#include "core/number_helpers.h"

namespace k26 {
namespace {

// The field each list edits, by list index (lists 19 to 23 edit none).
constexpr std::int16_t OptionRecord::*kFields[kOptionFirstUnfilled] = {
    &OptionRecord::Opt1702,   &OptionRecord::Opt1703,  &OptionRecord::Opt1704,
    &OptionRecord::Opt1705,   &OptionRecord::Opt1706,  &OptionRecord::Opt1707,
    &OptionRecord::Opt1708,   &OptionRecord::Opt1709,  &OptionRecord::Opt1710,
    &OptionRecord::Opt1711,   &OptionRecord::Opt1712,  &OptionRecord::Opt1713,
    &OptionRecord::Opt1714,   &OptionRecord::Opt1715,  &OptionRecord::Opt1716,
    &OptionRecord::BusyLock,  &OptionRecord::Opt1718,  &OptionRecord::Opt1719,
    &OptionRecord::Opt1702Sub,
};

}  // namespace

ListItems TextItems(std::initializer_list<int> ids) {
    ListItems items;
    for (int id : ids) items.push_back(GetLangText(id));
    return items;
}

// Gives an empty list when first is greater than last; NumberTextItems(1, 32) gives the 32 items
// "1".."32".
ListItems NumberTextItems(int first, int last) {
    ListItems items;
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

ListItems OptionListItems(int index) {
    switch (index) {
        case 0: return TextItems({1750, 1751, 1752});
        case 1: return TextItems({1753, 1754});
        // For numeric lists the stored value is the item index: item i of list 3 reads i, and item
        // i of list 8 reads i+1.
        case 3: return NumberTextItems(0, 20);
        case 4: return NumberTextItems(0, 25);
        case 5: return TextItems({1747, 1748, 1749});
        case 6: return TextItems({1790, 1791, 1792});
        case 7: return {"0s", "1s", "2s", "3s", "Always"};
        case 8: return NumberTextItems(1, 32);
        case 9: return {"1750Hz", "2100Hz", "1000Hz", "1450Hz"};
        // Item 0 is text 1755 and items 1..30 are a number followed by unit text 1782, so 31 items
        // in all.
        case 10: {
            ListItems items{GetLangText(1755)};
            const std::string unit = GetLangText(1782);
            for (int n = 1; n <= 30; ++n) items.push_back(std::to_string(n) + unit);
            return items;
        }
        case 11: return TextItems({1755, 1768, 1769, 1770});
        case 12: return TextItems({1761, 1762});
        case 13: return TextItems({1755, 1756});
        case 14: return TextItems({1794, 1795});
        case 15: return {GetLangText(1755), "Repeater", "Busy"};
        case 16: return TextItems({1755, 3010, 3011});
        case 17: return TextItems({1798, 1799});
        case 18: return TextItems({1796, 1797});
        default: return {};
    }
}

bool IsHiddenOptionList(int index) {
    switch (index) {
        case 4: case 6: case 7: case 13: case 15: return true;
        // Every index from 19 up counts as hidden, and negative indexes count as shown.
        default: return index >= kOptionFirstUnfilled;
    }
}

std::int16_t* OptionField(OptionRecord& options, int index) {
    // The range check guards kFields, which only covers lists 0..18.
    if (index < 0 || index >= kOptionFirstUnfilled) return nullptr;
    return &(options.*kFields[index]);
}

std::int16_t OptionFieldValue(const OptionRecord& options, int index) {
    if (index < 0 || index >= kOptionFirstUnfilled) return 0;
    return options.*kFields[index];
}

// For example, value 3 with 5 items selects item 3, while value 5 or -1 selects -1.
int OptionListIndexOf(int value, int count) { return value >= 0 && value < count ? value : -1; }

ListItems OptionChannelItems() {
    ListItems items;
    // Ids stop at PB, so the VFO is never listed; each used id shows one lower, so Id 1 shows "0".
    for (int id = kFirstMemoryChannelId; id <= kChannelIdPB; ++id) {
        if (!IsChannelUsed(id)) continue;
        items.push_back(OptionChannelText(id - 1));
    }
    if (items.empty()) items.push_back("0");
    return items;
}

std::string OptionChannelText(int value) {
    if (value == kChannelIdPA - 1) return "PA";
    if (value == kChannelIdPB - 1) return "PB";
    return std::to_string(value);
}

std::int16_t OptionChannelValue(std::string_view text) {
    // Works as the inverse of OptionChannelText: any other text goes through Int16OrDefault, so a
    // non-numeric or out-of-range text stores 0.
    if (text == "PA") return kChannelIdPA - 1;
    if (text == "PB") return kChannelIdPB - 1;
    return Int16OrDefault(text, 0);
}

DisplayModeCascade CascadeOfDisplayMode(int displayModeIndex) {
    switch (displayModeIndex) {
        // Channel mode selects work mode 1, disables list 1, keeps the sub selection and shows
        // list 18. Name mode selects work mode 1 with sub index 0. Frequency mode and every other
        // index select work mode 0.
        case 1: return {1, false, -1, true};
        case 2: return {1, true, 0, false};
        default: return {0, true, 0, false};
    }
}

std::string PowerOnPasswordText(const FixedText<6>& password) { return TrimAtNull(password); }

FixedText<6> PowerOnPasswordField(std::string_view text) {
    FixedText<6> field{};
    SetFixedText(field, text);
    return field;
}

}  // namespace k26
