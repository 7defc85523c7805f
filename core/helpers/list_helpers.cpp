/*
 * Item look-ups on plain text lists. All of them go through FindItem's exact first match, which
 * gives -1 when nothing matches.
 */
#include "core/helpers/list_helpers.h"

#include <algorithm>

namespace k26 {
namespace {

int FindItem(const ListItems& items, std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

ListItems NumberTextItems(int first, int last) {
    ListItems items;
    // Returns an empty list when first is above last.
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

std::string ComboTextMatching(const ListItems& items, std::string_view text) {
    if (items.empty()) return {};
    const int i = FindItem(items, text);
    return items[i < 0 ? 0 : static_cast<std::size_t>(i)];
}

std::string ComboTextAt(const ListItems& items, int index) {
    if (items.empty()) return {};
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return items[0];
    return items[static_cast<std::size_t>(index)];
}

void ComboAddIfMissing(ListItems& items, std::string_view text) {
    // The duplicate check comes first, so repeated calls leave only one copy.
    if (FindItem(items, text) < 0) items.emplace_back(text);
}

int ComboIndexOf(const ListItems& items, std::string_view text, int fallback) {
    if (items.empty() || text.empty()) return fallback;
    const int i = FindItem(items, text);
    // A text that is missing from the list gives 0, not fallback; fallback only answers an empty
    // list or an empty text.
    return i < 0 ? 0 : i;
}

}  // namespace k26
