/*
 * Picks a list item by index and tries a second, caller-chosen index before giving up with an
 * empty text; HasItem keeps both look-ups inside the list, negative indexes included.
 */
#include "core/helpers/combo_text_at_or.h"

namespace k26 {
namespace {

bool HasItem(const ListItems& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

}  // namespace

std::string ComboTextAtOr(int index, const ListItems& items, int fallback) {
    if (HasItem(items, index)) return items[static_cast<std::size_t>(index)];
    if (HasItem(items, fallback)) return items[static_cast<std::size_t>(fallback)];
    return {};
}

}  // namespace k26
