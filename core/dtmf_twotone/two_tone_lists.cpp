/*
 * Builds the 2-tone dialog's item lists and maps decode formats to the tones they use, from one
 * table whose order is the stored format value.
 */
#include "core/dtmf_twotone/two_tone_lists.h"

#include <string>

#include "core/texts/lang_text.h"

namespace k26 {
namespace {

// j / 10 with one decimal, for j = first to last.
ListItems TenthsItems(int first, int last) {
    ListItems items;
    // Integer division and remainder give exact tenths: j = 37 gives "3.7", with no floating-point
    // rounding.
    for (int j = first; j <= last; ++j) items.push_back(std::to_string(j / 10) + "." + std::to_string(j % 10));
    return items;
}

// The index is the stored format: entry 4, {1, 2}, is "B-C", and entry 13, {1, -1}, is "Long B".
constexpr TwoToneFormatTones kFormats[kTwoToneFormatCount] = {
    {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 2}, {1, 3}, {2, 0}, {2, 1},
    {2, 3}, {3, 0}, {3, 1}, {3, 2}, {0, -1}, {1, -1}, {2, -1},
};

std::string Letter(int tone) { return std::string(1, static_cast<char>('A' + tone)); }

}  // namespace

ListItems TwoToneFormatItems() {
    ListItems items;
    for (const TwoToneFormatTones& f : kFormats) {
        items.push_back(f.Second < 0 ? "Long " + Letter(f.First) : Letter(f.First) + "-" + Letter(f.Second));
    }
    return items;
}

TwoToneFormatTones TonesOfFormat(int format) {
    // An out-of-range format gets {-1, -1}, so ToneBoxesOfFormat marks no box and DecodeFieldsOf
    // leaves every decode field zero.
    if (format < 0 || format >= kTwoToneFormatCount) return {};
    return kFormats[format];
}

std::array<bool, 4> ToneBoxesOfFormat(int format) {
    std::array<bool, 4> used{};
    const TwoToneFormatTones f = TonesOfFormat(format);
    for (int tone : {f.First, f.Second}) {
        if (tone >= 0) used[static_cast<std::size_t>(tone)] = true;
    }
    return used;
}

ListItems TwoToneTimeItems() { return TenthsItems(5, 100); }

ListItems TwoToneGapItems() {
    ListItems items;
    // 100 * k for k = 0 to 20 gives the 21 gap items.
    for (int k = 0; k <= 20; ++k) items.push_back(std::to_string(100 * k));
    return items;
}

ListItems TwoToneResetTimeItems() { return TenthsItems(0, 250); }

ListItems TwoToneResponseItems() {
    return {GetOptionText(60057), GetOptionText(60058), GetOptionText(60059)};
}

}  // namespace k26
