/*
 * Chooses which 5-tone code-list entries print and builds the texts of codes, names and decode
 * options from the stored settings. OptionTextAt maps a stored option value through a fixed id
 * table to the option text. It falls back to the number when the value lies outside the table.
 */
#include "core/print/five_tone_section_rules.h"

#include <algorithm>
#include <array>

#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"
#include "core/texts/lang_text.h"

namespace k26 {
namespace {

constexpr std::array<int, 7> kDecodeFunctionIds = {60098, 60075, 60074, 60069, 60093, 60082, 60099};
constexpr std::array<int, 3> kDecodeResponseIds = {60057, 60058, 60059};

template <std::size_t N>
std::string OptionTextAt(const std::array<int, N>& ids, int value) {
    // A damaged value such as 7 for the seven-entry function table prints "7" rather than reading
    // past the array.
    if (value < 0 || value >= static_cast<int>(N)) return std::to_string(value);
    return GetOptionText(ids[static_cast<std::size_t>(value)]);
}

}  // namespace

std::vector<int> UsedFiveToneEntries(const FiveToneSettings& settings) {
    std::vector<int> used;
    // The loop starts at 1, so Entries[0] is never examined, and Entries needs at least
    // kFiveToneEntryCount + 1 elements.
    for (int n = 1; n <= static_cast<int>(kFiveToneEntryCount); ++n) {
        const int length = settings.Entries[n].Length;
        if (length >= 1 && length <= 40) used.push_back(n);
    }
    return used;
}

std::string FiveToneToneLengthText(int toneLength) {
    return toneLength >= 30 && toneLength <= 100 ? std::to_string(toneLength) : std::string("70");
}

std::string InfoCodeDigitsText(const FiveToneCode& code) {
    // Length is clamped to the field's size, so a large Length cannot read past Code.
    const std::size_t length = std::min<std::size_t>(code.Length, code.Code.size());
    return DecodeFieldText(TrimAtNull(std::string_view(code.Code.data(), length)));
}

std::string EntryCodeText(const FiveToneEntry& entry) {
    const std::string text = TrimAtNull(entry.Code);
    // An all-blank or empty code returns "" before last - first is computed.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return DecodeFieldText(text.substr(first, last - first + 1));
}

std::string FiveToneNameText(const FixedText<7>& name) { return DecodeFieldText(TrimAtNull(name)); }

std::string DecodeFunctionText(int value) { return OptionTextAt(kDecodeFunctionIds, value); }
std::string DecodeResponseText(int value) { return OptionTextAt(kDecodeResponseIds, value); }

}  // namespace k26
